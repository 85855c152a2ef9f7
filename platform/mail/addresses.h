#pragma once

#include <QString>
#include <QStringList>

namespace mail {

// True for one plain mail address: a local part, "@", a domain, nothing
// else: no blank, no "<" or ">", no line break or other control character,
// no second "@", no "," or ";", nothing empty on either side of the "@" and
// no empty label in the domain. Such an address goes into an SMTP command
// and a header as it is, so nothing a user types can add a command or a
// header line.
bool isPlainAddress(const QString &address);

// A list of addresses as a user types it: split at ";" and ",", each entry
// trimmed, empty entries dropped. The entries are not checked.
QStringList splitAddressList(const QString &text);

// The first entry of `addresses` that is not a plain address, or an empty
// text when all are.
QString firstInvalidAddress(const QStringList &addresses);

} // namespace mail

#pragma once

#include <QString>
#include <QStringList>

namespace addrex {

// What the navigator passes: a verb, one blank and a party id
// ("EditContact 2"). The arguments a program gets are joined by blanks
// again, so that the text reads as one command line.
struct CommandLine
{
    // False for a text without a blank: the program was not started by
    // the navigator.
    bool hasVerb = false;
    QString verb;
    qint32 partyId = 0;

    static CommandLine parse(const QString &text);
    static CommandLine fromArguments(const QStringList &arguments) { return parse(arguments.join(u' ')); }
};

// The party type a verb edits: 1 organisation, 2 contact, 3 employee; 0
// for a verb that is none of the six.
qint32 partyTypeOfVerb(const QString &verb);
bool isNewVerb(const QString &verb);

} // namespace addrex

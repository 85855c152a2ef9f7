#pragma once

#include <QString>
#include <QStringView>

namespace service {

// The key under which a list holds an item and the programs name a tree
// node: the prefix, "ID=", and the last eight characters of "00000000"
// followed by the id's decimal text. An id of more than eight digits keeps
// its last eight (so ids 100000000 apart share a key); a negative id keeps
// its minus sign inside the eight characters (-5 gives "000000-5").
QString objectKey(QStringView prefix, qint32 id);

} // namespace service

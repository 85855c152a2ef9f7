#pragma once

#include "platform/ado/recordset.h"

#include <QString>

namespace service {

// Positions a row set on the row with that Id: MoveFirst, then a forward
// Find. Past the last row (Eof) when there is none, where every field
// access fails, so a write to a row that is not found writes nothing.
inline void findId(ado::Recordset &rs, qint32 id)
{
    rs.MoveFirst();
    rs.Find(QStringLiteral("Id = ") + QString::number(id));
}

} // namespace service

#include "services/quarry/bench/benchdatasource.h"

namespace quarrybench {

BenchDataSource::BenchDataSource() : connection(source.open()) {}

ado::RecordsetPtr BenchDataSource::openRows(const QString &sql, ado::CursorType cursorType, ado::LockType lockType) const
{
    const auto rs = ado::Recordset::create();
    rs->setCursorLocation(ado::adUseClient);
    rs->Open(sql, connection, cursorType, lockType, -1);
    return rs;
}

} // namespace quarrybench

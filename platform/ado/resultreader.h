#pragma once

#include "platform/ado/columninfo.h"
#include "platform/ado/rowtable.h"
#include "platform/ado/tableinfo.h"
#include "platform/automation/variant.h"

#include <QList>

#include <functional>

namespace ado {

class Statement;

// Reads the result of an executed statement: the description of its
// columns and its rows. Rows whose columns all have a bounded size are
// fetched in blocks into column arrays; otherwise (long data, sizes the
// driver does not know) row by row.
class ResultReader
{
public:
    // A table's column that a result column (by position from 0 and name)
    // reads as it is; null for any other.
    using DeclaredColumn = std::function<const TableColumn *(int, const QString &)>;
    // The result columns as the driver describes them, each with its kind.
    // On SQLite, whose driver names a column's type as the table declares
    // it, a column that declared finds takes its type name from there in
    // place of asking the driver.
    static QList<ColumnInfo> describe(Statement &statement, const DeclaredColumn &declared = {});
    static ColumnKind kindFor(SQLSMALLINT sqlType, const QString &typeName, SQLSMALLINT digits);
    static QList<ColumnKind> kindsOf(const QList<ColumnInfo> &columns);

    // Appends every row to the table (one cell per column; lazy columns are
    // left Empty). Returns false, having read nothing useful, when block
    // fetching found a value longer than the driver said its column could
    // hold: the caller then runs the statement again and reads row by row.
    static bool read(Statement &statement, const QList<ColumnInfo> &columns, RowTable &table, bool rowByRow);

    // Reads one column of the current row with SQLGetData.
    static automation::Variant readValue(Statement &statement, int column, ColumnKind kind);

    // All rows of a small result, row by row, each column by its kind.
    static QList<QList<automation::Variant>> readAll(Statement &statement);

private:
    static bool readBlocks(Statement &statement, const QList<ColumnInfo> &columns, RowTable &table);
    static void readRows(Statement &statement, const QList<ColumnInfo> &columns, RowTable &table);
};

} // namespace ado

#pragma once

#include <sql.h>

#include <QString>

namespace ado {

// How the layer holds a column's values: the variant type it hands out and
// the way the driver is asked for the data.
enum class ColumnKind {
    Int16, // small integers
    Int32, // integers of any width (aggregates included)
    Bool,  // yes/no columns, True = -1
    Double,
    Currency,
    Date,
    Text,
    LongText,   // memo text, fetched on first use where the row can be found again
    LongBinary, // byte arrays, likewise
    Number,     // a computed number whose type the driver does not know: each
                // value as the number it reads as (text that reads as none stays text)
};

// One column of a row set as the driver described it and the catalogue
// completed it.
struct ColumnInfo
{
    QString name;
    ColumnKind kind = ColumnKind::Text;
    SQLSMALLINT sqlType = SQL_VARCHAR;
    SQLULEN size = 0;
    SQLSMALLINT digits = 0;
    QString typeName;
    int baseColumn = -1; // index into the base table's columns; -1 for a computed column
    bool hidden = false; // a key copy or the engine's row identity, never shown as a field
    bool lazy = false;   // a long column read on first use instead of at Open

    bool isLong() const { return kind == ColumnKind::LongText || kind == ColumnKind::LongBinary; }
};

} // namespace ado

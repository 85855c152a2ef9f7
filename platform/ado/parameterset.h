#pragma once

#include "platform/ado/columninfo.h"
#include "platform/ado/enums.h"
#include "platform/automation/variant.h"

#include <sql.h>
#include <sqlext.h>

#include <QList>

#include <optional>
#include <vector>

namespace ado {

// The type a parameter is meant to have in the database, when the caller
// knows it (a write to a known column); values are then sent as that type.
struct ParameterTarget
{
    ColumnKind kind = ColumnKind::Text;
    SQLSMALLINT sqlType = SQL_VARCHAR;
};

// Buffers for the values bound to a statement's "?" markers. The buffers
// live here between binding and execution; text and byte arrays are bound
// from the values' own storage, without a copy.
class ParameterSet
{
public:
    void clear();
    void add(const automation::Variant &value, Engine engine,
             const std::optional<ParameterTarget> &target = std::nullopt);
    // Binds every buffer to the statement; returns the first failing return code.
    SQLRETURN bind(SQLHSTMT statement);
    qsizetype size() const { return qsizetype(m_count); }
    // The bytes of the text and byte arrays bound now.
    qint64 boundBytes() const;

private:
    struct Slot
    {
        SQLSMALLINT cType = SQL_C_CHAR;
        SQLSMALLINT sqlType = SQL_VARCHAR;
        SQLULEN columnSize = 0;
        SQLSMALLINT digits = 0;
        SQLLEN indicator = 0;
        SQLLEN bufferLength = 0;
        union {
            SQLBIGINT integer;
            SQLINTEGER int32;
            SQLSMALLINT int16;
            SQLCHAR bit;
            SQLDOUBLE real;
            SQL_TIMESTAMP_STRUCT timestamp;
            SQL_DATE_STRUCT date;
        } value{};
        QString text;
        QByteArray bytes;
        const void *data() const;
    };

    Slot &next();
    std::vector<Slot> m_slots; // kept between uses so that re-binding does not allocate
    size_t m_count = 0;
};

} // namespace ado

#include "platform/ado/parameterset.h"

#include <sqlucode.h>

#include <QDateTime>

namespace ado {

using automation::Variant;

namespace {

// Texts and byte arrays longer than these go as long data types, which
// both drivers accept for any length.
constexpr qsizetype kLongTextChars = 4000;
constexpr qsizetype kLongBinaryBytes = 8000;

SQL_TIMESTAMP_STRUCT timestampOf(const QDateTime &dt)
{
    SQL_TIMESTAMP_STRUCT ts{};
    ts.year = SQLSMALLINT(dt.date().year());
    ts.month = SQLUSMALLINT(dt.date().month());
    ts.day = SQLUSMALLINT(dt.date().day());
    ts.hour = SQLUSMALLINT(dt.time().hour());
    ts.minute = SQLUSMALLINT(dt.time().minute());
    ts.second = SQLUSMALLINT(dt.time().second());
    ts.fraction = 0;
    return ts;
}

} // namespace

const void *ParameterSet::Slot::data() const
{
    switch (cType) {
    case SQL_C_WCHAR:
        return text.utf16();
    case SQL_C_BINARY:
        return bytes.constData();
    default:
        return &value;
    }
}

qint64 ParameterSet::boundBytes() const
{
    qint64 bytes = 0;
    for (size_t i = 0; i < m_count; ++i)
        bytes += m_slots[i].bufferLength;
    return bytes;
}

void ParameterSet::clear()
{
    for (size_t i = 0; i < m_count; ++i) {
        m_slots[i].text.clear();
        m_slots[i].bytes.clear();
    }
    m_count = 0;
}

ParameterSet::Slot &ParameterSet::next()
{
    if (m_count == m_slots.size())
        m_slots.emplace_back();
    Slot &slot = m_slots[m_count++];
    slot.digits = 0;
    slot.columnSize = 0;
    slot.bufferLength = 0;
    slot.indicator = 0;
    return slot;
}

void ParameterSet::add(const Variant &value, Engine engine, const std::optional<ParameterTarget> &target)
{
    Slot &slot = next();
    const Variant::Type type = value.type();

    if (type == Variant::Type::Null || type == Variant::Type::Empty) {
        // A typed null where the column is known: strict servers check the type.
        slot.cType = SQL_C_CHAR;
        slot.sqlType = target ? target->sqlType : SQL_VARCHAR;
        if (slot.sqlType == SQL_UNKNOWN_TYPE)
            slot.sqlType = SQL_VARCHAR;
        slot.columnSize = 1;
        slot.indicator = SQL_NULL_DATA;
        switch (slot.sqlType) {
        case SQL_TYPE_TIMESTAMP:
        case SQL_TIMESTAMP:
            slot.cType = SQL_C_TYPE_TIMESTAMP;
            slot.columnSize = 19;
            break;
        case SQL_TYPE_DATE:
        case SQL_DATE:
            slot.cType = SQL_C_TYPE_DATE;
            slot.columnSize = 10;
            break;
        case SQL_LONGVARBINARY:
        case SQL_VARBINARY:
        case SQL_BINARY:
            slot.cType = SQL_C_BINARY;
            break;
        case SQL_NUMERIC:
        case SQL_DECIMAL:
            slot.sqlType = SQL_DOUBLE;
            slot.cType = SQL_C_DOUBLE;
            break;
        default:
            break;
        }
        return;
    }

    // The kind decides how the value travels; without a known column the
    // value's own type does.
    ColumnKind kind;
    if (target && target->kind != ColumnKind::Number) {
        kind = target->kind;
    } else {
        switch (type) {
        case Variant::Type::Int16:
            kind = ColumnKind::Int16;
            break;
        case Variant::Type::Int32:
            kind = ColumnKind::Int32;
            break;
        case Variant::Type::Bool:
            kind = ColumnKind::Int16;
            break; // stored as -1/0
        case Variant::Type::Double:
            kind = ColumnKind::Double;
            break;
        case Variant::Type::Currency:
            kind = ColumnKind::Currency;
            break;
        case Variant::Type::Date:
            kind = ColumnKind::Date;
            break;
        case Variant::Type::Bytes:
            kind = ColumnKind::LongBinary;
            break;
        default:
            kind = ColumnKind::Text;
            break;
        }
    }

    switch (kind) {
    case ColumnKind::Int16:
        slot.cType = SQL_C_SSHORT;
        slot.sqlType = SQL_SMALLINT;
        slot.value.int16 = value.type() == Variant::Type::Bool ? value.toBoolValue() : value.toInt16();
        return;
    case ColumnKind::Int32:
        slot.cType = SQL_C_SLONG;
        slot.sqlType = SQL_INTEGER;
        slot.value.int32 = value.type() == Variant::Type::Bool ? value.toBoolValue() : value.toInt32();
        return;
    case ColumnKind::Bool:
        if (target && target->sqlType == SQL_BIT) {
            // A native boolean column takes 1/0.
            slot.cType = SQL_C_BIT;
            slot.sqlType = SQL_BIT;
            slot.value.bit = value.toBool() ? 1 : 0;
        } else {
            slot.cType = SQL_C_SSHORT;
            slot.sqlType = SQL_SMALLINT;
            slot.value.int16 = value.toBoolValue();
        }
        return;
    case ColumnKind::Double:
        slot.cType = SQL_C_DOUBLE;
        slot.sqlType = SQL_DOUBLE;
        slot.value.real = value.toDouble();
        return;
    case ColumnKind::Currency:
        slot.cType = SQL_C_DOUBLE;
        slot.sqlType = SQL_DOUBLE;
        slot.value.real = double(value.toCurrency()) / 10000.0;
        return;
    case ColumnKind::Date: {
        const QDateTime dt = value.toDateTime();
        const bool dateOnly = target && (target->sqlType == SQL_TYPE_DATE || target->sqlType == SQL_DATE);
        if (engine == Engine::SQLite) {
            // SQLite keeps dates as ISO text, which sorts as the dates do.
            slot.cType = SQL_C_WCHAR;
            slot.sqlType = SQL_WVARCHAR;
            slot.text = dateOnly ? dt.date().toString(QStringLiteral("yyyy-MM-dd"))
                                 : dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            slot.columnSize = SQLULEN(slot.text.size());
            slot.bufferLength = slot.indicator = SQLLEN(slot.text.size() * 2);
        } else if (dateOnly) {
            slot.cType = SQL_C_TYPE_DATE;
            slot.sqlType = SQL_TYPE_DATE;
            slot.columnSize = 10;
            slot.value.date.year = SQLSMALLINT(dt.date().year());
            slot.value.date.month = SQLUSMALLINT(dt.date().month());
            slot.value.date.day = SQLUSMALLINT(dt.date().day());
        } else {
            slot.cType = SQL_C_TYPE_TIMESTAMP;
            slot.sqlType = SQL_TYPE_TIMESTAMP;
            slot.columnSize = 19;
            slot.value.timestamp = timestampOf(dt);
        }
        return;
    }
    case ColumnKind::LongBinary:
        slot.cType = SQL_C_BINARY;
        slot.bytes = value.toBytes();
        slot.sqlType = slot.bytes.size() > kLongBinaryBytes ? SQL_LONGVARBINARY : SQL_VARBINARY;
        slot.columnSize = SQLULEN(qMax<qsizetype>(1, slot.bytes.size()));
        slot.bufferLength = slot.indicator = SQLLEN(slot.bytes.size());
        return;
    case ColumnKind::Text:
    case ColumnKind::LongText:
    case ColumnKind::Number:
        slot.cType = SQL_C_WCHAR;
        slot.text = value.toString();
        slot.sqlType = slot.text.size() > kLongTextChars ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        slot.columnSize = SQLULEN(qMax<qsizetype>(1, slot.text.size()));
        slot.bufferLength = slot.indicator = SQLLEN(slot.text.size() * 2);
        return;
    }
}

SQLRETURN ParameterSet::bind(SQLHSTMT statement)
{
    for (size_t i = 0; i < m_count; ++i) {
        Slot &slot = m_slots[i];
        const SQLRETURN rc = SQLBindParameter(statement, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, slot.cType, slot.sqlType,
                                              slot.columnSize, slot.digits, const_cast<void *>(slot.data()),
                                              slot.bufferLength, &slot.indicator);
        if (!SQL_SUCCEEDED(rc))
            return rc;
    }
    return SQL_SUCCESS;
}

} // namespace ado

#include "platform/ado/field.h"

#include "platform/ado/recordset.h"

#include <utility>

namespace ado {

Field::Field(Recordset *recordset, int column) : m_recordset(recordset), m_column(column) {}

QString Field::Name() const
{
    m_recordset->requireOpen();
    // Read without detaching the list the connection may share for the next open.
    return std::as_const(m_recordset->m_columns)[m_column].name;
}

DataType Field::Type() const
{
    m_recordset->requireOpen();
    switch (std::as_const(m_recordset->m_columns)[m_column].kind) {
    case ColumnKind::Int16:
        return adSmallInt;
    case ColumnKind::Int32:
    case ColumnKind::Number:
        return adInteger;
    case ColumnKind::Bool:
        return adBoolean;
    case ColumnKind::Double:
        return adDouble;
    case ColumnKind::Currency:
        return adCurrency;
    case ColumnKind::Date:
        return adDate;
    case ColumnKind::Text:
        return adVarWChar;
    case ColumnKind::LongText:
        return adLongVarWChar;
    case ColumnKind::LongBinary:
        return adLongVarBinary;
    }
    return adEmpty;
}

automation::Variant Field::Value() const
{
    return m_recordset->fieldValue(m_column);
}

void Field::setValue(const automation::Variant &value)
{
    m_recordset->setFieldValue(m_column, value);
}

qint64 Field::ActualSize() const
{
    return m_recordset->fieldSize(m_column);
}

automation::Variant Field::GetChunk(qint64 bytes)
{
    return m_recordset->fieldChunk(*this, bytes);
}

void Field::AppendChunk(const automation::Variant &data)
{
    m_recordset->appendFieldChunk(*this, data);
}

} // namespace ado

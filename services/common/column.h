#pragma once

#include "platform/ado/field.h"
#include "platform/ado/recordset.h"

#include <QString>

namespace service {

// A column of the row set a list is loading, found by name once and then
// read row after row without another lookup:
//
//     Column title(QStringLiteral("Title"));
//     loadRows(sql, mode, close, [&](clsType &e, ado::Recordset &rs) { e.letTitle(title.text(rs)); });
//
// A field of an open row set stays the same object while the row set is
// open; a Column asked about another row set looks it up again.
class Column
{
public:
    explicit Column(QString name) : m_name(std::move(name)) {}

    ado::Field &field(ado::Recordset &rs)
    {
        if (m_recordset != &rs) {
            m_field = &rs.Fields(m_name);
            m_recordset = &rs;
        }
        return *m_field;
    }
    automation::Variant value(ado::Recordset &rs) { return field(rs).Value(); }
    // The text of the column, empty text for an empty or Null value.
    QString text(ado::Recordset &rs)
    {
        const automation::Variant v = value(rs);
        return v.isEmptyOrNull() ? QString() : v.toString();
    }
    qint32 number(ado::Recordset &rs) { return value(rs).toInt32(); }

    const QString &name() const { return m_name; }

private:
    QString m_name;
    ado::Recordset *m_recordset = nullptr;
    ado::Field *m_field = nullptr;
};

} // namespace service

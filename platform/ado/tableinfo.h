#pragma once

#include <QList>
#include <QString>

namespace ado {

// One column of a table as the database's catalogue describes it.
struct TableColumn
{
    QString name;       // as the catalogue spells it
    QString typeName;   // declared type (or domain) name
    bool yesNo = false; // declared as a yes/no column: a boolean type name or a CHECK allowing only -1 and 0
};

// A table as the database's catalogue describes it: what the cursor engine
// needs to write rows back and to check names that come from outside.
struct TableInfo
{
    QString name; // as the catalogue spells it
    bool isView = false;
    QList<TableColumn> columns;
    QList<int> keyColumns; // primary key columns, in key order; empty without a primary key

    // The column of that name, compared without regard to case; -1 when none.
    int columnIndex(const QString &column) const
    {
        for (int i = 0; i < columns.size(); ++i) {
            if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
};

} // namespace ado

#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>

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
            if (sameName(columns[i].name, column))
                return i;
        }
        return -1;
    }

    // Names equal without regard to case. Case folding keeps a character
    // in its plane, so such names have as many UTF-16 units: most names
    // differ in that alone.
    // Two ASCII letters fold to one only when they are one letter
    // (other characters that fold to ASCII, such as the Kelvin sign, are
    // not ASCII themselves): a first letter tells most names apart.
    static bool sameName(QStringView a, QStringView b)
    {
        return a.size() == b.size() && (a.isEmpty() || !differInAscii(a.front().unicode(), b.front().unicode()))
               && a.compare(b, Qt::CaseInsensitive) == 0;
    }
    static bool sameName(QStringView a, QLatin1StringView b)
    {
        return a.size() == b.size() && (a.isEmpty() || !differInAscii(a.front().unicode(), b.front().unicode()))
               && a.compare(b, Qt::CaseInsensitive) == 0;
    }

private:
    static bool differInAscii(char16_t a, char16_t b)
    {
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
        return a < 0x80 && b < 0x80 && lower(a) != lower(b);
    }
};

} // namespace ado

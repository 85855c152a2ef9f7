#pragma once

#include "platform/ado/sqltoken.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ado {

// The top level of a row-set query, as far as the cursor engine needs it:
// whether its rows are rows of one table (so that they can be written back
// and found again by key), which table, and where extra columns can go.
class SelectQuery
{
public:
    explicit SelectQuery(const QString &sql);
    // The same for a text already split into its tokens.
    SelectQuery(const QString &sql, QList<SqlToken> tokens);

    bool isSelect() const { return m_parts.select; }
    // One table in FROM, no joins, grouping, set operations, DISTINCT or aggregates.
    bool isSingleTable() const { return m_parts.singleTable; }
    // The table as written (quotes kept) and as the name it stands for.
    const QString &tableText() const { return m_parts.tableText; }
    const QString &tableName() const { return m_parts.tableName; }
    bool tableQuoted() const { return m_parts.tableQuoted; }
    // The select list holds "*" (or "table.*").
    bool selectsAll() const { return m_parts.selectsAll; }
    // True when a select-list item is exactly this column, unrenamed.
    bool selectsColumn(const QString &name) const;
    // The expression of the select-list item that gives a result column of
    // this name (by its alias, or by its own text); empty when none does.
    QString expressionFor(const QString &columnName) const;
    // Whether an expression computes a number: an aggregate, arithmetic or
    // a numeric literal, and no text in it.
    static bool isNumericExpression(const QString &expression);
    // The text with more select-list items added after the last one.
    QString withExtraColumns(const QStringList &expressions) const;
    // The items of the select list, in order.
    QStringList items() const { return m_parts.itemTexts; }
    // The text with its select list replaced by these items.
    QString withSelectList(const QStringList &items) const;

private:
    // What the parser finds in the text.
    struct Parts
    {
        bool select = false;
        bool singleTable = false;
        bool selectsAll = false;
        bool tableQuoted = false;
        QString tableText;
        QString tableName;
        QStringList plainColumns;
        QList<QPair<QString, QString>> items; // expression, alias
        QStringList itemTexts;                // each item as written
        qsizetype fromOffset = -1;
        qsizetype listBegin = -1; // the select list's first character
    };
    class Parser;

    QString m_sql;
    Parts m_parts;
};

} // namespace ado

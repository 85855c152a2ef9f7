#include "platform/ado/selectquery.h"

#include "platform/ado/sqltokenizer.h"
#include "platform/ado/tableinfo.h"

namespace ado {

namespace {

bool isOneOf(const QString &sql, const SqlToken &t, std::initializer_list<const char *> words)
{
    if (t.kind != SqlToken::Word)
        return false;
    for (const char *w : words) {
        if (t.isWord(sql, QLatin1StringView(w)))
            return true;
    }
    return false;
}

const std::initializer_list<const char *> kAggregates = {
    "count",      "max",       "min",      "sum",     "avg",   "total",  "group_concat",
    "string_agg", "array_agg", "bool_and", "bool_or", "every", "stddev", "variance",
};

// Words that end a table reference in FROM (an alias is any other word).
const std::initializer_list<const char *> kAfterTable = {
    "where", "order", "group", "having", "limit", "offset", "union", "intersect", "except", "window", "for", "fetch",
};

const std::initializer_list<const char *> kJoins = {
    "join", "inner", "left", "right", "full", "cross", "natural", "outer",
};

} // namespace

// Reads the top level of a query: the select list up to FROM, then the
// table reference and what follows it.
class SelectQuery::Parser
{
public:
    Parser(const QString &sql, QList<SqlToken> tokens) : m_sql(sql), m_tokens(std::move(tokens)) {}

    Parts parse();

private:
    // Reads the select list; returns the index of the top-level FROM, or
    // -1 when there is none.
    qsizetype readSelectList();
    // [begin, end) is one select-list item.
    void addItem(qsizetype begin, qsizetype end);
    // Reads the table reference (a possibly qualified name and an optional
    // alias) from index i; returns the index after it, or -1 when FROM names
    // no table.
    qsizetype readTable(qsizetype i);
    // Whether what follows the table reference at index i keeps the rows
    // those of that one table.
    bool restKeepsOneTable(qsizetype i) const;

    bool isName(qsizetype i) const
    {
        return m_tokens[i].kind == SqlToken::Word || m_tokens[i].kind == SqlToken::QuotedName;
    }

    const QString &m_sql;
    const QList<SqlToken> m_tokens;
    Parts m_parts;
    bool m_aggregate = false;
};

SelectQuery::Parts SelectQuery::Parser::parse()
{
    if (m_tokens.isEmpty() || !m_tokens[0].isWord(m_sql, QLatin1StringView("select")))
        return m_parts;
    m_parts.select = true;
    const bool distinct = m_tokens.size() > 1 && m_tokens[1].isWord(m_sql, QLatin1StringView("distinct"));
    if (m_tokens.size() > 1)
        m_parts.listBegin = m_tokens[1].begin;
    const qsizetype from = readSelectList();
    if (from < 0 || from + 1 >= m_tokens.size())
        return m_parts;
    m_parts.fromOffset = m_tokens[from].begin;
    const qsizetype afterTable = readTable(from + 1);
    if (afterTable < 0)
        return m_parts;
    m_parts.singleTable = !m_aggregate && !distinct && restKeepsOneTable(afterTable);
    return m_parts;
}

qsizetype SelectQuery::Parser::readSelectList()
{
    qsizetype itemStart = 1;
    for (qsizetype i = 1; i < m_tokens.size(); ++i) {
        const SqlToken &t = m_tokens[i];
        if (t.depth != 0)
            continue;
        if (t.isWord(m_sql, QLatin1StringView("from"))) {
            addItem(itemStart, i);
            return i;
        }
        if (t.isSymbol(m_sql, QLatin1StringView(","))) {
            addItem(itemStart, i);
            itemStart = i + 1;
            continue;
        }
        if (isOneOf(m_sql, t, kAggregates) && i + 1 < m_tokens.size()
            && m_tokens[i + 1].isSymbol(m_sql, QLatin1StringView("(")))
            m_aggregate = true;
    }
    // No table: the select list runs to the end (or to the first clause).
    qsizetype end = itemStart;
    while (end < m_tokens.size() && !(m_tokens[end].depth == 0 && isOneOf(m_sql, m_tokens[end], kAfterTable)))
        ++end;
    addItem(itemStart, end);
    return -1;
}

void SelectQuery::Parser::addItem(qsizetype begin, qsizetype end)
{
    const qsizetype count = end - begin;
    if (count <= 0)
        return;
    // "expr AS alias" or "expr alias": the alias is the last word.
    qsizetype exprEnd = end;
    QString alias;
    if (count >= 3 && m_tokens[end - 2].isWord(m_sql, QLatin1StringView("as"))) {
        alias = SqlTokenizer::identifier(m_sql, m_tokens[end - 1]);
        exprEnd = end - 2;
    }
    const qsizetype first = m_tokens[begin].begin;
    m_parts.items.append({m_sql.mid(first, m_tokens[exprEnd - 1].end - first), alias});
    m_parts.itemTexts.append(m_sql.mid(first, m_tokens[end - 1].end - first));

    if (count == 1 && m_tokens[begin].isSymbol(m_sql, QLatin1StringView("*")))
        m_parts.selectsAll = true;
    else if (count == 3 && m_tokens[begin + 1].isSymbol(m_sql, QLatin1StringView("."))
             && m_tokens[begin + 2].isSymbol(m_sql, QLatin1StringView("*")))
        m_parts.selectsAll = true;
    else if (count == 1 && isName(begin))
        m_parts.plainColumns << SqlTokenizer::identifier(m_sql, m_tokens[begin]);
}

qsizetype SelectQuery::Parser::readTable(qsizetype i)
{
    if (!isName(i))
        return -1;
    qsizetype nameEnd = i;
    while (nameEnd + 2 < m_tokens.size() && m_tokens[nameEnd + 1].isSymbol(m_sql, QLatin1StringView("."))
           && isName(nameEnd + 2))
        nameEnd += 2;
    m_parts.tableText = m_sql.mid(m_tokens[i].begin, m_tokens[nameEnd].end - m_tokens[i].begin);
    m_parts.tableName = SqlTokenizer::identifier(m_sql, m_tokens[nameEnd]);
    m_parts.tableQuoted = m_tokens[nameEnd].kind == SqlToken::QuotedName;
    i = nameEnd + 1;
    if (i < m_tokens.size() && m_tokens[i].isWord(m_sql, QLatin1StringView("as")))
        i += 2;
    else if (i < m_tokens.size() && isName(i) && !isOneOf(m_sql, m_tokens[i], kAfterTable)
             && !isOneOf(m_sql, m_tokens[i], kJoins))
        ++i;
    return i;
}

bool SelectQuery::Parser::restKeepsOneTable(qsizetype i) const
{
    // Right after the table: another table (a comma or a join) means several.
    if (i < m_tokens.size()
        && (m_tokens[i].isSymbol(m_sql, QLatin1StringView(",")) || isOneOf(m_sql, m_tokens[i], kJoins)))
        return false;
    for (; i < m_tokens.size(); ++i) {
        const SqlToken &t = m_tokens[i];
        if (t.depth == 0 && isOneOf(m_sql, t, {"group", "having", "union", "intersect", "except"}))
            return false;
    }
    return true;
}

SelectQuery::SelectQuery(const QString &sql) : SelectQuery(sql, SqlTokenizer::tokenize(sql)) {}

SelectQuery::SelectQuery(const QString &sql, QList<SqlToken> tokens)
    : m_sql(sql), m_parts(Parser(m_sql, std::move(tokens)).parse())
{}

QString SelectQuery::expressionFor(const QString &columnName) const
{
    for (const auto &item : m_parts.items) {
        if (TableInfo::sameName(item.second, columnName)
            || (item.second.isEmpty() && TableInfo::sameName(item.first, columnName)))
            return item.first;
    }
    return QString();
}

bool SelectQuery::isNumericExpression(const QString &expression)
{
    const QList<SqlToken> tokens = SqlTokenizer::tokenize(expression);
    if (tokens.isEmpty())
        return false;
    bool numeric = tokens.size() == 1 && tokens[0].kind == SqlToken::Number;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SqlToken &t = tokens[i];
        if (t.kind == SqlToken::String || t.isSymbol(expression, QLatin1StringView("||")))
            return false;
        if (t.depth != 0)
            continue;
        if (isOneOf(expression, t, kAggregates) && i + 1 < tokens.size()
            && tokens[i + 1].isSymbol(expression, QLatin1StringView("(")))
            numeric = true;
        for (const char *op : {"+", "-", "*", "/"}) {
            if (t.isSymbol(expression, QLatin1StringView(op)))
                numeric = true;
        }
    }
    return numeric;
}

bool SelectQuery::selectsColumn(const QString &name) const
{
    for (const QString &c : m_parts.plainColumns) {
        if (TableInfo::sameName(c, name))
            return true;
    }
    return false;
}

QString SelectQuery::withSelectList(const QStringList &items) const
{
    if (m_parts.fromOffset < 0 || m_parts.listBegin < 0 || items.isEmpty())
        return m_sql;
    QString text = m_sql;
    qsizetype end = m_parts.fromOffset;
    while (end > m_parts.listBegin && text[end - 1].isSpace())
        --end;
    text.replace(m_parts.listBegin, end - m_parts.listBegin, items.join(QStringLiteral(", ")));
    return text;
}

QString SelectQuery::withExtraColumns(const QStringList &expressions) const
{
    if (m_parts.fromOffset < 0 || expressions.isEmpty())
        return m_sql;
    QString text = m_sql;
    // Trailing blanks of the select list stay before the FROM keyword.
    qsizetype at = m_parts.fromOffset;
    while (at > 0 && text[at - 1].isSpace())
        --at;
    text.insert(at, QStringLiteral(", ") + expressions.join(QStringLiteral(", ")));
    return text;
}

} // namespace ado

#include "platform/ado/tablecatalog.h"

#include "platform/ado/adolog.h"
#include "platform/ado/resultreader.h"
#include "platform/ado/session.h"
#include "platform/ado/sqltokenizer.h"
#include "platform/ado/statement.h"

#include <QRegularExpression>
#include <QSet>

namespace ado {

using automation::Variant;

namespace {

const QString kSource = QStringLiteral("ado.Connection");

QString text(const Variant &v)
{
    return v.isEmptyOrNull() ? QString() : v.toString();
}

QList<QList<Variant>> query(Session *session, const QString &sql, const QList<Variant> &params)
{
    Statement statement(session->shared_from_this(), kSource);
    statement.prepare(sql);
    for (const Variant &p : params)
        statement.parameters().add(p, session->engine());
    statement.execute();
    return ResultReader::readAll(statement);
}

// The CHECK clauses of an SQLite CREATE TABLE text, each with the one
// column it names (checks naming several columns are of no interest here).
void markSQLiteChecks(const QString &createSql, TableInfo &info)
{
    const QList<SqlToken> tokens = SqlTokenizer::tokenize(createSql);
    for (qsizetype i = 0; i + 1 < tokens.size(); ++i) {
        if (!tokens[i].isWord(createSql, QLatin1StringView("check"))
            || !tokens[i + 1].isSymbol(createSql, QLatin1StringView("(")))
            continue;
        const int depth = tokens[i + 1].depth;
        qsizetype j = i + 2;
        QSet<int> named;
        while (j < tokens.size()
               && !(tokens[j].depth == depth && tokens[j].isSymbol(createSql, QLatin1StringView(")")))) {
            if (tokens[j].kind == SqlToken::Word || tokens[j].kind == SqlToken::QuotedName) {
                const int column = info.columnIndex(SqlTokenizer::identifier(createSql, tokens[j]));
                if (column >= 0)
                    named.insert(column);
            }
            ++j;
        }
        if (j >= tokens.size())
            break;
        const QString check = createSql.mid(tokens[i + 1].begin, tokens[j].end - tokens[i + 1].begin);
        if (named.size() == 1 && TableCatalog::isYesNoCheck(check))
            info.columns[*named.begin()].yesNo = true;
        i = j;
    }
}

// Appends a column to the table; keyPosition is its place in the primary
// key, from 1, or 0 or null when it is not part of it. keys collects
// (place in the key, column index).
void addColumn(TableInfo &info, QList<QPair<int, int>> &keys, const TableColumn &column, const Variant &keyPosition)
{
    const int pk = keyPosition.isEmptyOrNull() ? 0 : keyPosition.toInt32();
    if (pk > 0)
        keys.append({pk, int(info.columns.size())});
    info.columns.append(column);
}

// The key columns in the order of the primary key.
void setKeyColumns(TableInfo &info, QList<QPair<int, int>> keys)
{
    std::sort(keys.begin(), keys.end());
    for (const auto &k : keys)
        info.keyColumns.append(k.second);
}

} // namespace

TableCatalog::TableCatalog(Session *session) : m_session(session) {}

void TableCatalog::clear()
{
    m_tables.clear();
}

QString TableCatalog::quote(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

bool TableCatalog::isYesNoTypeName(const QString &typeName)
{
    static const char *const names[] = {"bool", "boolean", "yesno", "logical"};
    for (const char *n : names) {
        if (TableInfo::sameName(typeName, QLatin1StringView(n)))
            return true;
    }
    return false;
}

bool TableCatalog::isYesNoCheck(const QString &checkText)
{
    // The numbers the check allows: a yes/no column allows exactly -1 and 0.
    QString t = checkText;
    t.remove(QLatin1Char('\''));
    static const QRegularExpression number(QStringLiteral("(?<![\\w.])(-\\s*)?\\d+(?![\\w.])"));
    QSet<qint64> values;
    for (auto it = number.globalMatch(t); it.hasNext();) {
        QString n = it.next().captured(0);
        n.remove(QLatin1Char(' '));
        values.insert(n.toLongLong());
    }
    return values == QSet<qint64>({-1, 0});
}

std::shared_ptr<const TableInfo> TableCatalog::find(const QString &name, bool quoted)
{
    if (name.isEmpty() || !m_session->isOpen())
        return nullptr;
    const QString key = (quoted ? QStringLiteral("q:") : QStringLiteral("b:")) + (quoted ? name : name.toLower());
    auto it = m_tables.constFind(key);
    if (it != m_tables.constEnd())
        return it.value();
    std::shared_ptr<TableInfo> info;
    switch (m_session->engine()) {
    case Engine::SQLite:
        info = readSQLite(name);
        break;
    case Engine::PostgreSQL:
        info = readPostgreSQL(name, quoted);
        break;
    case Engine::Unknown:
        // Rows are then read-only and names cannot be checked.
        qCInfo(adoLog).noquote() << "The catalogue of this engine is not known; no table" << name << "is found.";
        break;
    }
    m_tables.insert(key, info);
    return info;
}

std::shared_ptr<TableInfo> TableCatalog::readSQLite(const QString &name)
{
    // SQLite compares names without regard to case, quoted or not.
    QString bare = name;
    const qsizetype dot = bare.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        bare = bare.mid(dot + 1);
    const auto master = query(m_session,
                              QStringLiteral("SELECT name, type, sql FROM sqlite_master "
                                             "WHERE type IN ('table', 'view') AND lower(name) = lower(?)"),
                              {Variant(bare)});
    if (master.isEmpty())
        return nullptr;
    auto info = std::make_shared<TableInfo>();
    info->name = text(master[0][0]);
    info->isView = text(master[0][1]) == QLatin1String("view");
    const auto columns = query(m_session, QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"),
                               {Variant(info->name)});
    QList<QPair<int, int>> keys;
    for (const auto &row : columns) {
        TableColumn column;
        column.name = text(row[0]);
        column.typeName = text(row[1]);
        column.yesNo = isYesNoTypeName(column.typeName);
        addColumn(*info, keys, column, row[2]);
    }
    setKeyColumns(*info, std::move(keys));
    markSQLiteChecks(text(master[0][2]), *info);
    return info;
}

std::shared_ptr<TableInfo> TableCatalog::readPostgreSQL(const QString &name, bool quoted)
{
    // The table a query would find: visible along the search path, a bare
    // name folded to lower case, a quoted one exact.
    const QString relname = quoted ? name : name.toLower();
    const auto rows =
        query(m_session,
              QStringLiteral(
                  "SELECT c.relname, c.relkind, a.attname, t.typname, "
                  "COALESCE((SELECT k.n FROM unnest(i.indkey) WITH ORDINALITY AS k(attnum, n) WHERE k.attnum = "
                  "a.attnum), 0), "
                  "COALESCE((SELECT string_agg(pg_get_constraintdef(k.oid), ' ') FROM pg_constraint k "
                  "WHERE k.conrelid = c.oid AND k.contype = 'c' AND k.conkey = ARRAY[a.attnum]), '') || ' ' || "
                  "COALESCE((SELECT string_agg(pg_get_constraintdef(k.oid), ' ') FROM pg_constraint k "
                  "WHERE k.contypid = a.atttypid AND k.contype = 'c'), '') "
                  "FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
                  "JOIN pg_type t ON t.oid = a.atttypid "
                  "LEFT JOIN pg_index i ON i.indrelid = c.oid AND i.indisprimary "
                  "WHERE c.relname = ? AND c.relkind IN ('r', 'p', 'v', 'm', 'f') AND pg_table_is_visible(c.oid) "
                  "ORDER BY a.attnum"),
              {Variant(relname)});
    if (rows.isEmpty())
        return nullptr;
    auto info = std::make_shared<TableInfo>();
    info->name = text(rows[0][0]);
    info->isView = text(rows[0][1]) == QLatin1String("v") || text(rows[0][1]) == QLatin1String("m");
    QList<QPair<int, int>> keys;
    for (const auto &row : rows) {
        TableColumn column;
        column.name = text(row[2]);
        column.typeName = text(row[3]);
        const QString checks = text(row[5]).trimmed();
        column.yesNo = isYesNoTypeName(column.typeName) || (!checks.isEmpty() && isYesNoCheck(checks));
        addColumn(*info, keys, column, row[4]);
    }
    setKeyColumns(*info, std::move(keys));
    return info;
}

} // namespace ado

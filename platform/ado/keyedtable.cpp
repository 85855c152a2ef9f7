#include "platform/ado/keyedtable.h"

#include "platform/ado/adoerror.h"
#include "platform/ado/resultreader.h"
#include "platform/ado/selectquery.h"
#include "platform/ado/session.h"
#include "platform/ado/statement.h"
#include "platform/ado/tablecatalog.h"

namespace ado {

using automation::Variant;

namespace {

const QString kSource = QStringLiteral("ado.Recordset");

QString alias(int i)
{
    return QStringLiteral("tarvel_key_%1_").arg(i);
}

// The identity as an expression, without alias.
QStringList identityExpressions(const KeyedTable::Plan &plan, const TableInfo &table)
{
    switch (plan.identity) {
    case KeyedTable::Identity::Key: {
        QStringList list;
        for (int c : plan.keyColumns)
            list << TableCatalog::quote(table.columns[c].name);
        return list;
    }
    case KeyedTable::Identity::RowId:
        return {QStringLiteral("rowid")};
    case KeyedTable::Identity::Ctid:
        return {QStringLiteral("CAST(ctid AS varchar(40))")};
    }
    return {};
}

} // namespace

const QString &KeyedTable::surrogateName()
{
    static const QString name = QStringLiteral("tarvel_rowid");
    return name;
}

std::optional<KeyedTable::Plan> KeyedTable::plan(const TableInfo &table, Engine engine, const SelectQuery &query)
{
    if (table.isView)
        return std::nullopt;
    Plan plan;
    if (!table.keyColumns.isEmpty()) {
        plan.identity = Identity::Key;
        plan.keyColumns = table.keyColumns;
    } else if (const int surrogate = table.columnIndex(surrogateName()); surrogate >= 0) {
        plan.identity = Identity::Key;
        plan.keyColumns = {surrogate};
    } else if (engine == Engine::SQLite) {
        plan.identity = Identity::RowId;
    } else if (engine == Engine::PostgreSQL) {
        plan.identity = Identity::Ctid;
    } else {
        return std::nullopt;
    }
    plan.identityParts = identityExpressions(plan, table);
    for (int i = 0; i < plan.identityParts.size(); ++i) {
        // A key column the query selects as it is needs no copy: its cell
        // holds the value the row was read (or last written) with.
        const bool selected = plan.identity == Identity::Key
                              && (query.selectsAll() || query.selectsColumn(table.columns[plan.keyColumns[i]].name));
        plan.selected << selected;
        if (!selected)
            plan.hiddenExpressions << plan.identityParts[i] + QStringLiteral(" AS ")
                                          + alias(int(plan.hiddenExpressions.size()));
    }
    return plan;
}

KeyedTable::KeyedTable(std::shared_ptr<Session> session, std::shared_ptr<const TableInfo> table, Plan plan,
                       const QList<ColumnInfo> *columns, RowTable *rows)
    : m_session(std::move(session)), m_table(std::move(table)), m_plan(std::move(plan)), m_columns(columns),
      m_rows(rows), m_hiddenStart(int(columns->size() - m_plan.hiddenExpressions.size())),
      m_quotedTable(TableCatalog::quote(m_table->name))
{
    int hidden = m_hiddenStart;
    for (int i = 0; i < m_plan.identityParts.size(); ++i) {
        int cell = -1;
        if (m_plan.selected[i]) {
            for (int c = 0; c < m_hiddenStart && cell < 0; ++c) {
                if ((*m_columns)[c].baseColumn == m_plan.keyColumns[i])
                    cell = c;
            }
        }
        if (m_plan.selected[i] && cell < 0)
            m_usable = false;
        m_identityCells.push_back(cell >= 0 ? cell : hidden++);
    }
    if (hidden != int(m_columns->size()))
        m_usable = false;
}

KeyedTable::~KeyedTable() = default;

Statement &KeyedTable::statement(const QString &sql)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        auto statement = std::make_shared<Statement>(m_session, kSource);
        statement->prepare(sql);
        it = m_statements.insert(sql, statement);
    }
    Statement &s = *it.value();
    s.parameters().clear();
    return s;
}

QString KeyedTable::where() const
{
    switch (m_plan.identity) {
    case Identity::Key: {
        QStringList parts;
        for (int c : m_plan.keyColumns)
            parts << TableCatalog::quote(m_table->columns[c].name) + QStringLiteral(" = ?");
        return parts.join(QStringLiteral(" AND "));
    }
    case Identity::RowId:
        return QStringLiteral("rowid = ?");
    case Identity::Ctid:
        return QStringLiteral("ctid = CAST(? AS tid)");
    }
    return QString();
}

QString KeyedTable::returning() const
{
    return m_session->engine() == Engine::PostgreSQL
               ? QStringLiteral(" RETURNING ") + m_plan.identityParts.join(QStringLiteral(", "))
               : QString();
}

void KeyedTable::bindIdentity(Statement &statement, qsizetype row)
{
    for (int cell : m_identityCells) {
        const ColumnInfo &c = (*m_columns)[cell];
        const Variant v = m_rows->value(row, cell);
        if (m_plan.identity == Identity::Key)
            statement.parameters().add(v, m_session->engine(), ParameterTarget{c.kind, c.sqlType});
        else
            statement.parameters().add(v, m_session->engine());
    }
}

void KeyedTable::bindChanges(Statement &statement, const std::vector<Change> &changes)
{
    for (const Change &change : changes) {
        const ColumnInfo &c = (*m_columns)[change.column];
        statement.parameters().add(change.value, m_session->engine(), ParameterTarget{c.kind, c.sqlType});
    }
}

void KeyedTable::takeIdentity(Statement &statement, qsizetype row, bool required)
{
    // The identity as RETURNING gave it: the row's new ctid, or its key.
    QList<ColumnInfo> parts;
    for (int cell : m_identityCells) {
        ColumnInfo c = (*m_columns)[cell];
        c.lazy = false;
        parts.append(c);
    }
    RowTable returned;
    returned.reset(ResultReader::kindsOf(parts));
    ResultReader::read(statement, parts, returned, true);
    if (returned.rowCount() == 0) {
        if (required)
            throw AdoError::rowNotFound(kSource);
        return;
    }
    for (size_t i = 0; i < m_identityCells.size(); ++i)
        m_rows->set(row, m_identityCells[i], returned.value(0, int(i)));
}

void KeyedTable::update(qsizetype row, const std::vector<Change> &changes)
{
    if (changes.empty())
        return;
    QStringList sets;
    for (const Change &change : changes)
        sets << TableCatalog::quote(m_table->columns[(*m_columns)[change.column].baseColumn].name)
                    + QStringLiteral(" = ?");
    Statement &s = statement(QStringLiteral("UPDATE ") + m_quotedTable + QStringLiteral(" SET ")
                             + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + where() + returning());
    bindChanges(s, changes);
    bindIdentity(s, row);
    if (s.execute() == SQL_NO_DATA)
        throw AdoError::rowNotFound(kSource);
    if (m_session->engine() == Engine::PostgreSQL) {
        takeIdentity(s, row, true);
    } else {
        const SQLLEN count = s.rowCount();
        s.closeCursor();
        if (count == 0)
            throw AdoError::rowNotFound(kSource);
        // A key column written is a selected one, whose cell the row set
        // sets to the written value: the row is found by it from now on.
    }
}

void KeyedTable::insert(qsizetype row, const std::vector<Change> &changes)
{
    QString sql = QStringLiteral("INSERT INTO ") + m_quotedTable;
    if (changes.empty()) {
        sql += QStringLiteral(" DEFAULT VALUES");
    } else {
        QStringList names;
        QStringList marks;
        for (const Change &change : changes) {
            names << TableCatalog::quote(m_table->columns[(*m_columns)[change.column].baseColumn].name);
            marks << QStringLiteral("?");
        }
        sql += QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
               + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    sql += returning();
    Statement &s = statement(sql);
    bindChanges(s, changes);
    s.execute();

    bool byLastInsert = false;
    if (m_session->engine() == Engine::PostgreSQL) {
        takeIdentity(s, row, false);
    } else {
        s.closeCursor();
        // The key as written when every key column was given; else SQLite
        // finds the row by the rowid it was given.
        bool keyKnown = m_plan.identity == Identity::Key;
        if (keyKnown) {
            for (int k = 0; k < m_plan.keyColumns.size(); ++k) {
                bool given = false;
                for (const Change &change : changes) {
                    if ((*m_columns)[change.column].baseColumn == m_plan.keyColumns[k]) {
                        m_rows->set(row, m_identityCells[size_t(k)], change.value);
                        given = true;
                    }
                }
                keyKnown = keyKnown && given;
            }
        }
        byLastInsert = !keyKnown;
    }
    refetch(row, changes, byLastInsert);
}

void KeyedTable::refetch(qsizetype row, const std::vector<Change> &changes, bool byLastInsert)
{
    // The new row as the database holds it (its defaults applied); long
    // columns stay unread unless just written, computed columns are Null.
    QStringList items;
    QList<ColumnInfo> wanted;
    for (int i = 0; i < m_hiddenStart; ++i) {
        ColumnInfo c = (*m_columns)[i];
        if (c.baseColumn >= 0 && !c.lazy) {
            items << TableCatalog::quote(m_table->columns[c.baseColumn].name);
        } else {
            items << QStringLiteral("NULL");
            c.lazy = true; // not read
        }
        wanted.append(c);
    }
    for (int i = m_hiddenStart; i < m_columns->size(); ++i)
        wanted.append((*m_columns)[i]);
    items << m_plan.hiddenExpressions;
    const QString sql = QStringLiteral("SELECT ") + items.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                        + m_quotedTable + QStringLiteral(" WHERE ")
                        + (byLastInsert ? QStringLiteral("rowid = last_insert_rowid()") : where());
    Statement &s = statement(sql);
    if (!byLastInsert)
        bindIdentity(s, row);
    s.execute();
    RowTable fetched;
    fetched.reset(ResultReader::kindsOf(wanted));
    ResultReader::read(s, wanted, fetched, true);

    for (int i = 0; i < int(wanted.size()); ++i) {
        const ColumnInfo &c = (*m_columns)[i];
        if (fetched.rowCount() > 0 && !wanted[i].lazy)
            m_rows->set(row, i, fetched.value(0, i));
        else if (i < m_hiddenStart)
            m_rows->set(row, i, c.lazy ? Variant() : Variant::null());
    }
    for (const Change &change : changes) {
        const ColumnInfo &c = (*m_columns)[change.column];
        if (c.lazy || fetched.rowCount() == 0)
            m_rows->set(row, change.column, change.value);
    }
}

void KeyedTable::remove(qsizetype row)
{
    Statement &s = statement(QStringLiteral("DELETE FROM ") + m_quotedTable + QStringLiteral(" WHERE ") + where());
    bindIdentity(s, row);
    if (s.execute() == SQL_NO_DATA)
        throw AdoError::rowNotFound(kSource);
    const SQLLEN count = s.rowCount();
    s.closeCursor();
    if (count == 0)
        throw AdoError::rowNotFound(kSource);
}

Variant KeyedTable::read(qsizetype row, int column)
{
    const ColumnInfo &c = (*m_columns)[column];
    Statement &s = statement(QStringLiteral("SELECT ") + TableCatalog::quote(m_table->columns[c.baseColumn].name)
                             + QStringLiteral(" FROM ") + m_quotedTable + QStringLiteral(" WHERE ") + where());
    bindIdentity(s, row);
    s.execute();
    const SQLRETURN rc = SQLFetch(s.handle());
    if (rc == SQL_NO_DATA) {
        s.closeCursor();
        throw AdoError::rowNotFound(kSource);
    }
    s.check(rc);
    Variant value = ResultReader::readValue(s, 0, c.kind);
    s.closeCursor();
    return value;
}

} // namespace ado

#pragma once

#include "platform/ado/columninfo.h"
#include "platform/ado/enums.h"
#include "platform/ado/rowtable.h"
#include "platform/ado/tableinfo.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace ado {

class SelectQuery;
class Session;
class Statement;

// The table behind a row set whose rows are rows of one table, and how a
// row is found again: by the table's primary key, else by a surrogate
// column named tarvel_rowid, else by the engine's own row identity (SQLite
// rowid, PostgreSQL ctid). The identity travels with each row as hidden
// columns appended to the query. Writes name only the columns assigned and
// find the row by its identity alone; their statements are prepared once
// per row set and reused.
class KeyedTable
{
public:
    enum class Identity { Key, RowId, Ctid };

    // The column name a table may carry as a hidden surrogate key.
    static const QString &surrogateName();

    struct Plan
    {
        Identity identity = Identity::Key;
        QList<int> keyColumns;         // base columns of the key (Identity::Key)
        QStringList identityParts;     // the identity as expressions, one per part
        QList<bool> selected;          // per part: the query selects it already
        QStringList hiddenExpressions; // select-list items for the parts not selected
    };
    // How rows of this table can be found again, given what the query
    // selects; nothing for a view.
    static std::optional<Plan> plan(const TableInfo &table, Engine engine, const SelectQuery &query);

    struct Change
    {
        int column; // index into the row set's columns
        automation::Variant value;
    };

    // columns and rows belong to the row set and outlive this object; the
    // hidden identity columns are the last plan.hiddenExpressions.size() of
    // them, the selected parts are found among the others.
    KeyedTable(std::shared_ptr<Session> session, std::shared_ptr<const TableInfo> table, Plan plan,
               const QList<ColumnInfo> *columns, RowTable *rows);
    ~KeyedTable();

    const TableInfo &table() const { return *m_table; }
    // False when a selected key column could not be found among the row
    // set's columns; such rows cannot be found again.
    bool isUsable() const { return m_usable; }

    // Writes the changed columns of a row; throws when the row is gone or
    // the database refuses. On success the row's identity cells are current.
    void update(qsizetype row, const std::vector<Change> &changes);
    // Inserts a new row (only the changed columns; defaults for the rest)
    // and fills the row's cells from the database.
    void insert(qsizetype row, const std::vector<Change> &changes);
    void remove(qsizetype row);
    // Reads a (long) column of a row.
    automation::Variant read(qsizetype row, int column);

private:
    Statement &statement(const QString &sql);
    QString where() const;
    void bindIdentity(Statement &statement, qsizetype row);
    void bindChanges(Statement &statement, const std::vector<Change> &changes);
    QString returning() const;
    void takeIdentity(Statement &statement, qsizetype row, bool required);
    void refetch(qsizetype row, const std::vector<Change> &changes, bool byLastInsert);

    std::shared_ptr<Session> m_session;
    std::shared_ptr<const TableInfo> m_table;
    Plan m_plan;
    const QList<ColumnInfo> *m_columns;
    RowTable *m_rows;
    int m_hiddenStart = 0;
    std::vector<int> m_identityCells; // per identity part, the row cell that holds it
    bool m_usable = true;
    QString m_quotedTable;
    QHash<QString, std::shared_ptr<Statement>> m_statements;
};

} // namespace ado

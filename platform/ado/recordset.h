#pragma once

#include "platform/ado/columninfo.h"
#include "platform/ado/connection.h"
#include "platform/ado/enums.h"
#include "platform/ado/field.h"
#include "platform/ado/keyedtable.h"
#include "platform/ado/rowtable.h"
#include "platform/ado/statementcache.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace ado {

class SelectQuery;
class Session;
class Statement;

// A row set with a client-side cursor: every row of the query is fetched
// at Open (long columns excepted, which are read when first used), so any
// number of row sets can be open and walked on one connection at once.
//
// An updatable row set (any lock type but read-only, on a query whose rows
// are rows of one table) writes each change back at once to exactly the
// row it read, found by its key: Update, or moving off a changed row,
// writes the columns assigned since the row was read and nothing else. A
// write that fails leaves no pending change behind.
class Recordset : public std::enable_shared_from_this<Recordset>
{
public:
    static RecordsetPtr create();
    ~Recordset();

    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    ado::CursorLocation CursorLocation() const { return m_cursorLocation; }
    // Any location gives the client cursor; the value is kept for callers that read it.
    void setCursorLocation(ado::CursorLocation location);
    ado::CursorType CursorType() const { return m_cursorType; }
    ado::LockType LockType() const { return m_lockType; }
    ConnectionPtr ActiveConnection() const { return m_connection; }

    void Open(const QString &sql, ConnectionPtr connection, ado::CursorType cursorType = adOpenUnspecified,
              ado::LockType lockType = adLockUnspecified, int options = -1,
              const QList<automation::Variant> &params = {});
    // The same with the cursor and lock types as the platform's numbers;
    // a number that names neither throws AdoError::ArgumentsWrong.
    void Open(const QString &sql, ConnectionPtr connection, int cursorType, int lockType, int options = -1,
              const QList<automation::Variant> &params = {});
    ObjectState State() const { return m_open ? adStateOpen : adStateClosed; }

    bool Eof() const;
    bool Bof() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    // Searches from the current row (after skipping rows) for the first row
    // that meets the criterion; ends at EOF (BOF backwards) without one.
    void Find(const QString &criteria, qint64 skip = 0, SearchDirection direction = adSearchForward);

    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    void Requery(int options = -1);
    void Close();

    Field &Fields(const QString &name);
    Field &Fields(int index);
    int FieldCount() const;
    qint64 RecordCount() const;
    ado::EditMode EditMode() const { return m_editMode; }
    bool isUpdatable() const;

    // Runs a statement for Connection::Execute: a read-only row set of its
    // rows, left closed for a statement without rows.
    void execute(const QString &sql, ConnectionPtr connection, const QList<automation::Variant> &params);

private:
    friend class Field;

    struct Pending
    {
        int column = 0;
        automation::Variant value;
        bool chunked = false;   // built by AppendChunk
        bool chunkNull = false; // the pieces began with a Null
        QByteArray chunks;
    };

    Recordset();
    // Leaves the row set closed, without rows, edits or fields.
    void clearRows();
    // Runs the query and reads its rows; closed for a statement without rows.
    void load();
    // The statement a load runs, with what it learnt preparing it.
    struct Prepared
    {
        std::unique_ptr<Statement> statement; // none: a statement without rows, run already
        std::shared_ptr<const TableInfo> table;
        std::optional<KeyedTable::Plan> plan;
        bool rowByRow = false;
        bool keep = false;   // the statement may be kept for the next open of the text
        bool reused = false; // the statement was kept from an earlier open
    };
    Prepared reuse(PreparedQuery kept);
    Prepared prepareAnew();
    // The visible columns as fields, by position and by name.
    void mapFields();
    // Prepares the query (with the identity columns of plan, long columns
    // left to be read later where that works) and describes its columns.
    void prepare(Statement &statement, const SelectQuery &query, const std::optional<KeyedTable::Plan> &plan,
                 const std::shared_ptr<const TableInfo> &table);
    // Binds the row set's parameters and runs the prepared statement.
    void run(Statement &statement);
    void requireOpen() const;
    void requireUpdatable() const;
    qsizetype currentRow() const; // the row fields refer to; throws without one
    qsizetype nextLive(qsizetype from) const;
    qsizetype previousLive(qsizetype from) const;
    void flush();
    void discardEdit();
    void moved();
    int fieldIndex(const QString &name) const;
    Pending *pending(int column);
    automation::Variant pendingValue(const Pending &p) const;
    automation::Variant cellValue(qsizetype row, int column);

    automation::Variant fieldValue(int column);
    void setFieldValue(int column, const automation::Variant &value);
    qint64 fieldSize(int column);
    automation::Variant fieldChunk(Field &field, qint64 bytes);
    void appendFieldChunk(Field &field, const automation::Variant &data);
    void checkWritable(int column) const;

    ConnectionPtr m_connection;
    std::shared_ptr<Session> m_session;
    ado::CursorLocation m_cursorLocation = adUseClient;
    ado::CursorType m_cursorType = adOpenForwardOnly;
    ado::LockType m_lockType = adLockReadOnly;
    QString m_sql;
    QList<automation::Variant> m_params;
    bool m_open = false;

    QList<ColumnInfo> m_columns; // visible first, hidden identity columns last
    int m_visible = 0;
    bool m_lazyPlaceholders = false; // the query sent holds placeholders for long columns
    RowTable m_rows;
    qsizetype m_live = 0; // rows not deleted
    qsizetype m_position = 0;
    std::unique_ptr<KeyedTable> m_table;
    std::deque<Field> m_fields; // a deque: references stay valid as it grows
    int m_fieldCount = 0;       // fields of the current query (m_fields may hold more)
    // A key per field of its name without regard to case, made when a field
    // is first asked for by name: equal names have equal keys.
    mutable std::vector<size_t> m_fieldKeys;

    ado::EditMode m_editMode = adEditNone;
    std::vector<Pending> m_pending;
    qsizetype m_addPrevious = 0;
    quint64 m_rowStamp = 1;
};

} // namespace ado

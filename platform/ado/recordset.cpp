#include "platform/ado/recordset.h"

#include "platform/ado/adoerror.h"
#include "platform/ado/adolog.h"
#include "platform/ado/columnvalue.h"
#include "platform/ado/enumnumber.h"
#include "platform/ado/findcriterion.h"
#include "platform/ado/jetdialect.h"
#include "platform/ado/keyedtable.h"
#include "platform/ado/resultreader.h"
#include "platform/ado/selectquery.h"
#include "platform/ado/session.h"
#include "platform/ado/statement.h"
#include "platform/ado/tablecatalog.h"

#include <algorithm>
#include <utility>

namespace ado {

using automation::Variant;

namespace {

const QString kSource = QStringLiteral("ado.Recordset");

bool isPlainItem(const QString &item)
{
    return !item.contains(QLatin1Char('*'));
}

// A key of a name that names equal without regard to case share: each
// character case-folded as QString::compare folds it, one by one (a pair
// of surrogates left out, as folding keeps such a character outside the
// basic plane).
size_t nameKey(QStringView name)
{
    size_t key = 0;
    for (const QChar ch : name) {
        char16_t u = ch.unicode();
        if (u < 0x80) {
            if (u >= 'A' && u <= 'Z')
                u += 'a' - 'A';
        } else if (ch.isSurrogate()) {
            continue;
        } else {
            u = ch.toCaseFolded().unicode();
        }
        key = key * 31 + u;
    }
    return key;
}

} // namespace

RecordsetPtr Recordset::create()
{
    return RecordsetPtr(new Recordset());
}

Recordset::Recordset() = default;

Recordset::~Recordset() = default;

void Recordset::setCursorLocation(ado::CursorLocation location)
{
    if (m_open)
        throw AdoError::objectOpen(kSource);
    if (location != adUseClient && location != adUseServer)
        throw AdoError::arguments(kSource, QString());
    m_cursorLocation = location;
}

void Recordset::Open(const QString &sql, ConnectionPtr connection, int cursorType, int lockType, int options,
                     const QList<Variant> &params)
{
    Open(sql, std::move(connection),
         enumFromNumber(cursorType, {adOpenUnspecified, adOpenForwardOnly, adOpenKeyset, adOpenDynamic, adOpenStatic},
                        kSource, "cursor type"),
         enumFromNumber(lockType,
                        {adLockUnspecified, adLockReadOnly, adLockPessimistic, adLockOptimistic, adLockBatchOptimistic},
                        kSource, "lock type"),
         options, params);
}

void Recordset::Open(const QString &sql, ConnectionPtr connection, ado::CursorType cursorType, ado::LockType lockType,
                     int, const QList<Variant> &params)
{
    if (m_open)
        throw AdoError::objectOpen(kSource);
    if (!connection)
        throw AdoError::connectionInvalid(kSource);
    if (sql.trimmed().isEmpty())
        throw AdoError::arguments(kSource, QStringLiteral("The query text is empty."));
    m_session = connection->openSession(kSource);
    m_connection = std::move(connection);
    m_cursorType = cursorType == adOpenUnspecified ? adOpenForwardOnly : cursorType;
    m_lockType = lockType == adLockUnspecified ? adLockReadOnly : lockType;
    m_sql = sql;
    m_params = params;
    load(); // a statement without rows runs and leaves the row set closed
}

void Recordset::execute(const QString &sql, ConnectionPtr connection, const QList<Variant> &params)
{
    m_session = connection->openSession(kSource);
    m_connection = std::move(connection);
    m_cursorType = adOpenForwardOnly;
    m_lockType = adLockReadOnly;
    m_sql = sql;
    m_params = params;
    load();
}

void Recordset::clearRows()
{
    m_open = false;
    m_table.reset();
    // Values are let go at once (a long one may be large); the memory for
    // the next rows goes to the connection.
    m_rows.clear();
    if (m_session)
        m_session->keepRows(std::exchange(m_rows, RowTable{}));
    m_live = 0;
    m_pending.clear();
    m_editMode = adEditNone;
    m_fieldKeys.clear();
    m_fieldCount = 0;
}

void Recordset::load()
{
    clearRows();
    m_columns.clear();

    if (!m_session || !m_session->isOpen())
        throw AdoError::connectionInvalid(kSource);
    if (Session::isSchemaChange(m_sql))
        m_session->forgetSchema();

    std::optional<PreparedQuery> kept = m_session->statements().take(m_sql);
    Prepared prepared = kept ? reuse(std::move(*kept)) : prepareAnew();
    if (!prepared.statement)
        return; // a statement without rows ran, and the row set stays closed
    Statement &statement = *prepared.statement;

    run(statement);
    m_rows = m_session->takeRows();
    m_rows.reset(ResultReader::kindsOf(m_columns));
    if (!ResultReader::read(statement, m_columns, m_rows, prepared.rowByRow)) {
        // A value longer than the driver said: the query again, row by row.
        qCDebug(adoLog) << "A value was longer than its column's size: the rows are read again one by one.";
        m_rows.reset(ResultReader::kindsOf(m_columns));
        run(statement);
        ResultReader::read(statement, m_columns, m_rows, true);
    }
    m_live = m_rows.rowCount();
    mapFields();

    m_open = true;
    m_position = nextLive(0);
    moved();

    // A kept statement goes back; a new one is kept when its text was opened before.
    if (prepared.keep && (prepared.reused || m_session->statements().admits(m_sql))) {
        const QString preparedText = statement.preparedText();
        if (const SQLHSTMT handle = statement.release(); handle != SQL_NULL_HSTMT)
            m_session->statements().keep(PreparedQuery{m_sql, handle, preparedText, m_columns, m_visible,
                                                       m_lazyPlaceholders, prepared.table, prepared.plan});
    }
}

Recordset::Prepared Recordset::reuse(PreparedQuery kept)
{
    // The same text opened before on this connection: as it was prepared
    // and described then.
    Prepared prepared;
    prepared.statement = std::make_unique<Statement>(m_session, kSource, kept.handle, std::move(kept.preparedText));
    m_columns = std::move(kept.columns);
    m_visible = kept.visible;
    m_lazyPlaceholders = kept.lazyPlaceholders;
    prepared.table = std::move(kept.table);
    prepared.plan = std::move(kept.plan);
    if (prepared.plan)
        m_table = std::make_unique<KeyedTable>(m_session, prepared.table, *prepared.plan, &m_columns, &m_rows);
    prepared.keep = true;
    prepared.reused = true;
    return prepared;
}

Recordset::Prepared Recordset::prepareAnew()
{
    const Engine engine = m_session->engine();
    JetDialect::Rewritten text = JetDialect::rewriteTokenized(m_sql, engine);
    const SelectQuery query(text.text, std::move(text.tokens));

    // Rows of one table carry their identity in hidden columns, so that they
    // can be written back and their long columns read later.
    Prepared prepared;
    std::shared_ptr<const TableInfo> &table = prepared.table;
    std::optional<KeyedTable::Plan> &plan = prepared.plan;
    if (query.isSingleTable()) {
        table = m_session->catalog().find(query.tableName(), query.tableQuoted());
        if (table)
            plan = KeyedTable::plan(*table, engine, query);
    }

    prepared.statement = std::make_unique<Statement>(m_session, kSource);
    Statement &statement = *prepared.statement;
    const int hidden = plan ? int(plan->hiddenExpressions.size()) : 0;
    try {
        prepare(statement, query, plan, table);
    } catch (const automation::Error &e) {
        if (!hidden)
            throw;
        // The query as given then decides: it runs, read-only, or its own error is raised.
        qCInfo(adoLog).noquote() << "The rows of" << query.tableName()
                                 << "are read-only: the query with their identity failed:" << e.description();
        plan.reset();
        prepare(statement, query, plan, table);
    }
    if (m_columns.isEmpty()) {
        run(statement);
        statement.closeCursor();
        m_columns.clear();
        return {};
    }

    if (plan) {
        m_table = std::make_unique<KeyedTable>(m_session, table, *plan, &m_columns, &m_rows);
        if (!m_table->isUsable()) {
            qCInfo(adoLog).noquote() << "The rows of" << query.tableName()
                                     << "are read-only: a key column was not found among the columns read.";
            m_table.reset();
            plan.reset();
        }
    }
    if (m_lazyPlaceholders && !m_table) {
        // Long columns were left out of the query for rows that cannot be found again.
        plan.reset();
        prepare(statement, query, plan, table);
    }
    prepared.rowByRow = !query.isSelect();
    // Only queries are kept: they are what lists open again and again.
    prepared.keep = query.isSelect();
    return prepared;
}

void Recordset::mapFields()
{
    // Field objects live as long as the row set, so references stay valid
    // across Requery and a new Open.
    int visibleField = 0;
    for (int i = 0; i < m_visible; ++i) {
        if (m_columns[i].hidden)
            continue;
        if (visibleField >= int(m_fields.size()))
            m_fields.emplace_back(this, i);
        m_fields[size_t(visibleField)].m_column = i;
        ++visibleField;
    }
    m_fieldCount = visibleField;
}

void Recordset::run(Statement &statement)
{
    statement.parameters().clear();
    for (const Variant &p : m_params)
        statement.parameters().add(p, m_session->engine());
    statement.execute();
}

void Recordset::prepare(Statement &statement, const SelectQuery &query, const std::optional<KeyedTable::Plan> &plan,
                        const std::shared_ptr<const TableInfo> &table)
{
    const Engine engine = m_session->engine();
    const QStringList hidden = plan ? plan->hiddenExpressions : QStringList();
    statement.prepare(query.withExtraColumns(hidden));
    // The columns the query selects as they are: "*" gives the table's in
    // order, spelt as the catalogue spells them.
    const auto baseIndex = [&](int position, const QString &name) {
        if (!table || (!query.selectsAll() && !query.selectsColumn(name)))
            return -1;
        return position < table->columns.size() && table->columns[position].name == name ? position
                                                                                         : table->columnIndex(name);
    };
    m_columns = ResultReader::describe(statement, [&](int position, const QString &name) -> const TableColumn * {
        const int base = baseIndex(position, name);
        return base >= 0 ? &table->columns[base] : nullptr;
    });
    m_lazyPlaceholders = false;
    if (m_columns.isEmpty())
        return;
    m_visible = int(m_columns.size()) - int(hidden.size());
    for (int i = m_visible; i < m_columns.size(); ++i)
        m_columns[i].hidden = true;

    // SQLite's driver cannot tell the type of a computed column before it
    // has the rows; a numeric one (Max(Id) + 1, count(*)) reads as numbers.
    if (engine == Engine::SQLite) {
        for (int i = 0; i < m_visible; ++i) {
            ColumnInfo &c = m_columns[i];
            if (c.kind == ColumnKind::Text && (!table || !query.selectsColumn(c.name) || table->columnIndex(c.name) < 0)
                && SelectQuery::isNumericExpression(query.expressionFor(c.name)))
                c.kind = ColumnKind::Number;
        }
    }
    if (!table)
        return;
    bool anyLong = false;
    for (int i = 0; i < m_visible; ++i) {
        ColumnInfo &c = m_columns[i];
        c.baseColumn = baseIndex(i, c.name);
        if (c.baseColumn < 0)
            continue;
        const TableColumn &base = table->columns[c.baseColumn];
        if (base.yesNo && (c.kind == ColumnKind::Int16 || c.kind == ColumnKind::Int32 || c.kind == ColumnKind::Text))
            c.kind = ColumnKind::Bool;
        if (plan && c.isLong())
            anyLong = true;
        // A surrogate key is the row's identity, not a field.
        if (plan && query.selectsAll() && TableInfo::sameName(base.name, KeyedTable::surrogateName())
            && !query.selectsColumn(base.name))
            c.hidden = true;
    }
    if (!anyLong)
        return;

    // A driver fetches every column the query names, read or not: long
    // columns give way to placeholders (the column keeps its place, name and
    // type here) and are read, row by row, when first used.
    const QStringList items = query.items();
    const bool star = items.size() == 1 && query.selectsAll();
    const bool plain = std::all_of(items.begin(), items.end(), isPlainItem) && items.size() == m_visible;
    if (!star && !plain)
        return; // long columns then come with the rows
    QStringList list;
    for (int i = 0; i < m_visible; ++i) {
        ColumnInfo &c = m_columns[i];
        if (c.baseColumn >= 0 && c.isLong()) {
            c.lazy = true;
            list << QStringLiteral("NULL AS ") + TableCatalog::quote(c.name);
        } else {
            list << (star ? TableCatalog::quote(c.name) : items[i]);
        }
    }
    const SelectQuery rewritten(query.withSelectList(list));
    statement.prepare(rewritten.withExtraColumns(hidden));
    m_lazyPlaceholders = true;
}

void Recordset::requireOpen() const
{
    if (!m_open)
        throw AdoError::objectClosed(kSource);
}

bool Recordset::isUpdatable() const
{
    return m_open && m_table && m_lockType != adLockReadOnly;
}

void Recordset::requireUpdatable() const
{
    requireOpen();
    if (!isUpdatable())
        throw AdoError::readOnly(kSource);
}

qsizetype Recordset::currentRow() const
{
    requireOpen();
    if (m_position < 0 || m_position >= m_rows.rowCount() || m_rows.isDeleted(m_position))
        throw AdoError::noCurrentRecord(kSource);
    return m_position;
}

qsizetype Recordset::nextLive(qsizetype from) const
{
    qsizetype r = qMax<qsizetype>(from, 0);
    while (r < m_rows.rowCount() && m_rows.isDeleted(r))
        ++r;
    return qMin(r, m_rows.rowCount());
}

qsizetype Recordset::previousLive(qsizetype from) const
{
    qsizetype r = qMin(from, m_rows.rowCount() - 1);
    while (r >= 0 && m_rows.isDeleted(r))
        --r;
    return qMax<qsizetype>(r, -1);
}

void Recordset::moved()
{
    ++m_rowStamp;
}

bool Recordset::Eof() const
{
    requireOpen();
    return m_live == 0 || m_position >= m_rows.rowCount();
}

bool Recordset::Bof() const
{
    requireOpen();
    return m_live == 0 || m_position < 0;
}

void Recordset::flush()
{
    if (m_editMode != adEditNone)
        Update();
}

void Recordset::MoveFirst()
{
    requireOpen();
    flush();
    m_position = nextLive(0);
    moved();
}

void Recordset::MoveLast()
{
    requireOpen();
    flush();
    m_position = m_live == 0 ? m_rows.rowCount() : previousLive(m_rows.rowCount() - 1);
    moved();
}

void Recordset::MoveNext()
{
    requireOpen();
    if (Eof())
        throw AdoError::noCurrentRecord(kSource);
    flush();
    m_position = nextLive(m_position + 1);
    moved();
}

void Recordset::MovePrevious()
{
    requireOpen();
    if (Bof())
        throw AdoError::noCurrentRecord(kSource);
    flush();
    m_position = previousLive(m_position - 1);
    moved();
}

void Recordset::Find(const QString &criteria, qint64 skip, SearchDirection direction)
{
    requireOpen();
    if (skip < 0)
        throw AdoError::arguments(kSource, QStringLiteral("The rows to skip cannot be negative."));
    if (direction != adSearchForward && direction != adSearchBackward)
        throw AdoError::arguments(kSource, QStringLiteral("The search direction is not known."));
    const FindCriterion criterion = FindCriterion::parse(criteria);
    const int field = fieldIndex(criterion.column());
    const int column = m_fields[size_t(field)].m_column;
    flush();
    const bool forward = direction == adSearchForward;
    if (forward ? m_position >= m_rows.rowCount() : m_position < 0)
        return; // nothing beyond the end to search
    qsizetype r = forward ? nextLive(m_position) : previousLive(m_position);
    for (qint64 s = 0; s < skip && r >= 0 && r < m_rows.rowCount(); ++s)
        r = forward ? nextLive(r + 1) : previousLive(r - 1);
    while (r >= 0 && r < m_rows.rowCount()) {
        if (criterion.matches(cellValue(r, column))) {
            m_position = r;
            moved();
            return;
        }
        r = forward ? nextLive(r + 1) : previousLive(r - 1);
    }
    m_position = forward ? m_rows.rowCount() : -1;
    moved();
}

void Recordset::AddNew()
{
    requireUpdatable();
    flush();
    m_addPrevious = m_position;
    const qsizetype row = m_rows.appendRow();
    for (int c = 0; c < m_visible; ++c)
        m_rows.setNull(row, c);
    ++m_live;
    m_position = row;
    m_editMode = adEditAdd;
    moved();
}

void Recordset::discardEdit()
{
    if (m_editMode == adEditAdd) {
        m_rows.removeLastRow();
        --m_live;
        m_position = qMin(m_addPrevious, m_rows.rowCount());
    }
    m_pending.clear();
    m_editMode = adEditNone;
    moved();
}

Variant Recordset::pendingValue(const Pending &p) const
{
    if (!p.chunked)
        return p.value;
    if (p.chunks.isEmpty())
        return p.chunkNull ? Variant::null() : ColumnValue::coerce(m_columns[p.column].kind, Variant(QString()));
    if (m_columns[p.column].kind == ColumnKind::LongText || m_columns[p.column].kind == ColumnKind::Text) {
        if (p.chunks.size() % 2 != 0)
            throw AdoError::arguments(kSource, QStringLiteral("The pieces of the text \"%1\" do not make whole "
                                                              "characters (an odd number of bytes).")
                                                   .arg(m_columns[p.column].name));
        return Variant(QString(reinterpret_cast<const QChar *>(p.chunks.constData()), p.chunks.size() / 2));
    }
    return Variant(p.chunks);
}

void Recordset::Update()
{
    requireOpen();
    if (m_editMode == adEditNone)
        return;
    try {
        std::vector<KeyedTable::Change> changes;
        changes.reserve(m_pending.size());
        for (const Pending &p : m_pending)
            changes.push_back({p.column, pendingValue(p)});
        if (m_editMode == adEditAdd) {
            m_table->insert(m_position, changes);
        } else {
            m_table->update(m_position, changes);
            for (const KeyedTable::Change &change : changes)
                m_rows.set(m_position, change.column, change.value);
        }
    } catch (...) {
        // Nothing of a failed write stays behind for the next move to save.
        discardEdit();
        throw;
    }
    m_pending.clear();
    m_editMode = adEditNone;
    moved();
}

void Recordset::CancelUpdate()
{
    requireOpen();
    if (m_editMode != adEditNone)
        discardEdit();
}

void Recordset::Delete()
{
    requireUpdatable();
    if (m_editMode == adEditAdd) {
        discardEdit();
        return;
    }
    const qsizetype row = currentRow();
    m_pending.clear();
    m_editMode = adEditNone;
    moved();
    m_table->remove(row);
    m_rows.markDeleted(row);
    --m_live;
}

void Recordset::Requery(int)
{
    requireOpen();
    flush();
    load();
}

void Recordset::Close()
{
    requireOpen();
    // A pending change is saved as a move would save it; the row set closes
    // whether that works or not, and a failure is reported.
    std::exception_ptr failure;
    try {
        flush();
    } catch (...) {
        failure = std::current_exception();
    }
    clearRows();
    moved();
    if (failure)
        std::rethrow_exception(failure);
}

int Recordset::fieldIndex(const QString &name) const
{
    requireOpen();
    if (m_fieldKeys.empty()) {
        m_fieldKeys.reserve(size_t(m_fieldCount));
        for (int f = 0; f < m_fieldCount; ++f)
            m_fieldKeys.push_back(nameKey(m_columns[m_fields[size_t(f)].m_column].name));
    }
    // Duplicate names: the first field of a name wins.
    const size_t key = nameKey(name);
    for (int f = 0; f < m_fieldCount; ++f) {
        if (m_fieldKeys[size_t(f)] == key
            && m_columns[m_fields[size_t(f)].m_column].name.compare(name, Qt::CaseInsensitive) == 0)
            return f;
    }
    throw AdoError::itemNotFound(kSource, name);
}

Field &Recordset::Fields(const QString &name)
{
    return m_fields[size_t(fieldIndex(name))];
}

Field &Recordset::Fields(int index)
{
    requireOpen();
    if (index < 0 || index >= m_fieldCount)
        throw AdoError::itemNotFound(kSource, QString::number(index));
    return m_fields[size_t(index)];
}

int Recordset::FieldCount() const
{
    requireOpen();
    return m_fieldCount;
}

qint64 Recordset::RecordCount() const
{
    requireOpen();
    return m_live;
}

Recordset::Pending *Recordset::pending(int column)
{
    for (Pending &p : m_pending) {
        if (p.column == column)
            return &p;
    }
    return nullptr;
}

Variant Recordset::cellValue(qsizetype row, int column)
{
    if (std::as_const(m_columns)[column].lazy && m_rows.isUnread(row, column)) {
        const Variant value = m_table->read(row, column);
        m_rows.set(row, column, value);
        return value;
    }
    return m_rows.value(row, column);
}

Variant Recordset::fieldValue(int column)
{
    const qsizetype row = currentRow();
    if (const Pending *p = m_pending.empty() ? nullptr : pending(column))
        return pendingValue(*p);
    return cellValue(row, column);
}

void Recordset::checkWritable(int column) const
{
    requireUpdatable();
    currentRow();
    if (m_columns[column].baseColumn < 0)
        throw AdoError::make(AdoError::NotSupported, kSource,
                             QStringLiteral("The field \"%1\" cannot be updated: it is not a column of the table.")
                                 .arg(m_columns[column].name));
}

void Recordset::setFieldValue(int column, const Variant &value)
{
    checkWritable(column);
    Variant coerced = ColumnValue::coerce(m_columns[column].kind, value);
    if (Pending *p = pending(column)) {
        p->value = std::move(coerced);
        p->chunked = false;
        p->chunks.clear();
    } else {
        Pending added;
        added.column = column;
        added.value = std::move(coerced);
        m_pending.push_back(std::move(added));
    }
    if (m_editMode == adEditNone)
        m_editMode = adEditInProgress;
}

qint64 Recordset::fieldSize(int column)
{
    currentRow();
    if (const Pending *p = pending(column); p && p->chunked)
        return p->chunks.size();
    return ColumnValue::byteSize(fieldValue(column));
}

Variant Recordset::fieldChunk(Field &field, qint64 bytes)
{
    currentRow();
    if (bytes <= 0)
        throw AdoError::arguments(kSource, QStringLiteral("A piece must be at least one byte long."));
    if (field.m_chunkStamp != m_rowStamp) {
        field.m_chunkStamp = m_rowStamp;
        field.m_chunkOffset = 0;
    }
    const Variant value = fieldValue(field.m_column);
    if (value.isEmptyOrNull())
        return Variant::null();
    if (value.type() == Variant::Type::Bytes) {
        const QByteArray data = value.toBytes();
        if (field.m_chunkOffset >= data.size())
            return Variant::null();
        const QByteArray piece = data.mid(qsizetype(field.m_chunkOffset), qsizetype(bytes));
        field.m_chunkOffset += piece.size();
        return Variant(piece);
    }
    // Text: two bytes a UTF-16 unit, for the offset and the piece alike.
    const QString text = value.toString();
    const qint64 unit = field.m_chunkOffset / 2;
    if (unit >= text.size())
        return Variant::null();
    const qsizetype units = qsizetype(qMax<qint64>(1, bytes / 2));
    const QString piece = text.mid(qsizetype(unit), units);
    field.m_chunkOffset = (unit + piece.size()) * 2;
    return Variant(piece);
}

void Recordset::appendFieldChunk(Field &field, const Variant &data)
{
    checkWritable(field.m_column);
    const ColumnKind kind = m_columns[field.m_column].kind;
    if (kind != ColumnKind::LongText && kind != ColumnKind::LongBinary && kind != ColumnKind::Text)
        throw AdoError::arguments(kSource, QStringLiteral("The field \"%1\" does not take pieces.")
                                               .arg(m_columns[field.m_column].name));
    Pending *p = pending(field.m_column);
    if (!p) {
        m_pending.push_back(Pending{});
        p = &m_pending.back();
        p->column = field.m_column;
    }
    if (field.m_appendStamp != m_rowStamp || !p->chunked) {
        // The first piece on this row replaces the value.
        field.m_appendStamp = m_rowStamp;
        p->chunked = true;
        p->chunks.clear();
        p->value = Variant();
        p->chunkNull = true;
    }
    if (!data.isEmptyOrNull()) {
        p->chunks.append(data.toBytes());
        p->chunkNull = false;
    }
    if (m_editMode == adEditNone)
        m_editMode = adEditInProgress;
}

} // namespace ado

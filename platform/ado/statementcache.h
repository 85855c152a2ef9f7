#pragma once

#include "platform/ado/columninfo.h"
#include "platform/ado/keyedtable.h"
#include "platform/ado/tableinfo.h"

#include <sql.h>

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace ado {

// What opening a query taught a row set: the statement handle prepared with
// the text the driver ran and the columns as they were described and
// completed from the catalogue. The suite's lists open the same few queries
// again and again on one connection; the next open of the same text starts
// from here instead of allocating, preparing and describing anew.
struct PreparedQuery
{
    QString sql; // the text as the row set was given it
    SQLHSTMT handle = SQL_NULL_HSTMT;
    QString preparedText; // what the handle was prepared with
    QList<ColumnInfo> columns;
    int visible = 0;
    bool lazyPlaceholders = false;
    std::shared_ptr<const TableInfo> table;
    std::optional<KeyedTable::Plan> plan;
};

// The prepared queries of one connection, each handle lent to one open at a
// time: take removes an entry, so two row sets never run on one handle, and
// keep puts it back once its rows are read. Every handle is freed by clear,
// which the session calls before it disconnects and whenever the schema may
// have changed, as a description kept from before could then be wrong.
class StatementCache
{
public:
    // At most this many queries are kept; the one used longest ago goes first.
    static constexpr size_t kCapacity = 32;

    StatementCache() = default;
    ~StatementCache();

    StatementCache(const StatementCache &) = delete;
    StatementCache &operator=(const StatementCache &) = delete;

    std::optional<PreparedQuery> take(const QString &sql);
    // The handle's cursor must be closed and its columns and parameters unbound.
    void keep(PreparedQuery query);
    void clear();
    size_t size() const { return m_entries.size(); }

private:
    static void free(SQLHSTMT handle);

    std::vector<PreparedQuery> m_entries; // the most recently kept last
};

} // namespace ado

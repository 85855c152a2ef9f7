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
// keep puts it back once its rows are read. Every handle, the spare ones
// too, is freed by clear, which the session calls before it disconnects and
// whenever the schema may have changed, as a description kept from before
// could then be wrong.
//
// Only a text opened before is kept: many of the suite's texts carry their
// owner's id and are opened once, and keeping each of those (pushing out
// and freeing long-kept statements) made every such open slower.
class StatementCache
{
public:
    // At most this many queries are kept; the one used longest ago goes first.
    static constexpr size_t kCapacity = 32;
    // The texts not kept that are remembered as opened.
    static constexpr size_t kRemembered = 64;

    StatementCache() = default;
    ~StatementCache();

    StatementCache(const StatementCache &) = delete;
    StatementCache &operator=(const StatementCache &) = delete;

    std::optional<PreparedQuery> take(const QString &sql);
    // Whether a text just opened is worth keeping: true when it was opened
    // before since it was last kept; otherwise it is remembered as opened.
    bool admits(const QString &sql);
    // The handle's cursor must be closed and its columns and parameters unbound.
    void keep(PreparedQuery query);
    void clear();
    size_t size() const { return m_entries.size(); }

    // Handles of statements that are done, their cursors closed and their
    // columns and parameters unbound, for the next statement to take in
    // place of a new one: allocating and freeing a handle cost the driver
    // manager and the driver more than running a small list's query. What
    // such a handle was last prepared with is prepared over.
    static constexpr size_t kSpares = 8;
    // Null when none is spare.
    SQLHSTMT takeSpare();
    // Freed at once when kSpares are spare already.
    void keepSpare(SQLHSTMT handle);
    size_t spareCount() const { return m_spares.size(); }

private:
    static void free(SQLHSTMT handle);

    std::vector<PreparedQuery> m_entries; // the most recently kept last
    std::vector<SQLHSTMT> m_spares;
    std::vector<size_t> m_opened; // hashes of texts opened and not kept, kRemembered at most
    size_t m_nextOpened = 0;      // where the next one goes once m_opened is full
};

} // namespace ado

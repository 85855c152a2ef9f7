#include "platform/ado/statementcache.h"

#include "platform/ado/adolog.h"

#include <sqlext.h>

#include <algorithm>

namespace ado {

StatementCache::~StatementCache()
{
    clear();
}

std::optional<PreparedQuery> StatementCache::take(const QString &sql)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const PreparedQuery &q) { return q.sql == sql; });
    if (it == m_entries.end())
        return std::nullopt;
    PreparedQuery query = std::move(*it);
    m_entries.erase(it);
    return query;
}

void StatementCache::keep(PreparedQuery query)
{
    // A second row set of the same text, opened while the first held the
    // entry, brings its own handle back: the later one stays.
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const PreparedQuery &q) { return q.sql == query.sql; });
    if (it != m_entries.end()) {
        free(it->handle);
        m_entries.erase(it);
    }
    if (m_entries.size() >= kCapacity) {
        free(m_entries.front().handle);
        m_entries.erase(m_entries.begin());
    }
    m_entries.push_back(std::move(query));
}

void StatementCache::clear()
{
    for (const PreparedQuery &q : m_entries)
        free(q.handle);
    m_entries.clear();
}

void StatementCache::free(SQLHSTMT handle)
{
    if (!SQL_SUCCEEDED(SQLFreeHandle(SQL_HANDLE_STMT, handle)))
        qCWarning(adoLog) << "Freeing a kept statement handle failed.";
}

} // namespace ado

#include "platform/ado/statementcache.h"

#include "platform/ado/adolog.h"

#include <sqlext.h>

#include <QHashFunctions>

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

bool StatementCache::admits(const QString &sql)
{
    // A hash that two texts share at most keeps a statement once too early.
    const size_t hash = qHash(sql);
    const auto it = std::find(m_opened.begin(), m_opened.end(), hash);
    if (it != m_opened.end()) {
        *it = 0;
        return true;
    }
    if (m_opened.size() < kRemembered) {
        m_opened.push_back(hash);
    } else {
        m_opened[m_nextOpened] = hash;
        m_nextOpened = (m_nextOpened + 1) % kRemembered;
    }
    return false;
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

SQLHSTMT StatementCache::takeSpare()
{
    if (m_spares.empty())
        return SQL_NULL_HSTMT;
    const SQLHSTMT handle = m_spares.back();
    m_spares.pop_back();
    return handle;
}

void StatementCache::keepSpare(SQLHSTMT handle)
{
    if (m_spares.size() >= kSpares)
        free(handle);
    else
        m_spares.push_back(handle);
}

void StatementCache::clear()
{
    for (const PreparedQuery &q : m_entries)
        free(q.handle);
    m_entries.clear();
    for (const SQLHSTMT handle : m_spares)
        free(handle);
    m_spares.clear();
    m_opened.clear();
    m_nextOpened = 0;
}

void StatementCache::free(SQLHSTMT handle)
{
    if (!SQL_SUCCEEDED(SQLFreeHandle(SQL_HANDLE_STMT, handle)))
        qCWarning(adoLog) << "Freeing a kept statement handle failed.";
}

} // namespace ado

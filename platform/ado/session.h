#pragma once

#include "platform/ado/enums.h"
#include "platform/ado/rowtable.h"
#include "platform/ado/statementcache.h"
#include "platform/ado/tablecatalog.h"
#include "platform/automation/error.h"

#include <sql.h>

#include <QString>

#include <cstddef>
#include <memory>
#include <utility>

namespace ado {

// The live ODBC connection behind a Connection object, shared with the
// row sets and commands opened on it so that they can tell when it is gone.
// Internal to the layer.
class Session : public std::enable_shared_from_this<Session>
{
public:
    Session();
    ~Session();

    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Connects with a complete ODBC connection string. The secret is kept
    // only to blank it out of error texts.
    void connect(const QString &odbcString, Engine engine, const QString &secret, const QString &source);
    void disconnect();

    bool isOpen() const { return m_handle != SQL_NULL_HDBC && m_connected; }
    SQLHDBC handle() const { return m_handle; }
    // Changes with every connect, so that handles of an earlier connection are known as such.
    quint64 generation() const { return m_generation; }
    Engine engine() const { return m_engine; }
    TableCatalog &catalog() { return m_catalog; }
    StatementCache &statements() { return m_statements; }
    // What was learnt of the schema (the catalogue, the prepared queries) is
    // forgotten: called before a statement that may change it runs and when
    // a rollback may have undone such a change.
    void forgetSchema();
    // Whether a statement's text changes the schema.
    static bool isSchemaChange(const QString &sql);

    // Memory for rows fetched in blocks, kept between reads so that the many
    // small row sets opened on a connection do not each allocate and fault
    // in buffers of their own. Lent to one read at a time: a read takes it
    // (a second read at the same time finds none and allocates its own) and
    // gives it back when its columns are unbound.
    struct FetchBuffer
    {
        std::unique_ptr<char[]> data;
        size_t capacity = 0;
    };
    FetchBuffer takeFetchBuffer() { return std::exchange(m_fetchBuffer, FetchBuffer{}); }
    void keepFetchBuffer(FetchBuffer buffer) { m_fetchBuffer = std::move(buffer); }

    // The rows of a row set that closed, their memory kept for the next
    // row set to fill, as with the fetch buffer: a row set takes them when
    // it reads (a second one at the same time starts empty) and gives them
    // back when it closes.
    RowTable takeRows() { return std::exchange(m_rows, RowTable{}); }
    void keepRows(RowTable rows) { m_rows = std::move(rows); }

    automation::Error error(SQLSMALLINT handleType, SQLHANDLE handle, const QString &source) const;
    QString scrub(const QString &text) const;

private:
    SQLHDBC m_handle = SQL_NULL_HDBC;
    bool m_connected = false;
    quint64 m_generation = 0;
    Engine m_engine = Engine::Unknown;
    QString m_secret;
    TableCatalog m_catalog;
    StatementCache m_statements;
    FetchBuffer m_fetchBuffer;
    RowTable m_rows;
};

} // namespace ado

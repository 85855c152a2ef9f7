#include "platform/ado/statement.h"

#include "platform/ado/adoerror.h"
#include "platform/ado/adolog.h"
#include "platform/ado/diagnostics.h"
#include "platform/ado/session.h"

#include <sqlext.h>
#include <sqlucode.h>

namespace ado {

namespace {

SQLWCHAR *wide(const QString &text)
{
    return const_cast<SQLWCHAR *>(reinterpret_cast<const SQLWCHAR *>(text.utf16()));
}

// SQLite's driver takes its texts in UTF-8, the engine's own encoding;
// given them so, the driver manager has nothing to convert.
bool takesUtf8(const Session &session)
{
    return session.engine() == Engine::SQLite;
}

SQLCHAR *narrow(QByteArray &text)
{
    return reinterpret_cast<SQLCHAR *>(text.data());
}

constexpr qint64 kSpareParameterBytes = 64 * 1024;

} // namespace

Statement::Statement(std::shared_ptr<Session> session, QString source)
    : m_session(std::move(session)), m_source(std::move(source))
{
    if (!m_session || !m_session->isOpen())
        throw AdoError::connectionInvalid(m_source);
    m_generation = m_session->generation();
    m_handle = m_session->statements().takeSpare();
    if (m_handle == SQL_NULL_HSTMT && !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_session->handle(), &m_handle))) {
        m_handle = SQL_NULL_HSTMT;
        throw m_session->error(SQL_HANDLE_DBC, m_session->handle(), m_source);
    }
}

Statement::Statement(std::shared_ptr<Session> session, QString source, SQLHSTMT prepared, QString text)
    : m_session(std::move(session)), m_source(std::move(source)), m_handle(prepared), m_text(std::move(text))
{
    if (!m_session || !m_session->isOpen())
        throw AdoError::connectionInvalid(m_source);
    m_generation = m_session->generation();
}

Statement::~Statement()
{
    // Disconnecting frees a connection's statements; a handle of an earlier
    // connection is not ours to free any more.
    if (m_handle == SQL_NULL_HSTMT || !m_session->isOpen() || m_session->generation() != m_generation)
        return;
    // The driver keeps the values a statement ran with until the handle is
    // prepared again: one that ran with long values is not kept waiting.
    if (m_parameters.boundBytes() <= kSpareParameterBytes && resetHandle())
        m_session->statements().keepSpare(m_handle);
    else if (!SQL_SUCCEEDED(SQLFreeHandle(SQL_HANDLE_STMT, m_handle)))
        qCWarning(adoLog).noquote() << "Freeing a statement handle failed:" << diagnostics();
}

bool Statement::resetHandle()
{
    m_cursorOpen = false;
    return !m_rowArraySet && SQL_SUCCEEDED(SQLFreeStmt(m_handle, SQL_CLOSE))
           && SQL_SUCCEEDED(SQLFreeStmt(m_handle, SQL_UNBIND))
           && SQL_SUCCEEDED(SQLFreeStmt(m_handle, SQL_RESET_PARAMS));
}

void Statement::ensureUsable() const
{
    if (!m_session->isOpen() || m_session->generation() != m_generation)
        throw AdoError::connectionInvalid(m_source);
}

void Statement::check(SQLRETURN rc) const
{
    if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || rc == SQL_NO_DATA)
        return;
    fail();
}

void Statement::fail() const
{
    throw m_session->error(SQL_HANDLE_STMT, m_handle, m_source);
}

QString Statement::diagnostics() const
{
    return m_session->error(SQL_HANDLE_STMT, m_handle, m_source).description();
}

void Statement::prepare(const QString &sql)
{
    ensureUsable();
    closeCursor();
    if (takesUtf8(*m_session)) {
        QByteArray text = sql.toUtf8();
        check(SQLPrepare(m_handle, narrow(text), SQLINTEGER(text.size())));
    } else {
        check(SQLPrepareW(m_handle, wide(sql), SQLINTEGER(sql.size())));
    }
    m_text = sql;
}

SQLRETURN Statement::execute()
{
    ensureUsable();
    closeCursor();
    SQLFreeStmt(m_handle, SQL_RESET_PARAMS);
    check(m_parameters.bind(m_handle));
    const SQLRETURN rc = SQLExecute(m_handle);
    check(rc);
    m_cursorOpen = true;
    return rc;
}

void Statement::execDirect(const QString &sql)
{
    ensureUsable();
    closeCursor();
    SQLFreeStmt(m_handle, SQL_RESET_PARAMS);
    m_text.clear();
    if (takesUtf8(*m_session)) {
        QByteArray text = sql.toUtf8();
        check(SQLExecDirect(m_handle, narrow(text), SQLINTEGER(text.size())));
    } else {
        check(SQLExecDirectW(m_handle, wide(sql), SQLINTEGER(sql.size())));
    }
    m_cursorOpen = true;
}

SQLSMALLINT Statement::columnCount() const
{
    ensureUsable();
    SQLSMALLINT count = 0;
    check(SQLNumResultCols(m_handle, &count));
    return count;
}

SQLLEN Statement::rowCount() const
{
    ensureUsable();
    SQLLEN count = 0;
    check(SQLRowCount(m_handle, &count));
    return count;
}

void Statement::closeCursor()
{
    if (m_cursorOpen && m_session->isOpen() && m_session->generation() == m_generation) {
        // The next prepare or execute reports a statement that stays unusable.
        const SQLRETURN closed = SQLFreeStmt(m_handle, SQL_CLOSE);
        const SQLRETURN unbound = SQLFreeStmt(m_handle, SQL_UNBIND);
        if (!SQL_SUCCEEDED(closed) || !SQL_SUCCEEDED(unbound))
            qCWarning(adoLog).noquote() << "Closing a cursor failed:" << diagnostics();
    }
    m_cursorOpen = false;
}

SQLHSTMT Statement::release()
{
    ensureUsable();
    if (!resetHandle())
        return SQL_NULL_HSTMT;
    m_text.clear();
    const SQLHSTMT handle = m_handle;
    m_handle = SQL_NULL_HSTMT;
    return handle;
}

void Statement::setRowArraySize(SQLULEN rows, SQLULEN *fetched)
{
    ensureUsable();
    m_rowArraySet = true; // until every attribute is set
    check(SQLSetStmtAttr(m_handle, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0));
    check(SQLSetStmtAttr(m_handle, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(rows), 0));
    check(SQLSetStmtAttr(m_handle, SQL_ATTR_ROWS_FETCHED_PTR, fetched, 0));
    m_rowArraySet = rows != 1 || fetched;
}

} // namespace ado

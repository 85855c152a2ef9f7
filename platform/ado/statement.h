#pragma once

#include "platform/ado/parameterset.h"

#include <sql.h>

#include <QString>

#include <memory>

namespace ado {

class Session;

// One ODBC statement handle on a session, given back to the session's
// spare handles with the object (freed when it cannot be put back in a
// fresh handle's state). Every failing call throws the driver's
// diagnostics. A statement whose session was closed (or reconnected) since
// it was made refuses further use.
class Statement
{
public:
    Statement(std::shared_ptr<Session> session, QString source);
    // Takes over a handle of the session's current connection, prepared
    // with text and given up by release.
    Statement(std::shared_ptr<Session> session, QString source, SQLHSTMT prepared, QString text);
    ~Statement();

    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void prepare(const QString &sql);
    const QString &preparedText() const { return m_text; }
    ParameterSet &parameters() { return m_parameters; }
    // Runs the prepared text with the current parameters. SQL_NO_DATA for a
    // searched UPDATE or DELETE that met no row (then no result follows).
    SQLRETURN execute();
    // Runs a text once, without parameters.
    void execDirect(const QString &sql);

    SQLSMALLINT columnCount() const;
    SQLLEN rowCount() const;
    void closeCursor();
    void setRowArraySize(SQLULEN rows, SQLULEN *fetched);
    // Gives up the handle, its cursor closed and its columns and parameters
    // unbound, for another statement to take over; null (the handle then
    // freed with this object) when the driver cannot put it back in that state.
    SQLHSTMT release();

    // Throws the diagnostics of the statement for a failed return code.
    void check(SQLRETURN rc) const;
    [[noreturn]] void fail() const;
    // The statement's diagnostics as an error text (the password blanked out).
    QString diagnostics() const;
    SQLHSTMT handle() const { return m_handle; }
    Session &session() const { return *m_session; }
    const QString &source() const { return m_source; }

private:
    void ensureUsable() const;
    // Closes the cursor and unbinds columns and parameters, as a handle is
    // when it is new; false when the driver cannot.
    bool resetHandle();

    std::shared_ptr<Session> m_session;
    QString m_source;
    SQLHSTMT m_handle = SQL_NULL_HSTMT;
    quint64 m_generation = 0;
    QString m_text;
    ParameterSet m_parameters;
    bool m_cursorOpen = false;
    bool m_rowArraySet = false; // fetching in blocks, into memory that may be gone by now
};

} // namespace ado

#include "platform/ado/session.h"

#include "platform/ado/adolog.h"
#include "platform/ado/diagnostics.h"
#include "platform/ado/odbcenvironment.h"

#include <sqlext.h>
#include <sqlucode.h>

#include <atomic>

namespace ado {

namespace {
std::atomic<quint64> nextGeneration{1};
}

Session::Session() : m_catalog(this) {}

Session::~Session()
{
    disconnect();
}

void Session::connect(const QString &odbcString, Engine engine, const QString &secret, const QString &source)
{
    disconnect();
    m_secret = secret;
    m_engine = engine;
    SQLHENV env = OdbcEnvironment::handle();
    if (env == SQL_NULL_HENV)
        throw automation::Error(automation::Error::Failed, source,
                                QStringLiteral("The ODBC environment could not be created."));
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &m_handle))) {
        m_handle = SQL_NULL_HDBC;
        throw error(SQL_HANDLE_ENV, env, source);
    }
    std::vector<SQLWCHAR> text(odbcString.utf16(), odbcString.utf16() + odbcString.size());
    text.push_back(0);
    SQLWCHAR out[2048];
    SQLSMALLINT outLength = 0;
    const SQLRETURN rc = SQLDriverConnectW(m_handle, nullptr, text.data(), SQLSMALLINT(odbcString.size()), out,
                                           SQLSMALLINT(std::size(out)), &outLength, SQL_DRIVER_NOPROMPT);
    // The completed string may hold the password: it is dropped unread.
    std::fill(std::begin(out), std::end(out), SQLWCHAR(0));
    std::fill(text.begin(), text.end(), SQLWCHAR(0));
    if (!SQL_SUCCEEDED(rc)) {
        automation::Error failure = error(SQL_HANDLE_DBC, m_handle, source);
        SQLFreeHandle(SQL_HANDLE_DBC, m_handle);
        m_handle = SQL_NULL_HDBC;
        throw failure;
    }
    m_connected = true;
    m_generation = nextGeneration++;
    forgetSchema();
}

void Session::disconnect()
{
    if (m_handle == SQL_NULL_HDBC)
        return;
    // Kept handles are freed while their connection is there to free them.
    if (m_connected)
        m_statements.clear();
    // Nothing is left to do about a failure here but to say so.
    if (m_connected && !SQL_SUCCEEDED(SQLDisconnect(m_handle)))
        qCWarning(adoLog).noquote() << "Disconnecting failed:"
                                    << error(SQL_HANDLE_DBC, m_handle, QString()).description();
    if (!SQL_SUCCEEDED(SQLFreeHandle(SQL_HANDLE_DBC, m_handle)))
        qCWarning(adoLog).noquote() << "Freeing the connection handle failed:"
                                    << error(SQL_HANDLE_DBC, m_handle, QString()).description();
    m_handle = SQL_NULL_HDBC;
    m_connected = false;
    m_catalog.clear();
}

void Session::forgetSchema()
{
    m_catalog.clear();
    m_statements.clear();
}

bool Session::isSchemaChange(const QString &sql)
{
    const QStringView head = QStringView(sql).trimmed();
    return head.startsWith(u"create", Qt::CaseInsensitive) || head.startsWith(u"alter", Qt::CaseInsensitive)
           || head.startsWith(u"drop", Qt::CaseInsensitive);
}

automation::Error Session::error(SQLSMALLINT handleType, SQLHANDLE handle, const QString &source) const
{
    return Diagnostics::error(handleType, handle, source, m_secret);
}

QString Session::scrub(const QString &text) const
{
    return Diagnostics::scrub(text, m_secret);
}

} // namespace ado

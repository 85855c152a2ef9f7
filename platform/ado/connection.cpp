#include "platform/ado/connection.h"

#include "platform/ado/adoerror.h"
#include "platform/ado/adolog.h"
#include "platform/ado/connectionstring.h"
#include "platform/ado/jetdialect.h"
#include "platform/ado/odbcini.h"
#include "platform/ado/recordset.h"
#include "platform/ado/session.h"
#include "platform/ado/statement.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>
#include <sqlext.h>

#include <optional>

namespace ado {

using automation::Variant;
// The class, not the member function of the same name.
using ConnectionText = ConnectionString;

namespace {

const QString kSource = QStringLiteral("ado.Connection");

// The SQLite busy timeout: a second program's connection waits this long
// for a lock instead of failing at once.
const QString kSQLiteTimeoutMs = QStringLiteral("5000");

// The SQLite driver waits its whole timeout at the first step of a
// statement that finds the database locked, then prepares the statement
// anew and waits the whole timeout once more: a write against a held lock
// waited twice the time asked for. The driver is given half, so that a
// timeout says how long a write waits. A statement that meets the lock
// while it is prepared (another program's commit, which holds it for a
// moment only) waits that half once.
QString driverTimeout(const QString &waitMs)
{
    bool ok = false;
    const qint64 wait = waitMs.toLongLong(&ok);
    if (!ok || wait <= 0)
        return waitMs;
    return QString::number((wait + 1) / 2);
}

// Whether an SQLite connection creates a missing database file. Only the
// set-up makes the database (asking for it with NoCreat=0): any other
// program that opened a data source whose file was gone made an empty one,
// which then passed for a database without the suite's tables.
bool createsDatabase(const ConnectionText &odbc)
{
    const QString value = odbc.value(QStringLiteral("NoCreat")).trimmed();
    return value == QLatin1String("0") || value.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0
           || value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
           || value.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0;
}

// The SQLite extension that gives NOCASE full Unicode case folding; it is
// built beside this library.
QString nocaseExtension()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&nocaseExtension), &info) || !info.dli_fname)
        return QString();
    const QString path = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath()
                         + QStringLiteral("/libtarvelnocase.so");
    if (QFileInfo::exists(path))
        return path;
    qCWarning(adoLog).noquote() << "The SQLite extension" << path
                                << "is missing: NOCASE compares only ASCII letters without regard to case.";
    return QString();
}

Engine engineOfDriver(const QString &driver)
{
    if (driver.contains(QLatin1String("sqlite"), Qt::CaseInsensitive))
        return Engine::SQLite;
    if (driver.contains(QLatin1String("psql"), Qt::CaseInsensitive)
        || driver.contains(QLatin1String("postgres"), Qt::CaseInsensitive))
        return Engine::PostgreSQL;
    return Engine::Unknown;
}

bool isKey(const QString &key, std::initializer_list<const char *> names)
{
    for (const char *n : names) {
        if (key.compare(QLatin1StringView(n), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A connection string as given, sorted by what becomes of each part: the
// data source and the login are the layer's to place, every other
// attribute goes to the driver.
struct GivenSettings
{
    QString dsn;
    QString uid;
    QString pwd;
    ConnectionText attributes;
};

// The ODBC attributes nested in "Extended Properties".
void readExtendedProperties(const QString &text, GivenSettings &given)
{
    const ConnectionText nested = ConnectionText::parse(text);
    for (const auto &p : nested.pairs()) {
        if (isKey(p.first, {"DSN"}))
            given.dsn = p.second;
        else if (isKey(p.first, {"UID"}))
            given.uid = p.second;
        else if (isKey(p.first, {"PWD"}))
            given.pwd = p.second;
        else
            given.attributes.set(p.first, p.second);
    }
}

// A user id and password given apart take the place of those in the string.
GivenSettings readGiven(const QString &connectionString, const QString &user, const QString &password)
{
    GivenSettings given;
    const ConnectionText parsed = ConnectionText::parse(connectionString);
    for (const auto &p : parsed.pairs()) {
        const QString &key = p.first;
        if (isKey(key, {"Provider", "Persist Security Info", "Mode", "Prompt"}))
            continue; // the provider's own settings, nothing for the driver
        if (isKey(key, {"Data Source", "DSN"}))
            given.dsn = p.second;
        else if (isKey(key, {"User ID", "User Id", "UID", "User"}))
            given.uid = p.second;
        else if (isKey(key, {"Password", "PWD"}))
            given.pwd = p.second;
        else if (isKey(key, {"Initial Catalog"}))
            given.attributes.set(QStringLiteral("DATABASE"), p.second);
        else if (isKey(key, {"Extended Properties"}))
            readExtendedProperties(p.second, given);
        else
            given.attributes.set(key, p.second);
    }
    if (!user.isEmpty())
        given.uid = user;
    if (!password.isEmpty())
        given.pwd = password;
    return given;
}

// Where the driver's string starts from. A data source entry is resolved
// here into its driver and attributes (the driver manager would serve a
// stale copy of a changed entry), less those the string gives itself. An
// entry that cannot be found is left to the driver manager, which reports it.
struct ResolvedEntry
{
    ConnectionText attributes; // the entry's DRIVER and attributes, or the DSN for the driver manager
    QString driver;
    bool hasLogin = false; // the entry holds a user and a password of its own
};

ResolvedEntry resolveEntry(const GivenSettings &given)
{
    ResolvedEntry resolved;
    resolved.driver = given.attributes.value(QStringLiteral("DRIVER"));
    if (given.dsn.isEmpty() || !resolved.driver.isEmpty())
        return resolved;
    const auto entry = OdbcIni::dataSource(given.dsn);
    if (entry) {
        for (const auto &a : *entry) {
            if (isKey(a.first, {"Driver"}))
                resolved.driver = a.second;
        }
    }
    if (resolved.driver.isEmpty()) {
        qCInfo(adoLog).noquote() << "No data source entry" << given.dsn << "with a driver in" << OdbcIni::userFile()
                                 << "or" << OdbcIni::systemFile() << "- left to the driver manager.";
        resolved.attributes.set(QStringLiteral("DSN"), given.dsn);
        return resolved;
    }
    resolved.attributes.set(QStringLiteral("DRIVER"), resolved.driver);
    bool hasUser = false;
    bool hasPassword = false;
    for (const auto &a : *entry) {
        if (isKey(a.first, {"Driver", "Description", "DSN"}) || given.attributes.contains(a.first))
            continue;
        if (isKey(a.first, {"Username", "UID", "User"}))
            hasUser = !a.second.isEmpty();
        if (isKey(a.first, {"Password", "PWD"}))
            hasPassword = !a.second.isEmpty();
        resolved.attributes.set(a.first, a.second);
    }
    resolved.hasLogin = hasUser && hasPassword;
    return resolved;
}

// The settings the layer relies on from each engine's driver, where the
// string and the entry leave them open.
void addEngineDefaults(ConnectionText &odbc, Engine engine)
{
    const auto setDefault = [&odbc](const QString &key, const QString &value) {
        if (!odbc.contains(key))
            odbc.set(key, value);
    };
    if (engine == Engine::SQLite) {
        setDefault(QStringLiteral("Timeout"), kSQLiteTimeoutMs);
        odbc.set(QStringLiteral("Timeout"), driverTimeout(odbc.value(QStringLiteral("Timeout"))));
        setDefault(QStringLiteral("NoCreat"), QStringLiteral("1"));
        // The driver reads a query's rows when it runs it and keeps the
        // statement prepared for the next run; stepping through them as they
        // are fetched instead ends with the statement dropped, so that every
        // run of a kept statement would be prepared anew. The layer reads
        // every row at Open either way, and the read lock ends sooner. A text
        // run for the first time costs the same either way (the setting is
        // the connection's, not a statement's).
        setDefault(QStringLiteral("StepAPI"), QStringLiteral("0"));
        // Foreign keys are enforced only when asked for, per connection.
        setDefault(QStringLiteral("FKSupport"), QStringLiteral("1"));
        if (!odbc.contains(QStringLiteral("LoadExt"))) {
            const QString extension = nocaseExtension();
            if (!extension.isEmpty())
                odbc.set(QStringLiteral("LoadExt"), extension);
        }
    } else if (engine == Engine::PostgreSQL) {
        // Native booleans as SQL_BIT rather than as text.
        setDefault(QStringLiteral("BoolsAsChar"), QStringLiteral("0"));
    }
}

// A password belongs to a user: with no user id given, an entry that holds
// a whole login (user and password) applies as it is, and an entry that
// names only its user (the suite's own role) gets the password given.
// SQLite has no logins.
void addLogin(ConnectionText &odbc, const GivenSettings &given, bool entryHasLogin, Engine engine)
{
    if (!given.uid.isEmpty()) {
        odbc.set(QStringLiteral("UID"), given.uid);
        odbc.set(QStringLiteral("PWD"), given.pwd);
    } else if (!entryHasLogin && !given.pwd.isEmpty() && engine != Engine::SQLite) {
        odbc.set(QStringLiteral("PWD"), given.pwd);
    }
}

// The driver's own word for a missing file is "connect failed".
void requireDatabaseFile(const ConnectionText &odbc)
{
    const QString file = odbc.value(QStringLiteral("Database"));
    if (file.isEmpty() || file == QLatin1String(":memory:") || createsDatabase(odbc) || QFileInfo::exists(file))
        return;
    throw automation::Error(automation::Error::Failed, kSource,
                            QStringLiteral("The database file %1 does not exist. Opening a data source never "
                                           "makes its database; the suite's set-up does (tarvel-setup datasource).")
                                .arg(file));
}

// Statements are committed one by one unless a transaction is open.
void setAutocommit(Session &session, bool on)
{
    const auto value = on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF;
    if (!SQL_SUCCEEDED(SQLSetConnectAttr(session.handle(), SQL_ATTR_AUTOCOMMIT,
                                         reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(value)), SQL_IS_UINTEGER)))
        throw session.error(SQL_HANDLE_DBC, session.handle(), kSource);
}

// Ends the open transaction; the connection commits statement by statement
// again even when the end failed.
void endTransaction(Session &session, SQLSMALLINT completion)
{
    const bool ended = SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, session.handle(), completion));
    std::optional<automation::Error> failure;
    if (!ended)
        failure = session.error(SQL_HANDLE_DBC, session.handle(), kSource);
    setAutocommit(session, true);
    if (failure)
        throw *failure;
}

} // namespace

Connection::Connection() = default;

Connection::~Connection() = default;

ConnectionPtr Connection::create()
{
    return ConnectionPtr(new Connection());
}

QString Connection::ConnectionString() const
{
    return m_text;
}

void Connection::setConnectionString(const QString &text)
{
    if (State() != adStateClosed)
        throw AdoError::objectOpen(kSource);
    m_fullText = text;
    // Kept as given unless a password must come out of it.
    const ConnectionText parsed = ConnectionText::parse(text);
    const QString cleaned = parsed.withoutSecrets().toText();
    m_text = cleaned == parsed.toText() ? text : cleaned;
}

ObjectState Connection::State() const
{
    return m_session && m_session->isOpen() ? adStateOpen : adStateClosed;
}

Connection::OdbcTarget Connection::odbcString(const QString &connectionString, const QString &user,
                                              const QString &password)
{
    const GivenSettings given = readGiven(connectionString, user, password);
    const ResolvedEntry entry = resolveEntry(given);
    // Attributes in the string win over the entry's.
    ConnectionText odbc = entry.attributes;
    for (const auto &p : given.attributes.pairs())
        odbc.set(p.first, p.second);
    const Engine engine = engineOfDriver(entry.driver);
    addEngineDefaults(odbc, engine);
    addLogin(odbc, given, entry.hasLogin, engine);
    return {odbc.toOdbc(), engine, given.pwd};
}

void Connection::Open(const QString &connectionString, const QString &user, const QString &password, int)
{
    if (State() != adStateClosed)
        throw AdoError::objectOpen(kSource);
    if (!connectionString.isEmpty())
        setConnectionString(connectionString);
    const OdbcTarget target = odbcString(m_fullText, user, password);
    if (target.engine == Engine::SQLite)
        requireDatabaseFile(ConnectionText::parse(target.text));
    auto session = std::make_shared<Session>();
    session->connect(target.text, target.engine, target.password, kSource);
    m_session = std::move(session);
}

void Connection::Close()
{
    if (State() == adStateClosed)
        throw AdoError::objectClosed(kSource);
    m_session->disconnect();
}

int Connection::BeginTrans()
{
    setAutocommit(*openSession(kSource), false);
    return 1;
}

void Connection::CommitTrans()
{
    endTransaction(*openSession(kSource), SQL_COMMIT);
}

void Connection::RollbackTrans()
{
    const std::shared_ptr<Session> session = openSession(kSource);
    // What was learnt of the schema may have been undone with the schema changes.
    session->forgetSchema();
    endTransaction(*session, SQL_ROLLBACK);
}

std::shared_ptr<Session> Connection::openSession(const QString &source) const
{
    if (!m_session || !m_session->isOpen())
        throw AdoError::connectionInvalid(source);
    return m_session;
}

QString Connection::Provider() const
{
    return QStringLiteral("MSDASQL.1");
}

Engine Connection::engine() const
{
    return m_session ? m_session->engine() : Engine::Unknown;
}

RecordsetPtr Connection::Execute(const QString &sql, const QList<Variant> &params)
{
    const std::shared_ptr<Session> session = openSession(kSource);
    if (Session::isSchemaChange(sql))
        session->forgetSchema();
    RecordsetPtr recordset = Recordset::create();
    recordset->execute(sql, shared_from_this(), params);
    return recordset;
}

bool Connection::tableExists(const QString &table) const
{
    return openSession(kSource)->catalog().find(table) != nullptr;
}

bool Connection::columnExists(const QString &table, const QString &column) const
{
    const auto info = openSession(kSource)->catalog().find(table);
    return info && info->columnIndex(column) >= 0;
}

QString Connection::quoteIdentifier(const QString &table, const QString &column) const
{
    const auto info = openSession(kSource)->catalog().find(table);
    if (!info)
        throw AdoError::arguments(kSource, QStringLiteral("There is no table named \"%1\".").arg(table));
    if (column.isEmpty())
        return TableCatalog::quote(info->name);
    const int index = info->columnIndex(column);
    if (index < 0)
        throw AdoError::arguments(kSource, QStringLiteral("The table \"%1\" has no column named \"%2\".")
                                               .arg(info->name, column));
    return TableCatalog::quote(info->columns[index].name);
}

} // namespace ado

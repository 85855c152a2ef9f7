#include "platform/ado/connection.h"

#include "platform/ado/adoerror.h"
#include "platform/ado/connectionstring.h"
#include "platform/ado/jetdialect.h"
#include "platform/ado/odbcini.h"
#include "platform/ado/recordset.h"
#include "platform/ado/session.h"
#include "platform/ado/statement.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace ado {

using automation::Variant;
// The class, not the member function of the same name.
using ConnectionText = ConnectionString;

namespace {

const QString kSource = QStringLiteral("ado.Connection");

// The SQLite busy timeout: a second program's connection waits this long
// for a lock instead of failing at once.
const QString kSQLiteTimeoutMs = QStringLiteral("5000");

// The SQLite extension that gives NOCASE full Unicode case folding; it is
// built beside this library.
QString nocaseExtension()
{
    Dl_info info {};
    if (!dladdr(reinterpret_cast<void *>(&nocaseExtension), &info) || !info.dli_fname)
        return QString();
    const QString path = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath()
                         + QStringLiteral("/libtarvelnocase.so");
    return QFileInfo::exists(path) ? path : QString();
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

bool isSchemaChange(const QString &sql)
{
    const QString head = sql.trimmed().left(8).toLower();
    return head.startsWith(QLatin1String("create")) || head.startsWith(QLatin1String("alter"))
           || head.startsWith(QLatin1String("drop"));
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

QString Connection::odbcString(const QString &connectionString, const QString &user, const QString &password,
                               Engine *engineOut)
{
    const ConnectionText given = ConnectionText::parse(connectionString);
    ConnectionText odbc;
    QString dsn;
    QString uid;
    QString pwd;
    for (const auto &p : given.pairs()) {
        const QString &key = p.first;
        if (isKey(key, {"Provider", "Persist Security Info", "Mode", "Prompt"}))
            continue; // the provider's own settings, nothing for the driver
        if (isKey(key, {"Data Source", "DSN"})) {
            dsn = p.second;
        } else if (isKey(key, {"User ID", "User Id", "UID", "User"})) {
            uid = p.second;
        } else if (isKey(key, {"Password", "PWD"})) {
            pwd = p.second;
        } else if (isKey(key, {"Initial Catalog"})) {
            odbc.set(QStringLiteral("DATABASE"), p.second);
        } else if (isKey(key, {"Extended Properties"})) {
            const ConnectionText nested = ConnectionText::parse(p.second);
            for (const auto &inner : nested.pairs()) {
                if (isKey(inner.first, {"DSN"}))
                    dsn = inner.second;
                else if (isKey(inner.first, {"UID"}))
                    uid = inner.second;
                else if (isKey(inner.first, {"PWD"}))
                    pwd = inner.second;
                else
                    odbc.set(inner.first, inner.second);
            }
        } else {
            odbc.set(key, p.second);
        }
    }
    if (!user.isEmpty())
        uid = user;
    if (!password.isEmpty())
        pwd = password;

    // A data source entry is resolved here into its driver and attributes
    // (the driver manager would serve a stale copy of a changed entry);
    // attributes in the string win over the entry's. An entry that cannot
    // be found is left to the driver manager, which reports it.
    ConnectionText result;
    bool entryHasUser = false;
    bool entryHasPassword = false;
    QString driver = odbc.value(QStringLiteral("DRIVER"));
    if (!dsn.isEmpty() && driver.isEmpty()) {
        const auto entry = OdbcIni::dataSource(dsn);
        if (entry) {
            for (const auto &a : *entry) {
                if (isKey(a.first, {"Driver"}))
                    driver = a.second;
            }
        }
        if (driver.isEmpty()) {
            result.set(QStringLiteral("DSN"), dsn);
        } else {
            result.set(QStringLiteral("DRIVER"), driver);
            for (const auto &a : *entry) {
                if (isKey(a.first, {"Driver", "Description", "DSN"}) || odbc.contains(a.first))
                    continue;
                if (isKey(a.first, {"Username", "UID", "User"}))
                    entryHasUser = !a.second.isEmpty();
                if (isKey(a.first, {"Password", "PWD"}))
                    entryHasPassword = !a.second.isEmpty();
                result.set(a.first, a.second);
            }
        }
    }
    for (const auto &p : odbc.pairs())
        result.set(p.first, p.second);

    const Engine engine = engineOfDriver(driver);
    if (engine == Engine::SQLite) {
        if (!result.contains(QStringLiteral("Timeout")))
            result.set(QStringLiteral("Timeout"), kSQLiteTimeoutMs);
        // Rows are stepped through as they are fetched, instead of the
        // whole result being copied into the driver first.
        if (!result.contains(QStringLiteral("StepAPI")))
            result.set(QStringLiteral("StepAPI"), QStringLiteral("1"));
        // Foreign keys are enforced only when asked for, per connection.
        if (!result.contains(QStringLiteral("FKSupport")))
            result.set(QStringLiteral("FKSupport"), QStringLiteral("1"));
        if (!result.contains(QStringLiteral("LoadExt"))) {
            const QString extension = nocaseExtension();
            if (!extension.isEmpty())
                result.set(QStringLiteral("LoadExt"), extension);
        }
    } else if (engine == Engine::PostgreSQL) {
        // Native booleans as SQL_BIT rather than as text.
        if (!result.contains(QStringLiteral("BoolsAsChar")))
            result.set(QStringLiteral("BoolsAsChar"), QStringLiteral("0"));
    }

    // A password belongs to a user: with no user id given, an entry that
    // holds a whole login (user and password) applies as it is, and an entry
    // that names only its user (the suite's own role) gets the password given.
    if (!uid.isEmpty()) {
        result.set(QStringLiteral("UID"), uid);
        result.set(QStringLiteral("PWD"), pwd);
    } else if (!(entryHasUser && entryHasPassword) && !pwd.isEmpty() && engine != Engine::SQLite) {
        result.set(QStringLiteral("PWD"), pwd);
    }
    if (engineOut)
        *engineOut = engine;
    return result.toOdbc();
}

void Connection::Open(const QString &connectionString, const QString &user, const QString &password, int)
{
    if (State() != adStateClosed)
        throw AdoError::objectOpen(kSource);
    if (!connectionString.isEmpty())
        setConnectionString(connectionString);
    QString secret = password;
    if (secret.isEmpty()) {
        const ConnectionText parsed = ConnectionText::parse(m_fullText);
        secret = parsed.value(QStringLiteral("Password"));
        if (secret.isEmpty())
            secret = parsed.value(QStringLiteral("PWD"));
        if (secret.isEmpty())
            secret = ConnectionText::parse(parsed.value(QStringLiteral("Extended Properties"))).value(QStringLiteral("PWD"));
    }
    Engine engine = Engine::Unknown;
    const QString odbc = odbcString(m_fullText, user, password, &engine);
    auto session = std::make_shared<Session>();
    session->connect(odbc, engine, secret, kSource);
    m_session = std::move(session);
}

void Connection::Close()
{
    if (State() == adStateClosed)
        throw AdoError::objectClosed(kSource);
    m_session->disconnect();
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
    if (isSchemaChange(sql))
        session->catalog().clear();
    RecordsetPtr recordset = Recordset::create();
    recordset->execute(sql, shared_from_this(), params);
    return recordset;
}

bool Connection::tableExists(const QString &table)
{
    return openSession(kSource)->catalog().find(table) != nullptr;
}

bool Connection::columnExists(const QString &table, const QString &column)
{
    const auto info = openSession(kSource)->catalog().find(table);
    return info && info->columnIndex(column) >= 0;
}

QString Connection::quoteIdentifier(const QString &table, const QString &column)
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

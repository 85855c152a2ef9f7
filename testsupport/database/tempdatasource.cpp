#include "testsupport/database/tempdatasource.h"
#include "testsupport/core/missing.h"

#include "platform/ado/connectionstring.h"
#include "platform/ado/odbcini.h"
#include "platform/ado/recordset.h"
#include "platform/automation/error.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <dlfcn.h>
#include <unistd.h>

namespace testsupport {

namespace {

const char kIniVariable[] = "ODBCINI";
const QString kSQLiteDriver = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so");
const QString kPostgreSQLDriver = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so");

QString env(const char *name, const char *fallback = "")
{
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? QString::fromLatin1(fallback) : v;
}

// The driver manager unloads a driver after a failed connect. Held loaded
// for the test process, the driver's own allocations stay attributable to
// it, so that leak reports inside the driver meet their suppressions.
void holdDriverLoaded(const QString &driver)
{
    dlopen(QFile::encodeName(driver).constData(), RTLD_NOW | RTLD_NODELETE);
}

} // namespace

QString TempDataSource::engineName(ado::Engine engine)
{
    switch (engine) {
    case ado::Engine::SQLite:
        return QStringLiteral("SQLite");
    case ado::Engine::PostgreSQL:
        return QStringLiteral("PostgreSQL");
    case ado::Engine::Unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

TempDataSource::TempDataSource(ado::Engine engine, const QString &name)
    : m_engine(engine), m_name(name), m_hadPreviousIni(qEnvironmentVariableIsSet(kIniVariable)),
      m_previousIni(qgetenv(kIniVariable))
{
    // Our own odbc.ini before anything reads one.
    qputenv(kIniVariable, QFile::encodeName(iniPath()));
    QFile ini(iniPath());
    if (ini.open(QIODevice::WriteOnly))
        ini.close();

    if (engine == ado::Engine::SQLite) {
        if (!QFile::exists(kSQLiteDriver)) {
            m_reason = QStringLiteral("the SQLite3 ODBC driver %1 is not installed").arg(kSQLiteDriver);
            return;
        }
        holdDriverLoaded(kSQLiteDriver);
        m_databasePath = m_dir.filePath(QStringLiteral("%1.db").arg(name));
        // Opening a data source never makes its database: an empty file is
        // an empty SQLite database.
        QFile database(m_databasePath);
        if (!database.open(QIODevice::WriteOnly)) {
            m_reason = QStringLiteral("the database file %1 cannot be made: %2")
                           .arg(m_databasePath, database.errorString());
            return;
        }
        database.close();
        writeEntry(false);
        m_available = true;
        return;
    }
    if (engine != ado::Engine::PostgreSQL) {
        m_reason = QStringLiteral("no such engine");
        return;
    }
    if (qEnvironmentVariable("TARVEL_PG_HOST").isEmpty()) {
        m_reason = QStringLiteral("no PostgreSQL server: TARVEL_PG_HOST is not set (scripts/tarvel test starts one)");
        return;
    }
    holdDriverLoaded(kPostgreSQLDriver);
    m_schema = QStringLiteral("tarvel_t%1_%2")
                   .arg(::getpid())
                   .arg(QRandomGenerator::global()->generate() & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    try {
        auto admin = ado::Connection::create();
        admin->Open(adminConnectionString());
        admin->Execute(QStringLiteral("CREATE SCHEMA ") + m_schema);
        admin->Close();
    } catch (const automation::Error &e) {
        m_reason = QStringLiteral("the PostgreSQL server named by TARVEL_PG_* cannot be used: %1").arg(e.description());
        m_schema.clear();
        return;
    }
    writeEntry(false);
    m_available = true;
}

TempDataSource::~TempDataSource()
{
    if (!m_schema.isEmpty()) {
        try {
            auto admin = ado::Connection::create();
            admin->Open(adminConnectionString());
            admin->Execute(QStringLiteral("DROP SCHEMA ") + m_schema + QStringLiteral(" CASCADE"));
            admin->Close();
        } catch (const automation::Error &e) {
            qWarning("TempDataSource: schema %s not dropped: %s", qPrintable(m_schema), qPrintable(e.description()));
        }
    }
    if (m_hadPreviousIni)
        qputenv(kIniVariable, m_previousIni);
    else
        qunsetenv(kIniVariable);
}

QString TempDataSource::adminConnectionString() const
{
    ado::ConnectionString s;
    s.set(QStringLiteral("Driver"), kPostgreSQLDriver);
    s.set(QStringLiteral("Servername"), env("TARVEL_PG_HOST"));
    s.set(QStringLiteral("Port"), env("TARVEL_PG_PORT", "5432"));
    s.set(QStringLiteral("Database"), env("TARVEL_PG_DATABASE"));
    s.set(QStringLiteral("UID"), env("TARVEL_PG_USER"));
    s.set(QStringLiteral("PWD"), env("TARVEL_PG_PASSWORD"));
    return s.toOdbc();
}

void TempDataSource::writeEntry(bool broken)
{
    ado::OdbcIni::Attributes attributes;
    if (m_engine == ado::Engine::SQLite) {
        attributes << qMakePair(QStringLiteral("Driver"), kSQLiteDriver);
        // A database in a folder that does not exist cannot be opened or made.
        attributes << qMakePair(QStringLiteral("Database"),
                                broken ? m_dir.filePath(QStringLiteral("missing/%1.db").arg(m_name)) : m_databasePath);
    } else {
        attributes << qMakePair(QStringLiteral("Driver"), kPostgreSQLDriver);
        attributes << qMakePair(QStringLiteral("Servername"), env("TARVEL_PG_HOST"));
        attributes << qMakePair(QStringLiteral("Port"), env("TARVEL_PG_PORT", "5432"));
        attributes << qMakePair(QStringLiteral("Database"),
                                broken ? QStringLiteral("tarvel_missing_database") : env("TARVEL_PG_DATABASE"));
        attributes << qMakePair(QStringLiteral("Username"), env("TARVEL_PG_USER"));
        attributes << qMakePair(QStringLiteral("Password"), env("TARVEL_PG_PASSWORD"));
        attributes << qMakePair(QStringLiteral("ConnSettings"), QStringLiteral("SET search_path TO ") + m_schema);
    }
    ado::OdbcIni::writeDataSource(m_name, attributes, iniPath());
}

QString TempDataSource::connectionString() const
{
    return QStringLiteral("Data Source=") + m_name;
}

ado::ConnectionPtr TempDataSource::open() const
{
    auto connection = ado::Connection::create();
    connection->Open(connectionString());
    return connection;
}

void TempDataSource::execute(const QStringList &statements) const
{
    auto connection = open();
    for (const QString &sql : statements)
        connection->Execute(sql);
    connection->Close();
}

void TempDataSource::breakEntry()
{
    writeEntry(true);
}

void TempDataSource::removeEntry()
{
    ado::OdbcIni::removeDataSource(m_name, iniPath());
}

void TempDataSource::restoreEntry()
{
    writeEntry(false);
}

std::unique_ptr<TempDataSource> EngineTest::makeSource(ado::Engine engine)
{
    return std::make_unique<TempDataSource>(engine);
}

void EngineTest::SetUp()
{
    m_source = makeSource(GetParam());
    if (!m_source->isAvailable())
        TARVEL_MISSING(qPrintable(TempDataSource::engineName(GetParam()))
                       << " is not available: " << qPrintable(m_source->unavailableReason()));
}

void EngineTest::TearDown()
{
    if (m_connection && m_connection->State() != ado::adStateClosed)
        m_connection->Close();
    m_connection.reset();
    m_source.reset();
}

ado::ConnectionPtr EngineTest::connection()
{
    if (!m_connection)
        m_connection = m_source->open();
    return m_connection;
}

void EngineTest::execute(const QStringList &statements)
{
    for (const QString &sql : statements)
        connection()->Execute(sql);
}

std::string engineTestName(const ::testing::TestParamInfo<ado::Engine> &info)
{
    return TempDataSource::engineName(info.param).toStdString();
}

} // namespace testsupport

#include "database/datasource/datasource.h"

#include "database/datasource/databasepassword.h"
#include "database/datasource/sampledata.h"
#include "database/datasource/scramverifier.h"
#include "database/schema/schema.h"
#include "database/schema/schemainstaller.h"
#include "platform/ado/connection.h"
#include "platform/ado/connectionstring.h"
#include "platform/ado/diagnostics.h"
#include "platform/ado/field.h"
#include "platform/ado/odbcini.h"
#include "platform/ado/recordset.h"
#include "platform/automation/error.h"
#include "platform/registry/error.h"
#include "platform/registry/ownfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace database {

const QString DataSource::Name = QStringLiteral("qelm");
const QString DataSource::SQLiteDriver = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so");
const QString DataSource::PostgresDriver = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so");

namespace {

using automation::Variant;
using Attributes = ado::OdbcIni::Attributes;

const QString source = QStringLiteral("tarvel-setup");
const QString description = QStringLiteral("Tarvel suite database");

[[noreturn]] void fail(const QString &message)
{
    throw automation::Error(automation::Error::Failed, source, message);
}

// Runs a step; a failure comes out with what was being done in front.
template <typename F>
auto step(const QString &what, F &&f, const QString &secret = QString()) -> decltype(f())
{
    try {
        return f();
    } catch (const automation::Error &e) {
        fail(QStringLiteral("%1: %2").arg(what, ado::Diagnostics::scrub(e.description().trimmed(), secret)));
    }
}

ado::ConnectionPtr openConnection(const ado::ConnectionString &attributes, const QString &user, const QString &password)
{
    ado::ConnectionPtr connection = ado::Connection::create();
    connection->Open(attributes.toOdbc(), user, password);
    return connection;
}

QString entryValue(const Attributes &entry, const char *key)
{
    for (const auto &[k, v] : entry) {
        if (k.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return v;
    }
    return QString();
}

QString odbcUserFile()
{
    const QString user = QFileInfo(ado::OdbcIni::userFile()).absoluteFilePath();
    if (user == QFileInfo(ado::OdbcIni::systemFile()).absoluteFilePath())
        fail(QStringLiteral("ODBCINI names the system's ODBC configuration %1; the data source belongs "
                            "in your own file (unset ODBCINI to use ~/.odbc.ini)")
                 .arg(user));
    return user;
}

// Writes the entry unless the file holds exactly that entry already.
QString writeEntry(const Attributes &entry)
{
    const QString file = odbcUserFile();
    if (QFileInfo(file).isDir())
        fail(QStringLiteral("%1 is a folder; the ODBC configuration file cannot be written there").arg(file));
    if (ado::OdbcIni::readSection(file, DataSource::Name) == entry)
        return QStringLiteral("The data source entry %1 in %2 is in place.").arg(DataSource::Name, file);
    step(QStringLiteral("writing the data source entry"),
         [&] { ado::OdbcIni::writeDataSource(DataSource::Name, entry, file); });
    return QStringLiteral("Wrote the data source entry %1 in %2.").arg(DataSource::Name, file);
}

// Names that go into PostgreSQL statements as identifiers.
void checkName(const QString &what, const QString &name)
{
    static const QRegularExpression allowed(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
    if (!allowed.match(name).hasMatch())
        fail(QStringLiteral("the %1 name \"%2\" is not allowed: use lower-case letters, digits and "
                            "underscores, starting with a letter")
                 .arg(what, name));
}

ado::ConnectionString postgresAttributes(const DataSource::PostgresServer &server, const QString &database)
{
    ado::ConnectionString a;
    a.set(QStringLiteral("Driver"), DataSource::PostgresDriver);
    a.set(QStringLiteral("Servername"), server.host);
    a.set(QStringLiteral("Port"), QString::number(server.port));
    a.set(QStringLiteral("Database"), database);
    return a;
}

// A statement with identifiers and literals quoted by the server itself
// (format's %I and %L), so no name or password can change what it does.
QString serverFormatted(ado::Connection &admin, const QString &pattern, const QList<Variant> &values)
{
    QStringList markers;
    for (qsizetype i = 0; i < values.size(); ++i)
        markers << QStringLiteral("CAST(? AS text)");
    const auto rs =
        admin.Execute(QStringLiteral("SELECT format('%1', %2)").arg(pattern, markers.join(QStringLiteral(", "))),
                      values);
    return rs->Fields(0).Value().toString();
}

using Report = DataSource::Report;

void setUpPostgres(const DataSource::PostgresServer &server, const Report &report, Attributes *entry,
                   ado::ConnectionPtr *suiteConnection)
{
    checkName(QStringLiteral("role"), server.role);
    checkName(QStringLiteral("database"), server.database);
    if (server.host.isEmpty())
        fail(QStringLiteral("the PostgreSQL server needs a host name"));
    const QString password = databasePassword();
    const QString where = QStringLiteral("%1 port %2").arg(server.host).arg(server.port);

    const ado::ConnectionPtr admin =
        step(QStringLiteral("connecting to the PostgreSQL server %1 as %2").arg(where, server.adminUser), [&] {
            return openConnection(postgresAttributes(server, server.adminDatabase), server.adminUser,
                                  server.adminPassword);
        });

    const bool roleExists = !step(QStringLiteral("looking up the role %1").arg(server.role), [&] {
        return admin->Execute(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = ?"), {server.role})->Eof();
    });
    if (roleExists) {
        report(QStringLiteral("The role %1 is in place.").arg(server.role));
    } else {
        step(
            QStringLiteral("creating the role %1").arg(server.role),
            [&] {
                const QString verifier = scramVerifier(server, password);
                admin->Execute(serverFormatted(*admin, QStringLiteral("CREATE ROLE %I LOGIN PASSWORD %L"),
                                               {server.role, verifier}));
            },
            password);
        report(QStringLiteral("Created the role %1 with the database password.").arg(server.role));
    }

    const auto owner = step(QStringLiteral("looking up the database %1").arg(server.database), [&] {
        const auto rs = admin->Execute(QStringLiteral(
                                           "SELECT pg_get_userbyid(datdba) FROM pg_database WHERE datname = ?"),
                                       {server.database});
        return rs->Eof() ? std::optional<QString>() : std::optional<QString>(rs->Fields(0).Value().toString());
    });
    if (!owner) {
        step(QStringLiteral("creating the database %1").arg(server.database), [&] {
            admin->Execute(
                serverFormatted(*admin, QStringLiteral("CREATE DATABASE %I OWNER %I"), {server.database, server.role}));
        });
        report(QStringLiteral("Created the database %1 on %2, owned by %3.").arg(server.database, where, server.role));
    } else if (*owner != server.role) {
        fail(QStringLiteral("the database %1 on %2 belongs to %3, not to the role %4; choose another "
                            "--database, or give it to the role (ALTER DATABASE %1 OWNER TO %4)")
                 .arg(server.database, where, *owner, server.role));
    } else {
        report(QStringLiteral("The database %1 on %2 is in place.").arg(server.database, where));
    }
    admin->Close();

    *suiteConnection = step(
        QStringLiteral("logging in to the database %1 as %2 with the database password")
            .arg(server.database, server.role),
        [&] { return openConnection(postgresAttributes(server, server.database), server.role, password); }, password);

    *entry = {{QStringLiteral("Description"), description},  {QStringLiteral("Driver"), DataSource::PostgresDriver},
              {QStringLiteral("Servername"), server.host},   {QStringLiteral("Port"), QString::number(server.port)},
              {QStringLiteral("Database"), server.database}, {QStringLiteral("Username"), server.role}};
}

// The database holds contacts and staff appraisals: it is made here, 0600
// whatever the umask, with folders of 0700, before the driver opens it (the
// driver would make it 0644, and SQLite gives its journal the database
// file's mode). An empty file is an empty SQLite database. False when a file
// (or a link) is there already.
bool createDatabaseFile(const QString &file)
{
    const QString what = QStringLiteral("Cannot make the database file");
    try {
        registry::makeFolders(QFileInfo(file).absolutePath(), file, what);
    } catch (const registry::Error &e) {
        fail(e.message());
    }
    const QByteArray name = QFile::encodeName(file);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST)
        return false;
    // A umask that took the owner's write right would leave a file the
    // driver cannot write.
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
            ::unlink(name.constData());
        }
        fail(QStringLiteral("%1 %2: %3").arg(what, file, QString::fromLocal8Bit(::strerror(error))));
    }
    ::close(fd);
    return true;
}

void setUpSQLite(const QString &givenFile, const Report &report, Attributes *entry, ado::ConnectionPtr *connection)
{
    const QString file = QFileInfo(givenFile.isEmpty() ? DataSource::defaultDatabaseFile() : givenFile)
                             .absoluteFilePath();
    const QFileInfo info(file);
    if (info.isDir())
        fail(QStringLiteral("%1 is a folder; the database file cannot be made there").arg(file));
    const bool created = createDatabaseFile(file);

    ado::ConnectionString attributes;
    attributes.set(QStringLiteral("Driver"), DataSource::SQLiteDriver);
    attributes.set(QStringLiteral("Database"), file);
    *connection = step(QStringLiteral("opening the database file %1").arg(file),
                       [&] { return openConnection(attributes, QString(), QString()); });
    *entry = {{QStringLiteral("Description"), description},
              {QStringLiteral("Driver"), DataSource::SQLiteDriver},
              {QStringLiteral("Database"), file}};
    report(created ? QStringLiteral("Created the database file %1.").arg(file)
                   : QStringLiteral("The database file %1 is in place.").arg(file));
}

QString insertSample(ado::Connection &connection)
{
    for (const QString &table : SampleData::tables()) {
        if (SchemaInstaller::rowCount(connection, table) > 0)
            return QStringLiteral("Sample data left out: the data source holds data already.");
    }
    const Engine engine = connection.engine();
    for (const SampleData::Row &row : SampleData::rows()) {
        QStringList columns;
        QStringList markers;
        for (const QString &c : row.columns) {
            columns << Schema::identifier(c, engine);
            markers << QStringLiteral("?");
        }
        connection.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(Schema::identifier(row.table, engine), columns.join(QStringLiteral(", ")),
                                    markers.join(QStringLiteral(", "))),
                           row.values);
    }
    return QStringLiteral("Added the sample data: two products with folder trees, templates and documents, "
                          "glossary terms, cross references, appraisal templates, contacts and a task.");
}

// Where an entry's data lies: the file, or the database on its server.
QString locationOf(const Attributes &entry, Engine engine)
{
    const auto value = [&](const char *key) { return entryValue(entry, key); };
    return engine == Engine::PostgreSQL
               ? QStringLiteral("database %1 on %2 port %3 as %4")
                     .arg(value("Database"), value("Servername"), value("Port"), value("Username"))
               : value("Database");
}

void installSchema(ado::Connection &connection, const QString &location, bool sample, const Report &report)
{
    const SchemaInstaller::Result result = step(QStringLiteral("setting up the schema in %1").arg(location),
                                                [&] { return SchemaInstaller::apply(connection); });
    const bool upgraded = result.versionBefore && *result.versionBefore < Schema::Version;
    if (upgraded)
        report(QStringLiteral("Upgraded the schema from version %1 to version %2.")
                   .arg(*result.versionBefore)
                   .arg(Schema::Version));
    if (result.tablesCreated > 0)
        report(QStringLiteral("Created %1 tables (schema version %2).").arg(result.tablesCreated).arg(Schema::Version));
    else if (!upgraded)
        report(QStringLiteral("The schema (version %1) is in place.").arg(Schema::Version));
    if (result.typeRowsAdded > 0)
        report(QStringLiteral("Added %1 master-list rows.").arg(result.typeRowsAdded));
    else
        report(QStringLiteral("The master lists are in place."));
    if (sample)
        report(step(QStringLiteral("adding the sample data"), [&] { return insertSample(connection); }));
}

} // namespace

QString DataSource::defaultDatabaseFile()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir(base).filePath(QStringLiteral("tarvel/qelm.db"));
}

void DataSource::setUp(const Options &options, const Report &report)
{
    odbcUserFile(); // refuse the system's file before anything is made
    Attributes entry;
    ado::ConnectionPtr connection;
    if (options.postgres)
        setUpPostgres(*options.postgres, report, &entry, &connection);
    else
        setUpSQLite(options.databaseFile, report, &entry, &connection);
    installSchema(*connection, locationOf(entry, connection->engine()), options.sample, report);
    connection->Close();
    report(writeEntry(entry));

    // The services open the data source by its name with no user id and the
    // database password, the entry naming the user: so does the check.
    step(QStringLiteral("opening the data source %1").arg(Name), [&] {
        ado::ConnectionPtr check = ado::Connection::create();
        check->Open(QStringLiteral("Data Source=") + Name, QString(), databasePassword());
        check->Close();
    });
    report(QStringLiteral("The data source %1 opens.").arg(Name));
}

DataSource::Contents DataSource::contents()
{
    const QString file = ado::OdbcIni::userFile();
    const auto entry = ado::OdbcIni::dataSource(Name);
    if (!entry)
        fail(QStringLiteral("there is no data source %1 in %2; make it with: tarvel-setup datasource").arg(Name, file));

    ado::ConnectionPtr connection = ado::Connection::create();
    step(QStringLiteral("opening the data source %1").arg(Name),
         [&] { connection->Open(QStringLiteral("Data Source=") + Name, QString(), databasePassword()); });

    Contents contents;
    contents.engine = connection->engine();
    contents.location = locationOf(*entry, contents.engine);
    step(QStringLiteral("reading the data source %1").arg(Name), [&] {
        contents.schemaVersion = SchemaInstaller::installedVersion(*connection);
        for (const TableDef &t : Schema::tables()) {
            TableRows rows{t.name, std::nullopt};
            if (connection->tableExists(t.name))
                rows.rows = SchemaInstaller::rowCount(*connection, t.name);
            contents.tables.push_back(rows);
        }
    });
    connection->Close();
    return contents;
}

} // namespace database

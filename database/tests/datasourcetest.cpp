#include "database/datasource/datasource.h"
#include "database/datasource/sampledata.h"
#include "database/schema/schema.h"
#include "database/schema/seed.h"
#include "platform/ado/ado.h"
#include "platform/ado/connectionstring.h"
#include "platform/ado/odbcini.h"
#include "platform/automation/error.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfreader.h"
#include "testsupport/core/qtprinters.h"

#include "tabledump.h"
#include "testsupport/core/filemodes.h"
#include "testsupport/core/missing.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/database/setupenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

namespace {

using database::DataSource;
using testsupport::SetupEnvironment;

DataSource::Options options(bool sample, const std::optional<DataSource::PostgresServer> &server = std::nullopt)
{
    DataSource::Options o;
    o.sample = sample;
    o.postgres = server;
    return o;
}

QStringList setUp(const DataSource::Options &options = {})
{
    QStringList lines;
    DataSource::setUp(options, [&](const QString &line) { lines << line; });
    return lines;
}

ado::ConnectionPtr openQelm(const QString &user = QString(), const QString &password = QString())
{
    auto c = ado::Connection::create();
    c->Open(QStringLiteral("Data Source=qelm"), user, password);
    return c;
}

QString errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const automation::Error &e) {
        return e.description();
    }
    ADD_FAILURE() << "no error";
    return QString();
}

TEST(DataSourceTest, MakesTheSQLiteDataSourceInTheUsersFolders)
{
    SetupEnvironment env;
    const QStringList lines = setUp();
    EXPECT_EQ(lines.first(), QStringLiteral("Created the database file %1.").arg(env.databaseFile()));
    EXPECT_TRUE(QFileInfo(env.databaseFile()).isFile());

    const ado::OdbcIni::Attributes expected{{"Description", "Tarvel suite database"},
                                            {"Driver", "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so"},
                                            {"Database", env.databaseFile()}};
    EXPECT_EQ(ado::OdbcIni::readSection(env.iniFile(), "qelm"), expected);

    const auto c = openQelm();
    EXPECT_EQ(c->Execute("SELECT count(*) FROM Type")->Fields(0).Value().toInt32(),
              int(database::Seed::typeRows().size()));
    // Nothing goes into the settings: the first-run program makes them.
    EXPECT_FALSE(QFileInfo::exists(env.registryFile()));
}

TEST(DataSourceTest, ASecondRunChangesNothing)
{
    SetupEnvironment env;
    setUp(options(true));
    const QByteArray ini = env.iniBytes();
    const QDateTime iniTime = QFileInfo(env.iniFile()).lastModified();
    const QStringList before = dumpTables(openQelm());

    const QStringList lines = setUp(options(true));
    EXPECT_EQ(lines, QStringList({QStringLiteral("The database file %1 is in place.").arg(env.databaseFile()),
                                  "The schema (version 1) is in place.", "The master lists are in place.",
                                  "Sample data left out: the data source holds data already.",
                                  QStringLiteral("The data source entry qelm in %1 is in place.").arg(env.iniFile()),
                                  "The data source qelm opens."}));
    EXPECT_EQ(env.iniBytes(), ini);
    EXPECT_EQ(QFileInfo(env.iniFile()).lastModified(), iniTime);
    EXPECT_EQ(dumpTables(openQelm()), before);
}

TEST(DataSourceTest, SampleDataGoesOnlyIntoEmptyTables)
{
    SetupEnvironment env;
    setUp();
    openQelm()->Execute("INSERT INTO Party (Id, Type, Name, CreatedBy, LastUpdatedBy) VALUES (7, 2, 'Mine', 0, 0)");
    EXPECT_TRUE(setUp(options(true)).contains("Sample data left out: the data source holds data already."));
    const auto c = openQelm();
    EXPECT_EQ(c->Execute("SELECT count(*) FROM Product")->Fields(0).Value().toInt32(), 0);
    EXPECT_EQ(c->Execute("SELECT count(*) FROM Party")->Fields(0).Value().toInt32(), 1);
}

TEST(DataSourceTest, SampleDataShowsTheSuiteAtWork)
{
    SetupEnvironment env;
    setUp(options(true));
    const auto c = openQelm();
    const auto count = [&](const QString &sql) { return c->Execute(sql)->Fields(0).Value().toInt32(); };
    EXPECT_EQ(count("SELECT count(*) FROM Product"), 2);
    // Each product's tree has two levels, with document, appraisal and task
    // folders at the top and below.
    for (int product = 1; product <= 2; ++product) {
        SCOPED_TRACE(product);
        const QString level = QStringLiteral("SELECT count(DISTINCT Type) FROM Folder WHERE Product = %1 AND %2");
        for (const char *where : {"Parent = 0", "Parent IN (SELECT Id FROM Folder WHERE Parent = 0)"})
            EXPECT_GE(c->Execute(level.arg(product).arg(where))->Fields(0).Value().toInt32(), 3) << where;
        EXPECT_EQ(c->Execute(QStringLiteral("SELECT count(*) FROM Folder f WHERE Product = %1 AND Parent <> 0 AND "
                                            "Parent NOT IN (SELECT Id FROM Folder WHERE Parent = 0)")
                                 .arg(product))
                      ->Fields(0)
                      .Value()
                      .toInt32(),
                  0);
    }
    EXPECT_EQ(count("SELECT count(*) FROM Document d WHERE Type = 1 AND Parent NOT IN (SELECT Id FROM Folder WHERE "
                    "Type = 1)"),
              0);
    EXPECT_EQ(count("SELECT count(*) FROM Document d WHERE Type = 0 AND Parent NOT IN (SELECT Id FROM Document WHERE "
                    "Type = 1)"),
              0);
    EXPECT_GE(count("SELECT count(*) FROM Document WHERE Type = 0"), 3);
    EXPECT_GE(count("SELECT count(*) FROM Glossary"), 1);
    EXPECT_GE(count("SELECT count(*) FROM DocGlossary"), 1);
    EXPECT_GE(count("SELECT count(*) FROM DocXRef"), 1);
    EXPECT_GE(count("SELECT count(*) FROM Appraisal WHERE Type = 1 AND Parent IN (SELECT Id FROM Folder WHERE "
                    "Type = 2)"),
              2);
    EXPECT_EQ(count("SELECT count(DISTINCT Type) FROM Party WHERE Status <> 3"), 3);
    EXPECT_EQ(count("SELECT count(*) FROM Task"), 1);
    // Every master list the contact editor offers in a drop-down has entries
    // (phone, address and communication path types, nationalities, credit
    // terms, skill groups, licences, pay frequencies, genders, job titles),
    // and every kind a sample number, address or e-mail address names is one
    // of them: a kind no entry names shows as an empty drop-down.
    for (const auto &[table, group] : {std::pair{"Phone", 1000}, {"Address", 1018}, {"CommPath", 1021}})
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM %1 WHERE Type NOT IN (SELECT Id FROM Type WHERE Grp = %2 "
                                       "AND Id <> Grp)")
                            .arg(QString::fromLatin1(table))
                            .arg(group)),
                  0)
            << table;
    for (const int group : {1000, 1003, 1004, 1012, 1013, 1018, 1021, 1024, 1029, 1034})
        EXPECT_GE(c->Execute(QStringLiteral("SELECT count(*) FROM Type WHERE Grp = %1").arg(group))
                      ->Fields(0)
                      .Value()
                      .toInt32(),
                  2)
            << group;
    // The navigator shows every kind of node: in the first product a
    // top-level folder of every type with a sub-folder of its type; and the
    // employee's two appraisals (the navigator's and the appraisal editor's).
    EXPECT_EQ(count("SELECT count(DISTINCT Type) FROM Folder WHERE Product = 1 AND Parent = 0"), 7);
    EXPECT_EQ(count("SELECT count(DISTINCT f.Type) FROM Folder f WHERE Product = 1 AND Parent = 0 AND EXISTS "
                    "(SELECT 1 FROM Folder s WHERE s.Parent = f.Id AND s.Type = f.Type)"),
              7);
    EXPECT_EQ(count("SELECT count(*) FROM Appraisal WHERE Type = 0 AND PartyId IN (SELECT Id FROM Party WHERE Type = "
                    "3)"),
              2);

    // Every template and document is a word-processor document whose form
    // fields are the bookmarks of its fields, showing their values.
    const auto documents = c->Execute("SELECT Id, Type, Content FROM Document ORDER BY Id");
    for (; !documents->Eof(); documents->MoveNext()) {
        const qint32 id = documents->Fields("Id").Value().toInt32();
        SCOPED_TRACE(id);
        word::RtfReader reader;
        const auto doc = reader.read(documents->Fields("Content").Value().toBytes());
        ASSERT_NE(doc, nullptr) << reader.errorString().toStdString();
        const auto fields = c->Execute(
            QStringLiteral("SELECT Bookmark, Prompt, Value, IsMultiLine FROM Field WHERE DocumentId = %1").arg(id));
        int fieldCount = 0;
        int formFieldCount = 0;
        for (; !fields->Eof(); fields->MoveNext(), ++fieldCount) {
            // The field's own bookmark and those of its copies, joined by "#".
            for (const QString &bookmark : fields->Fields("Bookmark").Value().toString().split(u'#')) {
                ++formFieldCount;
                const int formField = doc->formFieldByName(bookmark);
                ASSERT_GE(formField, 0) << bookmark.toStdString();
                EXPECT_TRUE(doc->bookmark(bookmark).has_value());
                QString value = fields->Fields("Value").Value().toString();
                QString shown = doc->fieldResult(formField);
                // A value of several lines shows a paragraph per line.
                if (fields->Fields("IsMultiLine").Value().toBool()) {
                    value.replace(QStringLiteral("\r\n"), QStringLiteral(","));
                    shown.remove(u'\r');
                }
                // A template's empty field shows its prompt.
                EXPECT_EQ(shown, value.isEmpty() ? fields->Fields("Prompt").Value().toString() : value);
            }
        }
        EXPECT_GE(fieldCount, 2);
        EXPECT_EQ(int(doc->formFields().size()), formFieldCount);
    }
    // A cross reference points at a bookmark of its document.
    const auto references = c->Execute("SELECT r.Bookmark, d.Content FROM XRef r, Document d WHERE d.Id = r.Document");
    int referenceCount = 0;
    for (; !references->Eof(); references->MoveNext(), ++referenceCount) {
        const auto doc = word::RtfReader().read(references->Fields("Content").Value().toBytes());
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(doc->bookmark(references->Fields("Bookmark").Value().toString()).has_value());
    }
    EXPECT_GE(referenceCount, 1);
}

TEST(DataSourceTest, AFolderWhereTheDatabaseFileShouldBeIsRefused)
{
    SetupEnvironment env;
    ASSERT_TRUE(QDir().mkpath(env.databaseFile()));
    const QString message = errorOf([] { setUp(); });
    EXPECT_TRUE(message.contains(env.databaseFile())) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(env.iniFile()));
}

TEST(DataSourceTest, AFolderWhereTheOdbcFileShouldBeIsRefusedAndLosesNothing)
{
    SetupEnvironment env;
    ASSERT_TRUE(QDir().mkpath(env.iniFile()));
    const QString message = errorOf([] { setUp(options(true)); });
    EXPECT_TRUE(message.contains(env.iniFile())) << message.toStdString();
    EXPECT_TRUE(QFileInfo(env.iniFile()).isDir());

    // Once the folder is gone, the next run completes what the first began.
    ASSERT_TRUE(QDir(env.iniFile()).removeRecursively());
    setUp(options(true));
    EXPECT_EQ(openQelm()->Execute("SELECT count(*) FROM Product")->Fields(0).Value().toInt32(), 2);
}

TEST(DataSourceTest, NotAnSQLiteFileIsAClearErrorAndStaysAsItWas)
{
    SetupEnvironment env;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(env.databaseFile()).absolutePath()));
    QFile f(env.databaseFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("these are someone's notes, not a database\n");
    f.close();
    const QString message = errorOf([] { setUp(); });
    EXPECT_TRUE(message.startsWith("setting up the schema")) << message.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "these are someone's notes, not a database\n");
}

TEST(DataSourceTest, NeverTheSystemsOdbcFile)
{
    SetupEnvironment env;
    testsupport::ScopedEnv system("ODBCINI", QStringLiteral("/etc/odbc.ini"));
    const QString message = errorOf([] { setUp(); });
    EXPECT_TRUE(message.contains("/etc/odbc.ini")) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(env.databaseFile()));
}

// The database holds contacts and staff appraisals, the entry names the
// driver every program loads: folders made are 0700 at every level, the
// files 0600, whatever the umask.
TEST(DataSourceTest, MadeFoldersAndFilesAreTheUsersOnlyWhateverTheUmask)
{
    for (const mode_t mask : {mode_t(0000), mode_t(0022)}) {
        SCOPED_TRACE(mask);
        SetupEnvironment env;
        const testsupport::ScopedUmask umask(mask);
        setUp(options(true));
        EXPECT_EQ(testsupport::modeOf(env.folder() + "/data"), 0700u);
        EXPECT_EQ(testsupport::modeOf(env.folder() + "/data/tarvel"), 0700u);
        EXPECT_EQ(testsupport::modeOf(env.databaseFile()), 0600u);
        EXPECT_EQ(testsupport::modeOf(env.iniFile()), 0600u);
    }
}

// Only the set-up makes the database: a program that opens the data source
// after its file was lost gets an error naming the file, not an empty
// database passing for the suite's.
TEST(DataSourceTest, AMissingDatabaseIsAnErrorNamingItAndIsNotMadeAgain)
{
    SetupEnvironment env;
    setUp();
    ASSERT_TRUE(QFile::remove(env.databaseFile()));
    for (const auto &open :
         std::initializer_list<std::function<void()>>{[] { DataSource::contents(); }, [] { openQelm(); }}) {
        const QString message = errorOf(open);
        EXPECT_TRUE(message.contains(env.databaseFile())) << message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(env.databaseFile()));
    }
    EXPECT_EQ(setUp().first(), QStringLiteral("Created the database file %1.").arg(env.databaseFile()));
}

// A set-up that fails partway (a full disk, say; here an index stands where
// the last table goes) leaves no table of the schema and no entry, and says
// which file it was setting up.
TEST(DataSourceTest, AFailedSchemaLeavesNothingHalfMadeAndNamesTheFile)
{
    SetupEnvironment env;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(env.databaseFile()).absolutePath()));
    const QString last = database::Schema::tables().back().name;
    {
        ado::ConnectionString s;
        s.set("Driver", DataSource::SQLiteDriver);
        s.set("Database", env.databaseFile());
        s.set("NoCreat", "0");
        auto c = ado::Connection::create();
        c->Open(s.toOdbc());
        c->Execute("CREATE TABLE Planted (Id INTEGER)");
        c->Execute(QStringLiteral("CREATE INDEX %1 ON Planted (Id)").arg(last));
    }
    const QString message = errorOf([] { setUp(); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("setting up the schema in %1").arg(env.databaseFile())))
        << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(env.iniFile()));

    ado::ConnectionString s;
    s.set("Driver", DataSource::SQLiteDriver);
    s.set("Database", env.databaseFile());
    auto c = ado::Connection::create();
    c->Open(s.toOdbc());
    for (const database::TableDef &t : database::Schema::tables())
        EXPECT_FALSE(c->tableExists(t.name)) << t.name.toStdString();
}

TEST(DataSourceTest, ContentsListsEveryTableWithItsRows)
{
    SetupEnvironment env;
    setUp(options(true));
    openQelm()->Execute("DROP TABLE Goal");
    const DataSource::Contents contents = DataSource::contents();
    EXPECT_EQ(contents.engine, ado::Engine::SQLite);
    EXPECT_EQ(contents.location, env.databaseFile());
    EXPECT_EQ(contents.schemaVersion, 1);
    ASSERT_EQ(contents.tables.size(), database::Schema::tables().size());
    // The master lists hold the seed and the sample's entries.
    const auto sampleTypes = std::count_if(database::SampleData::rows().begin(), database::SampleData::rows().end(),
                                           [](const database::SampleData::Row &r) { return r.table == "Type"; });
    for (const auto &t : contents.tables) {
        if (t.table == "Goal")
            EXPECT_FALSE(t.rows.has_value());
        else if (t.table == "Type")
            EXPECT_EQ(t.rows, qint64(database::Seed::typeRows().size() + sampleTypes));
        else if (t.table == "Folder")
            EXPECT_EQ(t.rows, std::count_if(database::SampleData::rows().begin(), database::SampleData::rows().end(),
                                            [](const auto &row) { return row.table == "Folder"; }));
        else
            EXPECT_TRUE(t.rows.has_value()) << t.table.toStdString();
    }
}

TEST(DataSourceTest, ContentsWithoutADataSourceSaysHowToMakeIt)
{
    SetupEnvironment env;
    const QString message = errorOf([] { DataSource::contents(); });
    EXPECT_TRUE(message.contains("tarvel-setup datasource")) << message.toStdString();
}

// The shared-server set-up, on the server the environment names
// (TARVEL_PG_HOST ...): its user acts as the administrator.
class PostgresDataSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("TARVEL_PG_HOST").isEmpty())
            TARVEL_MISSING("no PostgreSQL server: TARVEL_PG_HOST is not set (scripts/tarvel test starts one)");
        m_server.host = qEnvironmentVariable("TARVEL_PG_HOST");
        m_server.port = qEnvironmentVariable("TARVEL_PG_PORT", "5432").toInt();
        m_server.adminUser = qEnvironmentVariable("TARVEL_PG_USER");
        m_server.adminPassword = qEnvironmentVariable("TARVEL_PG_PASSWORD");
        m_server.adminDatabase = qEnvironmentVariable("TARVEL_PG_DATABASE");
        m_server.role = m_server.adminUser;
        m_server.database = unique("tarvel_setup");
        m_env = std::make_unique<SetupEnvironment>();
    }

    void TearDown() override
    {
        if (!m_env)
            return;
        try {
            const auto admin = adminConnection();
            admin->Execute(QStringLiteral("DROP DATABASE IF EXISTS ") + m_server.database);
            for (const QString &role : m_dropRoles)
                admin->Execute(QStringLiteral("DROP ROLE IF EXISTS ") + role);
        } catch (const automation::Error &e) {
            ADD_FAILURE() << "clean-up: " << e.what();
        }
        m_env.reset();
    }

    static QString unique(const char *prefix)
    {
        return QStringLiteral("%1_%2_%3")
            .arg(QLatin1String(prefix))
            .arg(::getpid())
            .arg(QRandomGenerator::global()->generate() & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    }

    ado::ConnectionPtr adminConnection() const
    {
        ado::ConnectionString s;
        s.set("Driver", DataSource::PostgresDriver);
        s.set("Servername", m_server.host);
        s.set("Port", QString::number(m_server.port));
        s.set("Database", m_server.adminDatabase);
        auto c = ado::Connection::create();
        c->Open(s.toOdbc(), m_server.adminUser, m_server.adminPassword);
        return c;
    }

    void setDatabasePassword(const QString &password)
    {
        m_env->registry().writeValue(registry::Hive::LocalMachine, "Software\\TarvelV2\\Database", "Password", password);
    }

    DataSource::PostgresServer m_server;
    std::unique_ptr<SetupEnvironment> m_env;
    QStringList m_dropRoles;
};

TEST_F(PostgresDataSourceTest, MakesTheDatabaseTwiceWithoutChange)
{
    // The suite's role is the administrator's own here, so its password is
    // the database password.
    setDatabasePassword(m_server.adminPassword);
    const QStringList first = setUp(options(true, m_server));
    EXPECT_TRUE(first.contains(QStringLiteral("Created the database %1 on %2 port %3, owned by %4.")
                                   .arg(m_server.database, m_server.host)
                                   .arg(m_server.port)
                                   .arg(m_server.role)))
        << first.join('\n').toStdString();

    const ado::OdbcIni::Attributes expected{{"Description", "Tarvel suite database"},
                                            {"Driver", "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so"},
                                            {"Servername", m_server.host},
                                            {"Port", QString::number(m_server.port)},
                                            {"Database", m_server.database},
                                            {"Username", m_server.role}};
    // The role's name, never its password.
    EXPECT_EQ(ado::OdbcIni::readSection(m_env->iniFile(), "qelm"), expected);

    const QByteArray ini = m_env->iniBytes();
    const QStringList before = dumpTables(openQelm(m_server.role, m_server.adminPassword));
    const QStringList second = setUp(options(true, m_server));
    EXPECT_TRUE(second.contains(QStringLiteral("The database %1 on %2 port %3 is in place.")
                                    .arg(m_server.database, m_server.host)
                                    .arg(m_server.port)))
        << second.join('\n').toStdString();
    EXPECT_TRUE(second.contains("The schema (version 1) is in place."));
    EXPECT_EQ(m_env->iniBytes(), ini);
    EXPECT_EQ(dumpTables(openQelm(m_server.role, m_server.adminPassword)), before);

    const DataSource::Contents contents = DataSource::contents();
    EXPECT_EQ(contents.engine, ado::Engine::PostgreSQL);
    EXPECT_TRUE(contents.location.contains(m_server.database));
}

TEST_F(PostgresDataSourceTest, CreatesTheSuitesRoleWithTheDatabasePassword)
{
    const auto admin = adminConnection();
    const auto super = admin->Execute("SELECT rolsuper FROM pg_roles WHERE rolname = current_user");
    if (super->Eof() || !super->Fields(0).Value().toBool())
        TARVEL_MISSING("the server's test user may not create roles and give them databases");
    admin->Close();
    m_server.role = unique("tarvel_role");
    m_dropRoles << m_server.role;
    setDatabasePassword("pw'with\"quotes;");

    QStringList lines;
    {
        // A server that would keep a clear-text password as an MD5 hash: the
        // role's secret comes out SCRAM only when the set-up sent a verifier
        // of its own, and the clear text never went in a statement the
        // server may log.
        testsupport::ScopedEnv md5("PGOPTIONS", QStringLiteral("-c password_encryption=md5"));
        lines = setUp(options(false, m_server));
    }
    const auto secret = adminConnection()->Execute("SELECT rolpassword FROM pg_authid WHERE rolname = ?",
                                                   {m_server.role});
    ASSERT_FALSE(secret->Eof());
    EXPECT_TRUE(secret->Fields(0).Value().toString().startsWith("SCRAM-SHA-256$4096:"))
        << secret->Fields(0).Value().toString().left(14).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Created the role %1 with the database password.").arg(m_server.role)));
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains("pw'with")) << line.toStdString();
    EXPECT_FALSE(m_env->iniBytes().contains("pw'with"));
    openQelm(m_server.role, "pw'with\"quotes;")->Close();
    EXPECT_TRUE(setUp(options(false, m_server)).contains(QStringLiteral("The role %1 is in place.").arg(m_server.role)));
}

TEST_F(PostgresDataSourceTest, ADatabaseOfAnotherOwnerIsRefused)
{
    setDatabasePassword(m_server.adminPassword);
    m_server.database = "postgres";
    const QString message = errorOf([&] { setUp(options(false, m_server)); });
    EXPECT_TRUE(message.contains("belongs to")) << message.toStdString();
    m_server.database = unique("tarvel_setup"); // nothing of ours to drop
}

TEST_F(PostgresDataSourceTest, NamesThatAreNotPlainIdentifiersAreRefused)
{
    for (const char *name : {"Robert'); DROP TABLE x;--", "Upper", "1abc", ""}) {
        DataSource::PostgresServer server = m_server;
        server.role = QString::fromLatin1(name);
        const QString message = errorOf([&] { setUp(options(false, server)); });
        EXPECT_TRUE(message.contains("not allowed")) << name << ": " << message.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(m_env->iniFile()));
}

} // namespace

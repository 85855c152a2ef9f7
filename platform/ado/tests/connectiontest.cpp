#include "testhelpers.h"

#include "testsupport/database/tempdatasource.h"

#include "platform/ado/odbcini.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

using automation::Variant;

namespace {

class ConnectionTest : public testsupport::EngineTest
{};

TEST_P(ConnectionTest, OpensTheDataSourceNamedInTheString)
{
    auto c = ado::Connection::create();
    EXPECT_EQ(c->State(), ado::adStateClosed);
    EXPECT_TRUE(c->ConnectionString().isEmpty());
    c->setConnectionString(QStringLiteral("Data Source=qelm"));
    c->Open(QString(), QString(), QStringLiteral("k4t7w22"), -1);
    EXPECT_EQ(c->State(), ado::adStateOpen);
    EXPECT_EQ(c->ConnectionString(), QStringLiteral("Data Source=qelm"));
    EXPECT_EQ(c->Provider(), QStringLiteral("MSDASQL.1"));
    EXPECT_EQ(c->engine(), engine());
    auto rs = c->Execute(QStringLiteral("SELECT 1 + 1 AS Two"));
    ASSERT_EQ(rs->State(), ado::adStateOpen);
    EXPECT_EQ(value(rs, QStringLiteral("Two")), Variant(qint32(2)));
    c->Close();
    EXPECT_EQ(c->State(), ado::adStateClosed);
}

TEST_P(ConnectionTest, OpenWithAStringSetsTheProperty)
{
    auto c = ado::Connection::create();
    c->Open(source().connectionString());
    EXPECT_EQ(c->ConnectionString(), source().connectionString());
    EXPECT_EQ(c->State(), ado::adStateOpen);
}

TEST_P(ConnectionTest, PasswordNeverAppearsInTheConnectionString)
{
    auto c = ado::Connection::create();
    c->setConnectionString(QStringLiteral("Data Source=qelm;Password=s3cr3t-pw;Persist Security Info=False"));
    EXPECT_FALSE(c->ConnectionString().contains(QLatin1String("s3cr3t-pw")));
    EXPECT_TRUE(c->ConnectionString().contains(QLatin1String("Data Source=qelm")));
    c->setConnectionString(QStringLiteral("Provider=MSDASQL;Extended Properties=\"DSN=qelm;PWD=s3cr3t-pw\""));
    EXPECT_FALSE(c->ConnectionString().contains(QLatin1String("s3cr3t-pw")));
}

TEST_P(ConnectionTest, ExecuteReturnsAClosedRowSetForStatementsWithoutRows)
{
    auto c = connection();
    auto rs = c->Execute(QStringLiteral("CREATE TABLE Thing (Id INTEGER NOT NULL PRIMARY KEY, Title VARCHAR(50))"));
    EXPECT_EQ(rs->State(), ado::adStateClosed);
    rs = c->Execute(QStringLiteral("INSERT INTO Thing (Id, Title) VALUES (1, 'one')"));
    EXPECT_EQ(rs->State(), ado::adStateClosed);
    rs = c->Execute(QStringLiteral("Select count(*) AS NumberOfThings From Thing"));
    ASSERT_EQ(rs->State(), ado::adStateOpen);
    EXPECT_EQ(value(rs, QStringLiteral("NumberOfThings")), Variant(qint32(1)));
}

TEST_P(ConnectionTest, DriverErrorsCarryMessageAndState)
{
    const automation::Error e = expectError([&] { connection()->Execute(QStringLiteral("SELECT * FROM NoSuchTable")); });
    EXPECT_EQ(e.number(), automation::Error::Failed);
    EXPECT_TRUE(e.description().contains(QLatin1String("nosuchtable"), Qt::CaseInsensitive)) << e.what();
    EXPECT_TRUE(e.description().contains(QLatin1Char('('))) << e.what();
    // The connection stays usable.
    EXPECT_EQ(value(connection()->Execute(QStringLiteral("SELECT 2 AS N")), QStringLiteral("N")), Variant(qint32(2)));
}

// Neither the error nor the layer's log lines (enabled here) show the password.
TEST_P(ConnectionTest, BrokenOrMissingDataSourceFailsToOpenAndLeavesItClosed)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "broken entry" : "missing entry");
        if (round == 0)
            source().breakEntry();
        else
            source().removeEntry();
        const AdoLogCapture log;
        auto c = ado::Connection::create();
        c->setConnectionString(QStringLiteral("Data Source=qelm"));
        const automation::Error e = expectError([&] { c->Open(QString(), QString(), QStringLiteral("k4t7w22")); });
        EXPECT_EQ(e.number(), automation::Error::Failed);
        EXPECT_FALSE(e.description().isEmpty());
        EXPECT_FALSE(e.description().contains(QLatin1String("k4t7w22")));
        EXPECT_EQ(c->State(), ado::adStateClosed);
        EXPECT_EQ(c->ConnectionString(), QStringLiteral("Data Source=qelm"));
        if (round == 1) { // the entry left to the driver manager is logged
            EXPECT_FALSE(log.lines().isEmpty());
        }
        for (const QString &line : log.lines())
            EXPECT_FALSE(line.contains(QLatin1String("k4t7w22"))) << line;
    }
    // Back in place: the next Open works, in the same process.
    source().restoreEntry();
    auto c = ado::Connection::create();
    c->Open(QStringLiteral("Data Source=qelm"));
    EXPECT_EQ(c->State(), ado::adStateOpen);
}

TEST_P(ConnectionTest, WrongUserFailsWithoutShowingThePassword)
{
    const AdoLogCapture log;
    auto c = ado::Connection::create();
    const automation::Error e = expectError([&] {
        c->Open(QStringLiteral("Data Source=qelm"), QStringLiteral("tarvel_nosuchuser"), QStringLiteral("pw-XYZ-123"));
        if (engine() == ado::Engine::SQLite)
            throw automation::Error(0, QString(), QStringLiteral("SQLite has no logins"));
    });
    EXPECT_FALSE(e.description().contains(QLatin1String("pw-XYZ-123"))) << e.what();
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains(QLatin1String("pw-XYZ-123"))) << line;
}

TEST_P(ConnectionTest, OperationsOnAClosedConnectionFail)
{
    auto c = ado::Connection::create();
    EXPECT_EQ(expectError([&] { c->Execute(QStringLiteral("SELECT 1")); }).number(), ado::AdoError::ConnectionInvalid);
    EXPECT_EQ(expectError([&] { c->Close(); }).number(), ado::AdoError::ObjectClosed);
    c->Open(source().connectionString());
    EXPECT_EQ(expectError([&] { c->Open(source().connectionString()); }).number(), ado::AdoError::ObjectOpen);
}

TEST_P(ConnectionTest, CatalogueChecksNamesBeforeTheyEnterSql)
{
    execute({QStringLiteral("CREATE TABLE Folder (Id INTEGER NOT NULL PRIMARY KEY, Title VARCHAR(50))")});
    auto c = connection();
    EXPECT_TRUE(c->tableExists(QStringLiteral("Folder")));
    EXPECT_TRUE(c->tableExists(QStringLiteral("FOLDER")));
    EXPECT_FALSE(c->tableExists(QStringLiteral("Folder; DROP TABLE Folder")));
    EXPECT_TRUE(c->columnExists(QStringLiteral("folder"), QStringLiteral("TITLE")));
    EXPECT_FALSE(c->columnExists(QStringLiteral("Folder"), QStringLiteral("Nope")));
    const QString table = c->quoteIdentifier(QStringLiteral("folder"));
    const QString column = c->quoteIdentifier(QStringLiteral("folder"), QStringLiteral("title"));
    auto rs = c->Execute(QStringLiteral("SELECT count(*) AS N FROM ") + table + QStringLiteral(" WHERE ") + column
                         + QStringLiteral(" IS NULL"));
    EXPECT_EQ(value(rs, QStringLiteral("N")), Variant(qint32(0)));
    EXPECT_EQ(expectError([&] { c->quoteIdentifier(QStringLiteral("Fol\"der")); }).number(),
              ado::AdoError::ArgumentsWrong);
    EXPECT_EQ(expectError([&] {
                  c->quoteIdentifier(QStringLiteral("Folder"), QStringLiteral("x\" OR 1=1 --"));
              }).number(),
              ado::AdoError::ArgumentsWrong);
}

TEST_P(ConnectionTest, BoundParametersKeepValuesOutOfTheSqlText)
{
    execute({QStringLiteral("CREATE TABLE Type (Grp INTEGER NOT NULL, Id INTEGER NOT NULL, Title VARCHAR(80), "
                            "PRIMARY KEY (Grp, Id))")});
    auto c = connection();
    const QString hostile = QStringLiteral("O'Brien'); DELETE FROM Type; --");
    c->Execute(QStringLiteral("INSERT INTO Type (Grp, Id, Title) VALUES (?, ?, ?)"),
               {Variant(qint32(1000)), Variant(qint32(1)), Variant(hostile)});
    c->Execute(QStringLiteral("INSERT INTO Type (Grp, Id, Title) VALUES (?, ?, ?)"),
               {Variant(qint32(1000)), Variant(qint32(2)), Variant::null()});
    auto rs = c->Execute(QStringLiteral("Select Id From Type Where Grp = ? And Title = ?"),
                         {Variant(qint32(1000)), Variant(hostile)});
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(value(rs, QStringLiteral("Id")), Variant(qint32(1)));
    rs = c->Execute(QStringLiteral("Select count(*) As N From Type Where Title Is Null"));
    EXPECT_EQ(value(rs, QStringLiteral("N")), Variant(qint32(1)));
}

// What a transaction did is seen by others once committed, and is gone,
// schema changes with it, once rolled back.
TEST_P(ConnectionTest, ATransactionIsCommittedOrRolledBackWhole)
{
    auto c = connection();
    c->Execute(QStringLiteral("CREATE TABLE Kept (Id INTEGER NOT NULL PRIMARY KEY)"));
    const auto count = [&] {
        return value(source().open()->Execute(QStringLiteral("SELECT count(*) AS N FROM Kept")), QStringLiteral("N"));
    };
    EXPECT_EQ(c->BeginTrans(), 1);
    c->Execute(QStringLiteral("INSERT INTO Kept (Id) VALUES (1)"));
    c->CommitTrans();
    EXPECT_EQ(count(), Variant(qint32(1)));

    c->BeginTrans();
    c->Execute(QStringLiteral("INSERT INTO Kept (Id) VALUES (2)"));
    c->Execute(QStringLiteral("CREATE TABLE Undone (Id INTEGER)"));
    EXPECT_TRUE(c->tableExists(QStringLiteral("Undone")));
    c->RollbackTrans();
    EXPECT_FALSE(c->tableExists(QStringLiteral("Undone")));
    EXPECT_EQ(count(), Variant(qint32(1)));

    // Statements are committed one by one again.
    c->Execute(QStringLiteral("INSERT INTO Kept (Id) VALUES (3)"));
    EXPECT_EQ(count(), Variant(qint32(2)));
}

TEST(ConnectionTwoPrograms, SecondConnectionWaitsForTheLockInsteadOfFailing)
{
    testsupport::TempDataSource source(ado::Engine::SQLite);
    source.execute({QStringLiteral("CREATE TABLE Counter (Id INTEGER NOT NULL PRIMARY KEY, N INTEGER)"),
                    QStringLiteral("INSERT INTO Counter VALUES (1, 0)")});
    auto first = source.open();
    auto second = source.open();
    first->Execute(QStringLiteral("BEGIN IMMEDIATE"));
    first->Execute(QStringLiteral("UPDATE Counter SET N = N + 1"));
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        first->Execute(QStringLiteral("COMMIT"));
    });
    // Blocks on the writer's lock, then goes through.
    second->Execute(QStringLiteral("UPDATE Counter SET N = N + 1"));
    release.join();
    auto rs = second->Execute(QStringLiteral("SELECT N FROM Counter"));
    EXPECT_EQ(value(rs, QStringLiteral("N")), Variant(qint32(2)));
}

// A second connection holds a write transaction; the write waits for it as
// long as the timeout says, then fails: not twice as long.
TEST(ConnectionTwoPrograms, AWriteAgainstAHeldLockWaitsTheConfiguredTime)
{
    const struct
    {
        const char *attribute;
        int waitMs;
    } cases[] = {{"", 5000}, {";Timeout=1200", 1200}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.waitMs);
        testsupport::TempDataSource source(ado::Engine::SQLite);
        source.execute({QStringLiteral("CREATE TABLE Counter (Id INTEGER NOT NULL PRIMARY KEY, N INTEGER)"),
                        QStringLiteral("INSERT INTO Counter VALUES (1, 0)")});
        auto holder = source.open();
        holder->Execute(QStringLiteral("BEGIN IMMEDIATE"));
        auto writer = ado::Connection::create();
        writer->Open(source.connectionString() + QLatin1String(c.attribute));
        QElapsedTimer waited;
        waited.start();
        const automation::Error e = expectError([&] { writer->Execute(QStringLiteral("UPDATE Counter SET N = 1")); });
        const qint64 ms = waited.elapsed();
        EXPECT_TRUE(e.description().contains(QLatin1String("locked"))) << e.what();
        EXPECT_GE(ms, c.waitMs * 9 / 10);
        EXPECT_LT(ms, c.waitMs * 3 / 2);
        holder->Execute(QStringLiteral("COMMIT"));
    }
}

// Opening a data source never makes its database: a file that is gone is
// an error naming it, and stays gone; only a string that asks (the set-up's
// NoCreat=0) makes it.
TEST(ConnectionMissingDatabase, IsAnErrorNamingTheFileAndIsNotMade)
{
    testsupport::TempDataSource source(ado::Engine::SQLite);
    ASSERT_TRUE(QFile::remove(source.databasePath()));
    auto c = ado::Connection::create();
    const automation::Error e = expectError([&] { c->Open(source.connectionString()); });
    EXPECT_TRUE(e.description().contains(source.databasePath())) << e.what();
    EXPECT_EQ(c->State(), ado::adStateClosed);
    EXPECT_FALSE(QFileInfo::exists(source.databasePath()));

    c->Open(source.connectionString() + QStringLiteral(";NoCreat=0"));
    EXPECT_TRUE(QFileInfo::exists(source.databasePath()));
}

TARVEL_INSTANTIATE_ENGINES(ConnectionTest);

} // namespace

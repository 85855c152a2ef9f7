#pragma once

#include "platform/ado/connection.h"
#include "platform/ado/enums.h"
#include "testsupport/core/tempdir.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <memory>

namespace testsupport {

// A throw-away database and an ODBC data source entry for it (named qelm
// unless told otherwise), in an odbc.ini file of the test's own: while the
// object lives, ODBCINI names that file, so "Data Source=qelm" reaches the
// fresh database and never a user's or the system's entry.
//
// SQLite: a database file in a temporary folder, the driver named by its
// full path. PostgreSQL: a schema of its own in the server that the
// environment names (TARVEL_PG_HOST, TARVEL_PG_PORT, TARVEL_PG_USER,
// TARVEL_PG_PASSWORD, TARVEL_PG_DATABASE), the entry's search path pointing
// at it; the schema is dropped at the end. Without a server the data source
// is not available and says why. One at a time per process.
class TempDataSource
{
public:
    explicit TempDataSource(ado::Engine engine = ado::Engine::SQLite, const QString &name = QStringLiteral("qelm"));
    ~TempDataSource();

    TempDataSource(const TempDataSource &) = delete;
    TempDataSource &operator=(const TempDataSource &) = delete;

    bool isAvailable() const { return m_available; }
    const QString &unavailableReason() const { return m_reason; }
    ado::Engine engine() const { return m_engine; }
    const QString &name() const { return m_name; }
    // "Data Source=<name>", as the suite connects.
    QString connectionString() const;
    // A new connection, opened on the data source.
    ado::ConnectionPtr open() const;
    // Runs statements on a connection of its own (for set-up: tables, rows).
    void execute(const QStringList &statements) const;

    QString iniPath() const { return m_dir.filePath(QStringLiteral("odbc.ini")); }
    QString databasePath() const { return m_databasePath; } // SQLite
    QString schema() const { return m_schema; }             // PostgreSQL

    // The entry pointing at a database that cannot be reached, removed, or
    // as it was made.
    void breakEntry();
    void removeEntry();
    void restoreEntry();

    // "SQLite" or "PostgreSQL", for test names and messages.
    static QString engineName(ado::Engine engine);

private:
    void writeEntry(bool broken);
    QString adminConnectionString() const;

    ado::Engine m_engine;
    QString m_name;
    TempDir m_dir;
    bool m_available = false;
    QString m_reason;
    QString m_databasePath;
    QString m_schema;
    bool m_hadPreviousIni = false;
    QByteArray m_previousIni;
};

// A fixture that runs its cases once per engine:
//   class MyTest : public testsupport::EngineTest {};
//   TEST_P(MyTest, Works) { auto c = connection(); ... }
//   TARVEL_INSTANTIATE_ENGINES(MyTest);
// A case of an engine that is not available here is skipped with the reason.
class EngineTest : public ::testing::TestWithParam<ado::Engine>
{
protected:
    void SetUp() override;
    void TearDown() override;

    TempDataSource &source() { return *m_source; }
    ado::Engine engine() const { return GetParam(); }
    // The test's connection, opened on first use.
    ado::ConnectionPtr connection();
    // Runs statements through the test's connection.
    void execute(const QStringList &statements);

    // The data source a case runs on; a fixture with more in its data
    // source (the suite's schema) makes its own.
    virtual std::unique_ptr<TempDataSource> makeSource(ado::Engine engine);

private:
    std::unique_ptr<TempDataSource> m_source;
    ado::ConnectionPtr m_connection;
};

std::string engineTestName(const ::testing::TestParamInfo<ado::Engine> &info);

} // namespace testsupport

#define TARVEL_INSTANTIATE_ENGINES(fixture) \
    INSTANTIATE_TEST_SUITE_P(Engines, fixture, ::testing::Values(ado::Engine::SQLite, ado::Engine::PostgreSQL), \
                             ::testsupport::engineTestName)

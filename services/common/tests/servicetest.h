#pragma once

#include "database/datasource/sampledata.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/automation/threadslots.h"
#include "platform/automation/variant.h"
#include "testsupport/automation/quietfailures.h"
#include "testsupport/core/missing.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/tempdir.h"
#include "testsupport/database/schemadatasource.h"
#include "testsupport/registry/tempregistry.h"

#include <QDir>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace service::testing {

// Every service test fails on a failure the service swallowed quietly unless
// the test announces it (testsupport::ExpectQuietFailures): a member that
// returns normally after a failed step is otherwise invisible.
inline const bool quietFailuresWatched = (testsupport::failOnUnexpectedQuietFailures(), true);

// A fixture for a data service's cases on a real database, run once per
// engine: a fresh data source qelm with the suite's schema and seed rows,
// a registry file of the test's own (holding the database password the
// server wants), and a current folder of its own (where Quarry writes its
// error log and Hearth writes nothing). The thread's service state starts
// and ends with the test, so no connection reaches into another test's
// database: every per-thread slot of the thread is emptied, those of the
// service's code linked into the test (quarry_code, hearth_code) and those
// of a server library that creation loaded alike.
class ServiceTest : public testsupport::SchemaEngineTest
{
protected:
    void SetUp() override
    {
        testsupport::SchemaEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (GetParam() == ado::Engine::PostgreSQL)
            m_registry.registry().writeValue(registry::Hive::LocalMachine,
                                             QStringLiteral("Software\\TarvelV2\\Database"), QStringLiteral("Password"),
                                             qEnvironmentVariable("TARVEL_PG_PASSWORD"));
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
        automation::ThreadSlots::clearCurrentThread();
    }

    void TearDown() override
    {
        automation::ThreadSlots::clearCurrentThread();
        if (!m_previousFolder.isEmpty())
            QDir::setCurrent(m_previousFolder);
        testsupport::SchemaEngineTest::TearDown();
    }

    void execute(const QString &sql, const QList<automation::Variant> &params = {})
    {
        connection()->Execute(sql, params);
    }
    // The first column of the first row, or nothing without a row.
    std::optional<automation::Variant> scalar(const QString &sql, const QList<automation::Variant> &params = {})
    {
        const auto rs = connection()->Execute(sql, params);
        if (rs->State() == ado::adStateClosed || rs->Eof())
            return std::nullopt;
        return rs->Fields(0).Value();
    }
    qint64 count(const QString &where)
    {
        return scalar(QStringLiteral("Select count(*) From Type Where ") + where)->toInt32();
    }
    void insertType(qint32 id, qint32 group, const automation::Variant &title,
                    const automation::Variant &code = QString())
    {
        execute(QStringLiteral("Insert Into Type (Id, Grp, Title, Code) Values (?, ?, ?, ?)"), {id, group, title, code});
    }

    using Row = QList<QPair<QString, automation::Variant>>;
    // Inserts one row; the columns left out take their defaults. Table and
    // column names go through the database's catalogue, so a case writes on
    // either engine.
    void insertRow(const QString &table, const Row &row)
    {
        QStringList columns;
        QStringList markers;
        QList<automation::Variant> values;
        for (const auto &[column, value] : row) {
            columns << connection()->quoteIdentifier(table, column);
            markers << QStringLiteral("?");
            values << value;
        }
        execute(QStringLiteral("Insert Into %1 (%2) Values (%3)")
                    .arg(connection()->quoteIdentifier(table), columns.join(u','), markers.join(u',')),
                values);
    }
    // The rows of the suite's sample data as the set-up seeds them: all of
    // them, or those of the tables named.
    void insertSample(const QStringList &tables = {})
    {
        for (const database::SampleData::Row &sample : database::SampleData::rows()) {
            if (!tables.isEmpty() && !tables.contains(sample.table))
                continue;
            Row row;
            for (qsizetype i = 0; i < sample.columns.size(); ++i)
                row.append({sample.columns[i], sample.values.value(i)});
            insertRow(sample.table, row);
        }
    }
    // The registry file of the test, where a server library registers.
    testsupport::TempRegistry &tempRegistry() { return m_registry; }
    // The current folder of the test.
    const testsupport::TempDir &folder() const { return m_folder; }

private:
    testsupport::TempRegistry m_registry;
    testsupport::TempDir m_folder;
    QString m_previousFolder;
};

inline std::string engineName(const ::testing::TestParamInfo<ado::Engine> &info)
{
    return testsupport::engineTestName(info);
}

} // namespace service::testing

#define SERVICE_ON_EVERY_ENGINE(fixture) \
    INSTANTIATE_TEST_SUITE_P(Engines, fixture, ::testing::Values(ado::Engine::SQLite, ado::Engine::PostgreSQL), \
                             ::service::testing::engineName)
#define SERVICE_ON_SQLITE(fixture) \
    INSTANTIATE_TEST_SUITE_P(Engines, fixture, ::testing::Values(ado::Engine::SQLite), ::service::testing::engineName)

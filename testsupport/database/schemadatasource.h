#pragma once

#include "testsupport/database/tempdatasource.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// A throw-away data source (see TempDataSource) that holds the suite's
// schema and seed rows, as the set-up makes them, on either engine. When
// the engine is available but the schema cannot be applied, the
// constructor throws automation::Error, which fails the test.
class SchemaDataSource : public TempDataSource
{
public:
    explicit SchemaDataSource(ado::Engine engine = ado::Engine::SQLite, const QString &name = QStringLiteral("qelm"));
};

// A fixture that runs its cases once per engine on a data source with the
// suite's schema:
//   class MyTest : public testsupport::SchemaEngineTest {};
//   TEST_P(MyTest, Works) { auto c = connection(); ... }
//   TARVEL_INSTANTIATE_ENGINES(MyTest);
// A case of an engine that is not available here is skipped with the reason.
class SchemaEngineTest : public ::testing::TestWithParam<ado::Engine>
{
protected:
    void SetUp() override;
    void TearDown() override;

    SchemaDataSource &source() { return *m_source; }
    ado::Engine engine() const { return GetParam(); }
    // The test's connection, opened on first use.
    ado::ConnectionPtr connection();
    // Runs statements through the test's connection.
    void execute(const QStringList &statements);

private:
    std::unique_ptr<SchemaDataSource> m_source;
    ado::ConnectionPtr m_connection;
};

} // namespace testsupport

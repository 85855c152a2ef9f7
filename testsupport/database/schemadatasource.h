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

    // Adds the sample data a new user sees (database::SampleData), row by
    // row through the driver as the set-up adds it.
    void insertSampleData();
};

// A fixture that runs its cases once per engine on a data source with the
// suite's schema:
//   class MyTest : public testsupport::SchemaEngineTest {};
//   TEST_P(MyTest, Works) { auto c = connection(); ... }
//   TARVEL_INSTANTIATE_ENGINES(MyTest);
// A case of an engine that is not available here is skipped with the reason.
class SchemaEngineTest : public EngineTest
{
protected:
    SchemaDataSource &source() { return static_cast<SchemaDataSource &>(EngineTest::source()); }
    std::unique_ptr<TempDataSource> makeSource(ado::Engine engine) override;
};

} // namespace testsupport

#include "testsupport/database/schemadatasource.h"

#include "database/schema/schemainstaller.h"
#include "platform/ado/connection.h"

namespace testsupport {

SchemaDataSource::SchemaDataSource(ado::Engine engine, const QString &name) : TempDataSource(engine, name)
{
    if (!isAvailable())
        return;
    const ado::ConnectionPtr connection = open();
    database::SchemaInstaller::apply(*connection);
    connection->Close();
}

std::unique_ptr<TempDataSource> SchemaEngineTest::makeSource(ado::Engine engine)
{
    return std::make_unique<SchemaDataSource>(engine);
}

} // namespace testsupport

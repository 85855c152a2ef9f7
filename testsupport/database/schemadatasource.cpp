#include "testsupport/database/schemadatasource.h"

#include "database/datasource/sampledata.h"
#include "database/schema/schema.h"
#include "database/schema/schemainstaller.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"

namespace testsupport {

SchemaDataSource::SchemaDataSource(ado::Engine engine, const QString &name) : TempDataSource(engine, name)
{
    if (!isAvailable())
        return;
    const ado::ConnectionPtr connection = open();
    database::SchemaInstaller::apply(*connection);
    connection->Close();
}

void SchemaDataSource::insertSampleData()
{
    const ado::ConnectionPtr connection = open();
    for (const database::SampleData::Row &row : database::SampleData::rows()) {
        QStringList columns, marks;
        for (const QString &c : row.columns) {
            columns << database::Schema::identifier(c, engine());
            marks << QStringLiteral("?");
        }
        connection->Execute(QStringLiteral("INSERT INTO ") + row.table + QStringLiteral(" (") + columns.join(u',')
                                + QStringLiteral(") VALUES (") + marks.join(u',') + u')',
                            row.values);
    }
}

std::unique_ptr<TempDataSource> SchemaEngineTest::makeSource(ado::Engine engine)
{
    return std::make_unique<SchemaDataSource>(engine);
}

} // namespace testsupport

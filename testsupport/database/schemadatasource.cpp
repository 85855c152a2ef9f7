#include "testsupport/database/schemadatasource.h"
#include "testsupport/core/missing.h"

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

void SchemaEngineTest::SetUp()
{
    m_source = std::make_unique<SchemaDataSource>(GetParam());
    if (!m_source->isAvailable())
        TARVEL_MISSING(qPrintable(TempDataSource::engineName(GetParam()))
                       << " is not available: " << qPrintable(m_source->unavailableReason()));
}

void SchemaEngineTest::TearDown()
{
    if (m_connection && m_connection->State() != ado::adStateClosed)
        m_connection->Close();
    m_connection.reset();
    m_source.reset();
}

ado::ConnectionPtr SchemaEngineTest::connection()
{
    if (!m_connection)
        m_connection = m_source->open();
    return m_connection;
}

void SchemaEngineTest::execute(const QStringList &statements)
{
    for (const QString &sql : statements)
        connection()->Execute(sql);
}

} // namespace testsupport

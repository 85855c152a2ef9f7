#pragma once

#include "database/schema/schema.h"
#include "platform/ado/ado.h"

// Turns a database the set-up made into one as the set-up of schema version
// 1 made it: no indexes besides the primary keys, and on PostgreSQL the
// bookmark list of a field limited to 255 characters.
inline void turnIntoFirstVersion(const ado::ConnectionPtr &connection)
{
    const ado::Engine engine = connection->engine();
    for (const database::IndexDef &index : database::Schema::indexes())
        connection->Execute(QStringLiteral("DROP INDEX %1").arg(database::Schema::identifier(index.name, engine)));
    if (engine == ado::Engine::PostgreSQL)
        connection->Execute(
            QStringLiteral("ALTER TABLE field ALTER COLUMN bookmark TYPE varchar(255) COLLATE tarvel_nocase"));
    connection->Execute(QStringLiteral("UPDATE SchemaVersion SET Version = 1"));
}

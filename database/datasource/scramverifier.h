#pragma once

#include "database/datasource/datasource.h"

#include <QString>

namespace database {

// The suite's role's password as the server keeps it, a SCRAM-SHA-256
// verifier, made here with libpq's PQencryptPasswordConn on a connection to
// the server as its administrator, so that CREATE ROLE carries the verifier
// and never the clear text (a server logs a failing statement whole).
// Throws automation::Error.
QString scramVerifier(const DataSource::PostgresServer &server, const QString &password);

} // namespace database

#include "database/datasource/scramverifier.h"

#include "platform/automation/error.h"

#include <QByteArray>
#include <QList>

#include <libpq-fe.h>

#include <memory>

namespace database {

namespace {

[[noreturn]] void fail(const QString &what, PGconn *connection)
{
    throw automation::Error(automation::Error::Failed, QStringLiteral("tarvel-setup"),
                            QStringLiteral("%1: %2").arg(what, QString::fromUtf8(PQerrorMessage(connection)).trimmed()));
}

// Secrets are overwritten once used.
struct Secret
{
    explicit Secret(const QString &text) : bytes(text.toUtf8()) {}
    ~Secret() { bytes.fill('\0'); }
    QByteArray bytes;
};

} // namespace

QString scramVerifier(const DataSource::PostgresServer &server, const QString &password)
{
    const QByteArray host = server.host.toUtf8();
    const QByteArray port = QByteArray::number(server.port);
    const QByteArray user = server.adminUser.toUtf8();
    const QByteArray database = server.adminDatabase.toUtf8();
    // Empty: libpq's own ways (PGPASSWORD, ~/.pgpass).
    const Secret adminPassword(server.adminPassword);
    QList<const char *> keys{"host", "port", "user", "dbname"};
    QList<const char *> values{host.constData(), port.constData(), user.constData(), database.constData()};
    if (!adminPassword.bytes.isEmpty()) {
        keys << "password";
        values << adminPassword.bytes.constData();
    }
    keys << nullptr;
    values << nullptr;

    const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdbParams(keys.constData(),
                                                                                    values.constData(), 0),
                                                                  &PQfinish);
    if (!connection)
        throw automation::Error(automation::Error::Failed, QStringLiteral("tarvel-setup"),
                                QStringLiteral("connecting to the PostgreSQL server: out of memory"));
    if (PQstatus(connection.get()) != CONNECTION_OK)
        fail(QStringLiteral("connecting to the PostgreSQL server with libpq"), connection.get());

    const Secret clear(password);
    const QByteArray name = server.role.toUtf8();
    char *verifier = PQencryptPasswordConn(connection.get(), clear.bytes.constData(), name.constData(), "scram-sha-256");
    if (!verifier)
        fail(QStringLiteral("computing the password's SCRAM-SHA-256 verifier"), connection.get());
    const QString result = QString::fromLatin1(verifier);
    PQfreemem(verifier);
    return result;
}

} // namespace database

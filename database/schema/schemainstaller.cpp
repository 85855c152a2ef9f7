#include "database/schema/schemainstaller.h"

#include "database/schema/schema.h"
#include "database/schema/seed.h"
#include "platform/ado/connection.h"
#include "platform/ado/field.h"
#include "platform/ado/recordset.h"
#include "platform/automation/error.h"

namespace database {

namespace {

using automation::Variant;

// Seed rows go in as multi-row inserts: a statement per row would make one
// transaction (and one disk sync) per row on SQLite.
constexpr int rowsPerInsert = 50;

// CREATE DOMAIN has no IF NOT EXISTS.
void createDomains(ado::Connection &connection)
{
    for (const auto &[name, base] : Schema::domains()) {
        const auto rs = connection.Execute(QStringLiteral(
                                               "SELECT 1 FROM pg_type WHERE typname = ? AND typnamespace = "
                                               "(SELECT oid FROM pg_namespace WHERE nspname = current_schema())"),
                                           {name});
        if (rs->Eof())
            connection.Execute(QStringLiteral("CREATE DOMAIN %1 AS %2").arg(name, base));
    }
}

void insertSeedRows(ado::Connection &connection, Engine engine)
{
    const auto &rows = Seed::typeRows();
    for (size_t first = 0; first < rows.size(); first += rowsPerInsert) {
        const size_t last = std::min(rows.size(), first + rowsPerInsert);
        QList<Variant> params;
        for (size_t i = first; i < last; ++i) {
            params << Variant(qint32(rows[i].id)) << Variant(qint32(rows[i].grp)) << Variant(rows[i].title)
                   << Variant(rows[i].code);
        }
        connection.Execute(Schema::insertTypeRows(engine, int(last - first)), params);
    }
}

// PostgreSQL's index of the name in the current schema: none, or whether
// it is valid (a build that failed partway leaves it in place, invalid,
// and CREATE INDEX IF NOT EXISTS would then pass it over).
std::optional<bool> pgIndexValid(ado::Connection &connection, const QString &name)
{
    const auto rs = connection.Execute(
        QStringLiteral("SELECT CASE WHEN i.indisvalid THEN 1 ELSE 0 END FROM pg_index i JOIN pg_class c ON c.oid = "
                       "i.indexrelid WHERE c.relname = ? AND c.relnamespace = "
                       "(SELECT oid FROM pg_namespace WHERE nspname = current_schema())"),
        {Schema::identifier(name, Engine::PostgreSQL)});
    if (rs->Eof())
        return std::nullopt;
    return rs->Fields(0).Value().toInt32() == 1;
}

void createIndexes(ado::Connection &connection, Engine engine, SchemaInstaller::Result &result)
{
    for (const IndexDef &index : Schema::indexes()) {
        if (SchemaInstaller::indexExists(connection, index.name))
            continue;
        if (engine == Engine::PostgreSQL && pgIndexValid(connection, index.name).has_value())
            connection.Execute(QStringLiteral("DROP INDEX %1").arg(Schema::identifier(index.name, engine)));
        connection.Execute(Schema::createIndex(index, engine));
        ++result.indexesCreated;
    }
}

// PostgreSQL data sources made before the limit was lifted keep a text
// column as varchar(255); the values it must hold (a field's bookmark and
// those of its 99 copies) are longer.
void widenColumns(ado::Connection &connection, SchemaInstaller::Result &result)
{
    for (const TableDef &t : Schema::tables()) {
        for (const ColumnDef &c : t.columns) {
            if (!c.unbounded || c.kind != ColumnKind::Text)
                continue;
            const auto rs = connection.Execute(
                QStringLiteral("SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema() "
                               "AND table_name = ? AND column_name = ? AND character_maximum_length IS NOT NULL"),
                {Schema::identifier(t.name, Engine::PostgreSQL), Schema::identifier(c.name, Engine::PostgreSQL)});
            if (rs->Eof())
                continue;
            connection.Execute(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3")
                                   .arg(Schema::identifier(t.name, Engine::PostgreSQL),
                                        Schema::identifier(c.name, Engine::PostgreSQL),
                                        Schema::columnDefinitionType(c, Engine::PostgreSQL)));
            ++result.columnsWidened;
        }
    }
}

// What the installer changes, every part of it in the caller's transaction.
void install(ado::Connection &connection, Engine engine, SchemaInstaller::Result &result)
{
    if (engine == Engine::PostgreSQL) {
        connection.Execute(Schema::createCollation());
        createDomains(connection);
    }
    for (const TableDef &t : Schema::tables())
        connection.Execute(Schema::createTable(t, engine));
    if (engine == Engine::PostgreSQL)
        widenColumns(connection, result);
    createIndexes(connection, engine, result);

    const qint64 before = SchemaInstaller::rowCount(connection, QStringLiteral("Type"));
    insertSeedRows(connection, engine);
    result.typeRowsAdded = int(SchemaInstaller::rowCount(connection, QStringLiteral("Type")) - before);
    const Variant version(qint32(Schema::Version));
    connection.Execute(Schema::insertVersion(engine), {version});
    connection.Execute(Schema::raiseVersion(engine), {version, version});
}

} // namespace

qint64 SchemaInstaller::rowCount(ado::Connection &connection, const QString &table)
{
    const auto rs = connection.Execute(
        QStringLiteral("SELECT count(*) FROM %1").arg(Schema::identifier(table, connection.engine())));
    return qint64(rs->Fields(0).Value().toDouble());
}

bool SchemaInstaller::indexExists(ado::Connection &connection, const QString &name)
{
    if (connection.engine() == Engine::PostgreSQL)
        return pgIndexValid(connection, name).value_or(false);
    // SQLite compares the names of its objects without regard to case.
    return !connection
                .Execute(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE"),
                         {name})
                ->Eof();
}

std::optional<int> SchemaInstaller::installedVersion(ado::Connection &connection)
{
    if (!connection.tableExists(Schema::VersionTable))
        return std::nullopt;
    const auto rs = connection.Execute(Schema::selectVersion(connection.engine()));
    if (rs->Eof() || rs->Fields(0).Value().isEmptyOrNull())
        return std::nullopt;
    return rs->Fields(0).Value().toInt32();
}

SchemaInstaller::Result SchemaInstaller::apply(ado::Connection &connection)
{
    const Engine engine = connection.engine();
    if (engine == Engine::Unknown)
        throw automation::Error(automation::Error::Failed, QStringLiteral("database"),
                                QStringLiteral("the data source's driver is neither SQLite nor PostgreSQL"));
    Result result;
    result.versionBefore = installedVersion(connection);
    if (result.versionBefore && *result.versionBefore > Schema::Version) {
        throw automation::Error(automation::Error::Failed, QStringLiteral("database"),
                                QStringLiteral(
                                    "the database holds schema version %1, newer than this program's version %2; "
                                    "use the set-up of the newer suite")
                                    .arg(*result.versionBefore)
                                    .arg(Schema::Version));
    }

    for (const TableDef &t : Schema::tables()) {
        if (!connection.tableExists(t.name))
            ++result.tablesCreated;
    }
    // One transaction (both engines change their schema in one): a set-up
    // that fails partway, on a full disk say, leaves the database as it
    // found it instead of some of the tables without a version row.
    connection.BeginTrans();
    try {
        install(connection, engine, result);
        connection.CommitTrans();
    } catch (...) {
        try {
            connection.RollbackTrans();
        } catch (const automation::Error &) {
            // The failure that led here is the one to report; a connection
            // that cannot roll back has lost the transaction with itself.
        }
        throw;
    }
    return result;
}

} // namespace database

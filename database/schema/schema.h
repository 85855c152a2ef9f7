#pragma once

#include "database/schema/engine.h"
#include "database/schema/tabledef.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <vector>

namespace database {

// The suite's schema rendered for one engine. The tables are kept once, as
// data (tables.h); only the spelling of types, defaults, the case-insensitive
// collation and identifiers differ between SQLite and PostgreSQL. Every
// statement creates only what is missing, so applying them again changes
// nothing.
class Schema
{
public:
    // The version this program's schema has; stored in the table
    // SchemaVersion so that a later set-up can upgrade an older data source.
    // 2: the indexes of the owner columns; on PostgreSQL the text columns
    // without a length limit (Field.Bookmark) lost their limit of 255.
    static constexpr int Version = 2;
    static const QString VersionTable;

    // Every table the set-up makes: the suite's tables in table-group order,
    // then SchemaVersion.
    static const std::vector<TableDef> &tables();

    // The indexes the set-up makes (suiteIndexes()).
    static const std::vector<IndexDef> &indexes();

    // A table's CREATE TABLE IF NOT EXISTS statement.
    static QString createTable(const TableDef &table, Engine engine);
    // An index's CREATE INDEX IF NOT EXISTS statement.
    static QString createIndex(const IndexDef &index, Engine engine);
    // A column's type as createTable spells it.
    static QString columnDefinitionType(const ColumnDef &column, Engine engine);
    // PostgreSQL only: the collation of the text columns and the domains
    // (name, base type) of the yes/no and currency columns; they must exist
    // before the tables.
    static QString createCollation();
    static QList<QPair<QString, QString>> domains();
    // An identifier as the engine must see it: PostgreSQL keeps the names in
    // lower case (as it folds every unquoted name, so the services' SQL finds
    // them in any case); reserved words are quoted on both engines.
    static QString identifier(const QString &name, Engine engine);
    static QString columnType(ColumnKind kind, Engine engine);

    // The statement that inserts rows of Type unless they are there, with
    // four parameters a row: Id, Grp, Title, Code.
    static QString insertTypeRows(Engine engine, int rows);
    // The statement that records the schema version unless one is recorded,
    // with one parameter: the version.
    static QString insertVersion(Engine engine);
    // The statement that raises a recorded older version to the one given
    // by its two parameters (both the version).
    static QString raiseVersion(Engine engine);
    static QString selectVersion(Engine engine);
};

} // namespace database

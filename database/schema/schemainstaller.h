#pragma once

#include <QString>

#include <optional>

namespace ado {
class Connection;
}

namespace database {

// Puts the suite's schema and its seed rows into an open database: creates
// the tables and indexes that are missing and inserts the seed rows that
// are missing, so a second run changes nothing. A database of an older
// version is upgraded on the way: it gains what is missing, and on
// PostgreSQL its text columns that lost their length limit are widened. A database whose recorded schema is
// newer than this program's is refused before anything is changed. All of
// it is one transaction: a failure partway leaves nothing of it behind.
class SchemaInstaller
{
public:
    struct Result
    {
        std::optional<int> versionBefore; // none for a database without the schema
        int tablesCreated = 0;
        int typeRowsAdded = 0;
        int indexesCreated = 0;
        int columnsWidened = 0;
    };

    static Result apply(ado::Connection &connection);

    // The schema version recorded in the database; none when it has none.
    static std::optional<int> installedVersion(ado::Connection &connection);

    // Whether the database holds a usable index of the name: on PostgreSQL
    // an index a failed build left invalid is none.
    static bool indexExists(ado::Connection &connection, const QString &name);

    // The number of rows of one of the schema's tables.
    static qint64 rowCount(ado::Connection &connection, const QString &table);
};

} // namespace database

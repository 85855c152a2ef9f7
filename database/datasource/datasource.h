#pragma once

#include "database/schema/engine.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace database {

// The data source qelm in the user's own folders: the database (an SQLite
// file, or a database on a PostgreSQL server), its entry in the user's ODBC
// configuration ($ODBCINI, else ~/.odbc.ini; never the system's), the schema
// and the seed rows. Setting it up again changes nothing that is in place,
// so it also upgrades an older data source.
// Failures throw automation::Error with a message that says what to do.
class DataSource
{
public:
    static const QString Name; // "qelm"

    // A shared PostgreSQL server. The administrator creates the suite's role
    // (with the database password) and its database; the role's name goes
    // into the data-source entry, the password never does.
    struct PostgresServer
    {
        QString host = QStringLiteral("localhost");
        int port = 5432;
        QString adminUser = QStringLiteral("postgres");
        // Empty: libpq's own ways (PGPASSWORD, ~/.pgpass).
        QString adminPassword;
        QString adminDatabase = QStringLiteral("postgres");
        QString database = QStringLiteral("qelm");
        QString role = QStringLiteral("tarvel");
    };

    struct Options
    {
        std::optional<PostgresServer> postgres; // none: the embedded SQLite file
        QString databaseFile;                   // empty: defaultDatabaseFile()
        bool sample = false;                    // a little sample data, into empty tables only
    };

    // A table of the data source and its row count; no count for a table
    // that is missing.
    struct TableRows
    {
        QString table;
        std::optional<qint64> rows;
    };

    struct Contents
    {
        Engine engine = Engine::SQLite;
        QString location; // the file, or server, port and database
        std::optional<int> schemaVersion;
        std::vector<TableRows> tables;
    };

    // $XDG_DATA_HOME/tarvel/qelm.db, ~/.local/share when that is unset.
    static QString defaultDatabaseFile();

    // The driver libraries, named by their full paths in the entry.
    static const QString SQLiteDriver;
    static const QString PostgresDriver;

    // Told one line per step, for the user, as the set-up goes.
    using Report = std::function<void(const QString &line)>;

    // Creates what is missing.
    static void setUp(const Options &options, const Report &report);

    // What the data source named by the entry holds. Throws when there is
    // no entry or the database cannot be opened.
    static Contents contents();
};

} // namespace database

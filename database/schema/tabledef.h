#pragma once

#include "database/schema/columndef.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace database {

// One table of the suite: its name as the services' SQL spells it, the table
// group of the master list that describes its columns, its columns in the
// order the services write them, and its primary key.
struct TableDef
{
    QString name;
    int tableGroup = 0; // 2000 to 2026; 0 for the set-up's own tables
    std::vector<ColumnDef> columns;
    // Empty for the tables that may hold the same row twice; their rows are
    // told apart by the engine's own row identity.
    QStringList primaryKey;
    // A keyless table whose rows carry a hidden identity of their own (the
    // column named KeyedTable::surrogateName(), filled by the database and
    // never named by the suite's SQL), so that a row set finds a row again
    // after other writers changed it: PostgreSQL's ctid moves with every
    // update and vacuum.
    bool rowIdentity = false;
};

// An index of one of the suite's tables, on the columns a list of the
// services selects its rows by, so that loading one owner's rows costs the
// same whatever the number of rows of other owners.
struct IndexDef
{
    QString name; // unique in the database, as both engines require
    QString table;
    QStringList columns;
};

} // namespace database

#pragma once

#include "database/schema/tabledef.h"

#include <QString>

#include <vector>

namespace database {

// Every table of the suite, in the order of their table groups (2000 to
// 2026): the tables of the document data service and the contact tables.
const std::vector<TableDef> &suiteTables();

// The indexes of the suite's tables: one for every owner column a list or a
// look-up of the services selects by, where no primary key starts with it.
const std::vector<IndexDef> &suiteIndexes();

} // namespace database

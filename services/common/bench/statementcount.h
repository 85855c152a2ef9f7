#pragma once

#include "services/common/tests/odbctrace.h"

#include <utility>

namespace service::bench {

// The SQL statements that steps() runs on connection, counted from its ODBC
// trace: every run of a statement is one entry of SQLExecute or
// SQLExecDirect.
template <typename Steps>
int countStatements(const ado::ConnectionPtr &connection, Steps &&steps)
{
    return service::testing::tracedCalls(connection, {"SQLExecute.", "SQLExecDirect"}, std::forward<Steps>(steps));
}

} // namespace service::bench

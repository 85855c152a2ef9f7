#pragma once

#include <gtest/gtest.h>

namespace testsupport {

// True in a CI run (CI=true): there every tool, server and fixture the tests
// need is installed and started by the project's own scripts, so a missing
// one is a fault of the run, not of the machine.
bool runningUnderCi();

} // namespace testsupport

// Ends a test whose precondition (a server, a tool, the shared fixtures) is
// missing here: skipped with the reason, or failed with it under CI=true so
// that a CI run never passes by skipping. Use it where GTEST_SKIP would
// stand, in a test body or SetUp:
//
//     if (!server.isAvailable())
//         TARVEL_MISSING("no PostgreSQL server: " << reason);
#define TARVEL_MISSING(reason) \
    do { \
        if (::testsupport::runningUnderCi()) \
            GTEST_FAIL() << reason << " (a CI run must have it)"; \
        else \
            GTEST_SKIP() << reason; \
    } while (false)

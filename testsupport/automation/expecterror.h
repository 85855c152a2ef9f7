#pragma once

#include "platform/automation/error.h"

#include <gtest/gtest.h>

#include <QString>

namespace testsupport {

// Runs f and returns the automation::Error it fails with; fails the test
// when it returns normally.
//
//     const automation::Error e = testsupport::expectError([&] { object.call("Load"); });
//     EXPECT_EQ(e.number(), ...);
template <typename F>
automation::Error expectError(F &&f)
{
    try {
        f();
    } catch (const automation::Error &e) {
        return e;
    }
    ADD_FAILURE() << "the call did not fail with an automation::Error";
    return automation::Error(0, QString(), QString());
}

} // namespace testsupport

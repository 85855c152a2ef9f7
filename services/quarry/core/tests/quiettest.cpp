#include "services/quarry/core/quiet.h"

#include "platform/automation/error.h"
#include "platform/automation/handlederror.h"
#include "testsupport/automation/quietfailures.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarry {
namespace {

// This program holds the core's cases without a database, which do not
// include servicetest.h: it watches for quiet failures the same way.
[[maybe_unused]] const bool quietFailuresWatched = (testsupport::failOnUnexpectedQuietFailures(), true);

using testsupport::ExpectQuietFailures;

automation::Error failure()
{
    return automation::Error(automation::Error::Failed, "Test", "step failed");
}

TEST(QuietTest, FirstFailingStepEndsTheStepsAndEarlierStepsStay)
{
    int done = 0;
    const ExpectQuietFailures expect(1);
    quietly([&] {
        done = 1;
        throw failure();
        done = 2; // never reached
    });
    EXPECT_EQ(done, 1);
}

TEST(QuietTest, ResultHoldsWhatWasSetSoFar)
{
    {
        const ExpectQuietFailures expect(2);
        EXPECT_EQ(quietResult<int>(0,
                                   [](int &r) {
                                       r = 7;
                                       throw failure();
                                   }),
                  7);
        EXPECT_EQ(quietResult<QString>("initial", [](QString &) { throw std::runtime_error("no"); }), "initial");
    }
    EXPECT_EQ(quietResult<int>(0, [](int &r) { r = 3; }), 3);
}

TEST(QuietTest, HandlerSeesTheFailureAsTheErrorBeingHandled)
{
    EXPECT_EQ(automation::HandledError::current(), nullptr);
    qint32 number = 0;
    QString description;
    const ExpectQuietFailures expect(1);
    quietly([] { throw failure(); },
            [&] {
                ASSERT_NE(automation::HandledError::current(), nullptr);
                number = automation::HandledError::current()->number();
                description = automation::HandledError::current()->description();
            });
    EXPECT_EQ(number, automation::Error::Failed);
    EXPECT_EQ(description, "step failed");
    // Only for the duration of the handler.
    EXPECT_EQ(automation::HandledError::current(), nullptr);
}

TEST(QuietTest, StandardExceptionsAreFailuresToo)
{
    QString description;
    const ExpectQuietFailures expect(1);
    quietly([] { throw std::runtime_error("disk full"); },
            [&] { description = automation::HandledError::current()->description(); });
    EXPECT_EQ(description, "disk full");
}

TEST(QuietTest, NoHandlerRunsWithoutAFailure)
{
    bool handled = false;
    quietly([] {}, [&] { handled = true; });
    EXPECT_FALSE(handled);
}

TEST(QuietTest, AFailureOfTheHandlerTravelsToTheCaller)
{
    // The steps' failure is counted before the handler runs; what the
    // handler throws travels on uncounted.
    const ExpectQuietFailures expect(1);
    EXPECT_THROW(quietly([] { throw failure(); },
                         [] { throw automation::Error(automation::Error::Failed, "Log", "cannot write"); }),
                 automation::Error);
    EXPECT_EQ(automation::HandledError::current(), nullptr);
}

TEST(QuietTest, NestedQuietStepsClearTheirOwnFailure)
{
    int outer = 0;
    const ExpectQuietFailures expect(1); // the inner one; the outer steps end normally
    quietly([&] {
        quietly([] { throw failure(); });
        outer = 1; // the inner failure was cleared there
    });
    EXPECT_EQ(outer, 1);
}

} // namespace
} // namespace quarry

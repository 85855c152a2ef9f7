#include "services/hearth/core/ghearth.h"
#include "services/hearth/core/threadstate.h"

#include "services/common/tests/servicetest.h"
#include "testsupport/automation/quietfailures.h"

#include <QDir>

#include <gtest/gtest.h>

#include <thread>

namespace hearth {
namespace {

using ConnectionTest = service::testing::ServiceTest;

TEST_P(ConnectionTest, OneConnectionPerThreadOpenedOnFirstUse)
{
    const ado::ConnectionPtr first = gHearth::OpenConnection();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->State(), ado::adStateOpen);
    EXPECT_EQ(first->ConnectionString(), u"Data Source=qelm");
    EXPECT_EQ(gHearth::OpenConnection(), first);

    ado::ConnectionPtr other;
    std::thread([&] {
        other = gHearth::OpenConnection();
        ThreadState::release();
    }).join();
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
}

TEST_P(ConnectionTest, AFailedOpenLeavesTheUnopenedConnectionForTheThread)
{
    source().removeEntry();
    {
        const testsupport::ExpectQuietFailures expect(1);
        EXPECT_EQ(gHearth::OpenConnection(), nullptr);
    }
    // Once the data source is back, this thread does not try again: it gets
    // the unopened object, and every database step fails quietly.
    source().restoreEntry();
    const ado::ConnectionPtr unopened = gHearth::OpenConnection();
    ASSERT_NE(unopened, nullptr);
    EXPECT_EQ(unopened->State(), ado::adStateClosed);
    EXPECT_EQ(gHearth::OpenConnection(), unopened);
    {
        const testsupport::ExpectQuietFailures expect(2);
        EXPECT_EQ(gHearth::NextId(QStringLiteral("Phone")), 0);
        EXPECT_FALSE(gHearth::RelationshipExists(1, 1, true));
    }

    // A new thread tries again.
    ado::ConnectionPtr fresh;
    qint32 next = 0;
    std::thread([&] {
        fresh = gHearth::OpenConnection();
        next = gHearth::NextId(QStringLiteral("Phone"));
        ThreadState::release();
    }).join();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->State(), ado::adStateOpen);
    EXPECT_EQ(next, 1);
    // No message and no log of the failure.
    EXPECT_TRUE(QDir(folder().path()).isEmpty());
}

SERVICE_ON_EVERY_ENGINE(ConnectionTest);

} // namespace
} // namespace hearth

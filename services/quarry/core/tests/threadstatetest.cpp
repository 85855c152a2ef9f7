#include "services/quarry/core/threadstate.h"

#include "services/quarry/core/gqelm.h"
#include "services/quarry/core/sqelm.h"

#include "platform/automation/quietly.h"
#include "services/quarry/core/tests/servicetest.h"

#include <gtest/gtest.h>

#include <thread>

namespace quarry {
namespace {

class ThreadStateTest : public quarry::testing::ServiceTest
{};

TEST_P(ThreadStateTest, SlotsStartEmptyAndTheThreadsGqelmStays)
{
    ThreadState &state = ThreadState::current();
    EXPECT_EQ(state.threadQelm, nullptr);
    EXPECT_EQ(state.sharedCommand, nullptr);
    EXPECT_FALSE(state.commandBound);
    EXPECT_EQ(state.lastRecordset, nullptr);
    EXPECT_EQ(state.titleById.id, 0);
    EXPECT_EQ(state.appraisalTitle.id, 0);
    EXPECT_EQ(state.titles.group, 0);
    gQELM &qelm = ThreadState::qelm();
    EXPECT_EQ(&ThreadState::qelm(), &qelm);
    EXPECT_EQ(state.threadQelm.get(), &qelm);
}

TEST_P(ThreadStateTest, ASecondThreadHasItsOwnGqelmConnectionAndCommand)
{
    EXPECT_EQ(sQELM::GetTypeTitle(1028, 2), "Completed");
    gQELM *firstQelm = &ThreadState::qelm();
    const ado::ConnectionPtr firstConnection = firstQelm->Connection();
    const ado::CommandPtr firstCommand = ThreadState::current().sharedCommand;
    // The first thread's connection fails; the second thread does not notice.
    firstConnection->Close();

    gQELM *secondQelm = nullptr;
    ado::ConnectionPtr secondConnection;
    ado::CommandPtr secondCommand;
    QString title;
    std::weak_ptr<gQELM> secondAlive;
    int secondQuietFailures = -1;
    std::thread([&] {
        title = sQELM::GetTypeTitle(1028, 2);
        secondQelm = &ThreadState::qelm();
        secondAlive = ThreadState::current().threadQelm;
        secondConnection = secondQelm->Connection();
        secondCommand = ThreadState::current().sharedCommand;
        // The listener sees only the test's own thread.
        secondQuietFailures = automation::QuietFailures::count();
    }).join();

    EXPECT_EQ(title, "Completed");
    EXPECT_EQ(secondQuietFailures, 0);
    EXPECT_NE(secondQelm, firstQelm);
    EXPECT_NE(secondConnection, firstConnection);
    EXPECT_NE(secondCommand, firstCommand);
    EXPECT_EQ(secondCommand->ActiveConnection(), secondConnection);
    // The thread's state ended with the thread.
    EXPECT_TRUE(secondAlive.expired());
    // The first thread still holds its own, closed, connection.
    EXPECT_EQ(ThreadState::current().sharedCommand, firstCommand);
    EXPECT_THROW(sQELM::GetTypeTitle(1028, 2), automation::Error);
}

QUARRY_ON_EVERY_ENGINE(ThreadStateTest);

} // namespace
} // namespace quarry

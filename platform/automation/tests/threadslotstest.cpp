#include "platform/automation/threadslots.h"
#include "platform/automation/perthread.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using automation::PerThread;
using automation::ThreadSlots;

namespace {

// Records the order in which values of one test end.
std::vector<int> *g_ended = nullptr;

struct Noted
{
    int tag = 0;
    ~Noted()
    {
        if (g_ended && tag)
            g_ended->push_back(tag);
    }
};

TEST(PerThread, EachThreadHasItsOwnValue)
{
    PerThread<int> counter;
    ++counter.local();
    ++*counter;
    int other = -1;
    std::thread([&] {
        EXPECT_FALSE(counter.exists());
        other = ++counter.local();
    }).join();
    EXPECT_EQ(counter.local(), 2);
    EXPECT_EQ(other, 1);
}

TEST(PerThread, ResetDropsOnlyThisThreadsValue)
{
    PerThread<Noted> slot;
    std::vector<int> ended;
    g_ended = &ended;
    slot->tag = 1;
    EXPECT_TRUE(slot.exists());
    slot.reset();
    EXPECT_FALSE(slot.exists());
    EXPECT_EQ(ended, std::vector<int>{1});
    EXPECT_EQ(slot->tag, 0); // made anew
    g_ended = nullptr;
}

TEST(PerThread, ValuesEndWithTheirThreadNewestFirst)
{
    PerThread<Noted> connection, command, cache;
    std::vector<int> ended;
    g_ended = &ended;
    std::thread([&] {
        connection->tag = 1;
        command->tag = 2;
        cache->tag = 3;
        // cache was filled last: it ends first, the connection last.
    }).join();
    EXPECT_EQ(ended, (std::vector<int>{3, 2, 1}));
    g_ended = nullptr;
}

struct UsesAnotherSlotWhenEnding
{
    static PerThread<Noted> *other;
    ~UsesAnotherSlotWhenEnding() { other->local().tag = 7; }
};
PerThread<Noted> *UsesAnotherSlotWhenEnding::other = nullptr;

TEST(PerThread, AValueMayUseOtherSlotsWhileItEnds)
{
    PerThread<Noted> noted;
    PerThread<UsesAnotherSlotWhenEnding> user;
    UsesAnotherSlotWhenEnding::other = &noted;
    std::vector<int> ended;
    g_ended = &ended;
    std::thread([&] { user.local(); }).join();
    // The slot filled again during the ending was emptied too.
    EXPECT_EQ(ended, std::vector<int>{7});
    g_ended = nullptr;
}

TEST(PerThread, ClearingTheThreadEmptiesEverySlot)
{
    PerThread<int> a, b;
    a.local() = 1;
    b.local() = 2;
    ThreadSlots::clearCurrentThread();
    EXPECT_FALSE(a.exists());
    EXPECT_FALSE(b.exists());
}

} // namespace

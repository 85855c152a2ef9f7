#include "services/common/clslist.h"

#include "testsupport/automation/quietfailures.h"

#include <gtest/gtest.h>

#include <memory>

namespace service {
namespace {

// Like every test of a data service, a case fails on a failure swallowed
// quietly that it did not announce.
[[maybe_unused]] const bool quietFailuresWatched = (testsupport::failOnUnexpectedQuietFailures(), true);

struct Thing
{
    int n;
};
using ThingPtr = std::shared_ptr<Thing>;

class ClsListTest : public ::testing::Test
{
protected:
    void SetUp() override { list.Create(); }

    ThingPtr add(int n, const QString &key)
    {
        auto t = std::make_shared<Thing>(Thing{n});
        list.Add(t, key);
        return t;
    }

    clsList<Thing> list;
};

TEST_F(ClsListTest, NewCollectionIsEmpty)
{
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.ItemByIndex(1), nullptr);
    EXPECT_TRUE(list.NewEnum().empty());
}

TEST_F(ClsListTest, PositionsFollowTheOrderOfAdding)
{
    const auto a = add(1, "ID=00000001");
    const auto b = add(2, "ID=00000002");
    const auto c = add(3, "ID=00000003");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_FALSE(list.IsEmpty());
    EXPECT_EQ(list.ItemByIndex(1), a);
    EXPECT_EQ(list.ItemByIndex(3), c);
    EXPECT_EQ(list.NewEnum(), (std::vector<ThingPtr>{a, b, c}));

    list.Remove(nullptr, "ID=00000001");
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.ItemByIndex(1), b);
    EXPECT_EQ(list.ItemByIndex(2), c);
}

TEST_F(ClsListTest, PositionsOutOfRangeGiveNoObject)
{
    add(1, "ID=00000001");
    for (qint16 position : {qint16(0), qint16(-1), qint16(2), qint16(32767)})
        EXPECT_EQ(list.ItemByIndex(position), nullptr) << position;
}

TEST_F(ClsListTest, KeysCompareWithoutRegardToCase)
{
    const auto a = add(42, "ID=00000042");
    EXPECT_EQ(list.ItemByKey("id=00000042"), a);
    EXPECT_EQ(list.ItemByKey("Id=00000042"), a);

    // The same key in another case names the same entry.
    add(43, "id=00000042");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.ItemByKey("ID=00000042")->n, 42);

    list.Remove(nullptr, "iD=00000042");
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(ClsListTest, AddUnderAKeyHeldKeepsTheEntryHeldBefore)
{
    const auto first = add(1, "K");
    add(2, "K");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.ItemByKey("K"), first);
}

TEST_F(ClsListTest, LookupsAndRemovesOfKeysNotHeldChangeNothing)
{
    const auto a = add(1, "A");
    EXPECT_EQ(list.ItemByKey("B"), nullptr);
    list.Remove(a, "B"); // the item argument is not looked at
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.ItemByKey("A"), a);
}

TEST_F(ClsListTest, ReplaceMovesTheEntryToTheEnd)
{
    add(1, "A");
    const auto b = add(2, "B");
    const auto other = std::make_shared<Thing>(Thing{9});
    list.Replace(other, "a");
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.ItemByIndex(1), b);
    EXPECT_EQ(list.ItemByIndex(2), other);

    list.Replace(other, "C"); // not held: nothing is added
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(ClsListTest, RemovingTheSameItemUnderTwoKeysRemovesTheRightEntry)
{
    const auto a = std::make_shared<Thing>(Thing{1});
    list.Add(a, "X");
    const auto b = add(2, "B");
    list.Add(a, "Y");
    list.Remove(nullptr, "Y");
    EXPECT_EQ(list.NewEnum(), (std::vector<ThingPtr>{a, b}));
}

TEST_F(ClsListTest, EnumeratorIsASnapshot)
{
    const auto a = add(1, "A");
    const auto items = list.NewEnum();
    list.Remove(nullptr, "A");
    EXPECT_EQ(items, (std::vector<ThingPtr>{a}));
}

TEST_F(ClsListTest, DestroyDropsTheCollectionButNotTheItems)
{
    const auto a = add(1, "A");
    list.Destroy();
    EXPECT_EQ(a->n, 1);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ItemByKey("A"), nullptr);
    // Without a new Create there is nothing to add to.
    add(2, "B");
    EXPECT_EQ(list.Count(), 0);
    list.Create();
    add(2, "B");
    EXPECT_EQ(list.Count(), 1);
}

} // namespace
} // namespace service

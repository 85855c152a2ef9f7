#include "services/quarry/masterlists/clstypelist.h"

#include "platform/automation/foreach.h"
#include "platform/automation/object.h"
#include "platform/automation/quietly.h"
#include "services/quarry/core/tests/servicetest.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

class TypeListTest : public quarry::testing::ServiceTest
{
protected:
    std::shared_ptr<clsTypeList> list(qint32 group, bool readOnly = true, bool load = true)
    {
        auto l = std::make_shared<clsTypeList>();
        l->Create();
        l->letGroupId(group);
        l->letReadOnly(readOnly);
        if (load)
            l->Load();
        return l;
    }
    static std::shared_ptr<clsType> entry(const QString &title, const QString &code = QString())
    {
        auto e = std::make_shared<clsType>();
        e->Create();
        e->letTitle(title);
        e->letCode(code);
        return e;
    }
    // The entry object itself, for the operations only the service sees.
    static std::shared_ptr<clsType> held(clsTypeList &l, qint32 id)
    {
        return std::dynamic_pointer_cast<clsType>(l.ItemWithId(id));
    }
    QStringList titles(clsTypeList &l)
    {
        QStringList t;
        for (qint16 i = 1; i <= l.Count(); ++i)
            t << l.ItemWithIndex(i)->Title();
        return t;
    }
    QString storedTitle(qint32 group, qint32 id)
    {
        const auto v = scalar("Select Title From Type Where Grp = ? And Id = ?", {group, id});
        return v ? v->toString() : QStringLiteral("<no row>");
    }
};

TEST_P(TypeListTest, ANewListHasItsDefaults)
{
    auto l = std::make_shared<clsTypeList>();
    l->Create();
    EXPECT_EQ(l->GroupId(), -1);
    EXPECT_TRUE(l->ReadOnly());
    EXPECT_EQ(l->Count(), 0);
    EXPECT_TRUE(l->IsEmpty());
    EXPECT_EQ(l->ItemWithIndex(1), nullptr);
    EXPECT_EQ(l->Description(), ""); // no query for a group below 1
    Variant item;
    EXPECT_FALSE(l->NewEnum()->next(item));

    auto e = std::make_shared<clsType>();
    EXPECT_EQ(e->Id(), -1);
    EXPECT_EQ(e->Group(), -1);
    EXPECT_EQ(e->Title(), "");
    EXPECT_EQ(e->Code(), "");
    EXPECT_FALSE(e->inList());
}

TEST_P(TypeListTest, LoadHoldsTheGroupsEntriesSortedByTitleUnderTheirKeys)
{
    auto l = list(1028); // In Progress 1, Completed 2, Deleted 3
    EXPECT_EQ(titles(*l), (QStringList{"Completed", "Deleted", "In Progress"}));
    const auto completed = l->ItemWithKey("TYID=00000002");
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(completed->Title(), "Completed");
    EXPECT_EQ(completed->Id(), 2);
    EXPECT_EQ(completed->Group(), 1028);
    EXPECT_EQ(l->ItemWithId(1)->Title(), "In Progress");
    EXPECT_EQ(l->ItemWithKey("tyid=00000003")->Title(), "Deleted");
    EXPECT_EQ(l->ItemWithId(9), nullptr);
    for (qint16 position : {qint16(0), qint16(-1), qint16(4)})
        EXPECT_EQ(l->ItemWithIndex(position), nullptr);
    // The group's own row is not an entry.
    EXPECT_EQ(l->ItemWithId(1028), nullptr);
    // A read-only list keeps no row set after loading.
    EXPECT_EQ(l->recordset(), nullptr);
}

TEST_P(TypeListTest, DescriptionIsTheGroupTitleAndStays)
{
    auto l = list(1028);
    const QString title = storedTitle(1028, 1028);
    EXPECT_EQ(l->Description(), title);
    execute("Update Type Set Title = 'Renamed' Where Grp = 1028 And Id = 1028");
    l->letGroupId(1027);
    EXPECT_EQ(l->Description(), title); // cached while not empty, whatever the group
    l->Create();
    l->letGroupId(1027);
    EXPECT_EQ(l->Description(), storedTitle(1027, 1027));
}

TEST_P(TypeListTest, LoadingTwiceAddsOnlyRowsNotHeld)
{
    auto l = list(1028);
    const auto first = l->ItemWithId(1);
    insertType(4, 1028, "Archived");
    l->Load();
    EXPECT_EQ(l->Count(), 4);
    EXPECT_EQ(l->ItemWithId(1), first);                  // the item of the first load
    EXPECT_EQ(l->ItemWithIndex(4)->Title(), "Archived"); // the new row at the end
}

TEST_P(TypeListTest, EmptyAndNullColumnsLoadAsEmptyText)
{
    insertType(1, 1001, Variant::null(), Variant::null());
    insertType(2, 1001, "B", "");
    auto l = list(1001);
    ASSERT_EQ(l->Count(), 2);
    EXPECT_EQ(l->ItemWithId(1)->Title(), "");
    EXPECT_EQ(l->ItemWithId(1)->Code(), "");
}

TEST_P(TypeListTest, AddInsertsTheNextEntryOfTheGroup)
{
    insertType(1, 1001, "Mr");
    insertType(2, 1001, "Mrs");
    auto l = list(1001, false);
    auto e = entry("Dr", "D");
    l->Add(e);
    EXPECT_EQ(e->Id(), 3);
    EXPECT_EQ(storedTitle(1001, 3), "Dr");
    EXPECT_EQ(scalar("Select Code From Type Where Grp = 1001 And Id = 3")->toString(), "D");
    EXPECT_EQ(l->ItemWithKey("TYID=00000003"), e); // the caller's object is the list's item
    EXPECT_EQ(e->Group(), -1);                     // Add does not set it
    EXPECT_TRUE(e->inList());
    EXPECT_EQ(e->owningList(), l);
    EXPECT_EQ(l->Count(), 3);
}

TEST_P(TypeListTest, AddOfNoObjectAddsAnEmptyEntry)
{
    auto l = list(1001, false);
    l->Add(nullptr);
    ASSERT_EQ(l->Count(), 1);
    EXPECT_EQ(l->ItemWithIndex(1)->Id(), 1);
    EXPECT_EQ(storedTitle(1001, 1), "");
}

TEST_P(TypeListTest, AReadOnlyListWritesNothingAndLeavesTheEntryAlone)
{
    insertType(1, 1001, "Mr");
    auto l = list(1001);
    auto e = entry("Dr");
    l->Add(e);
    EXPECT_EQ(e->Id(), -1);
    EXPECT_EQ(e->owningList(), nullptr);
    EXPECT_FALSE(e->inList());
    EXPECT_EQ(count("Grp = 1001 And Id <> Grp"), 1);

    // Its entries' lets only store: Update does nothing.
    const auto mr = l->ItemWithId(1);
    mr->letTitle("Mister");
    EXPECT_EQ(mr->Title(), "Mister");
    EXPECT_EQ(storedTitle(1001, 1), "Mr");
    l->Remove(mr);
    EXPECT_EQ(l->Count(), 1);
    EXPECT_EQ(count("Grp = 1001 And Id = 1"), 1);
}

TEST_P(TypeListTest, ReadOnlySetAfterLoadOnlyMovesTheGuard)
{
    insertType(1, 1001, "Mr");
    auto l = list(1001, false);
    l->letReadOnly(true);
    l->ItemWithId(1)->letTitle("Mister");
    EXPECT_EQ(storedTitle(1001, 1), "Mr");
    l->letReadOnly(false); // the updatable row set is still there
    l->ItemWithId(1)->letTitle("Mister");
    EXPECT_EQ(storedTitle(1001, 1), "Mister");
}

TEST_P(TypeListTest, ALetWritesTheWholeColumnSetOfTheRow)
{
    insertType(1, 1001, "Mr", "M");
    auto l = list(1001, false);
    execute("Update Type Set Title = 'Changed elsewhere' Where Grp = 1001 And Id = 1");
    l->ItemWithId(1)->letCode("MR");
    EXPECT_EQ(storedTitle(1001, 1), "Mr"); // Title written back along with Code
    EXPECT_EQ(scalar("Select Code From Type Where Grp = 1001 And Id = 1")->toString(), "MR");
}

TEST_P(TypeListTest, UpdateOfAnEntryWhoseRowIsNotFoundWritesNothing)
{
    insertType(1, 1001, "Mr");
    auto l = list(1001, false);
    auto stranger = entry("Nobody");
    stranger->setId(7);
    {
        const ExpectQuietFailures expect(1);
        l->Update(stranger);
    }
    EXPECT_EQ(count("Grp = 1001 And Id <> Grp"), 1);
    EXPECT_EQ(storedTitle(1001, 1), "Mr");
}

TEST_P(TypeListTest, RemoveDeletesTheRowAndKeepsTheEntryObject)
{
    insertType(1, 1001, "Mr");
    insertType(2, 1001, "Mrs");
    auto l = list(1001, false);
    auto mr = l->ItemWithId(1);
    l->Remove(mr);
    EXPECT_EQ(l->Count(), 1);
    EXPECT_EQ(l->ItemWithId(1), nullptr);
    EXPECT_EQ(count("Grp = 1001 And Id = 1"), 0);
    EXPECT_EQ(mr->Title(), "Mr"); // not destroyed

    auto stranger = entry("x");
    stranger->setId(9);
    {
        const ExpectQuietFailures expect(1);
        l->Remove(stranger); // no row: nothing removed
    }
    EXPECT_EQ(l->Count(), 1);
}

TEST_P(TypeListTest, WritesBeforeLoadEndQuietlyAfterTakingTheEntry)
{
    auto l = list(1001, false, false);
    auto e = entry("Dr");
    {
        const ExpectQuietFailures expect(1);
        l->Add(e);
    }
    EXPECT_EQ(e->owningList(), l); // done before the first row-set step
    EXPECT_FALSE(e->inList());
    EXPECT_EQ(e->Id(), -1);
    EXPECT_EQ(l->Count(), 0);
    EXPECT_EQ(count("Grp = 1001 And Id <> Grp"), 0);
}

TEST_P(TypeListTest, EntryIdsSkipTheGroupsOwnId)
{
    insertType(5, 5, "Small group");
    for (int id = 1; id <= 4; ++id)
        insertType(id, 5, QStringLiteral("E%1").arg(id));
    auto l = list(5, false);
    auto e = entry("Fifth");
    l->Add(e);
    EXPECT_EQ(e->Id(), 6);
    EXPECT_EQ(count("Grp = 5 And Id = 5"), 1); // only the group's own row
    EXPECT_EQ(storedTitle(5, 6), "Fifth");
}

TEST_P(TypeListTest, DestroyDestroysTheEntriesWhichThenWriteNothing)
{
    insertType(1, 1001, "Mr");
    auto l = list(1001, false);
    auto mr = held(*l, 1);
    l->Destroy();
    EXPECT_EQ(mr->Id(), -1);
    EXPECT_EQ(mr->Title(), "");
    EXPECT_EQ(mr->owningList(), nullptr);
    EXPECT_FALSE(mr->inList());
    mr->setId(1);
    mr->letTitle("Mister");
    EXPECT_EQ(storedTitle(1001, 1), "Mr");
    EXPECT_EQ(l->GroupId(), -1);
    EXPECT_TRUE(l->ReadOnly());
    EXPECT_EQ(l->recordset(), nullptr);
    EXPECT_EQ(l->Count(), 0);
}

TEST_P(TypeListTest, AnEntryOutlivesItsReleasedList)
{
    insertType(1, 1001, "Mr");
    auto l = list(1001, false);
    auto mr = held(*l, 1);
    l.reset(); // released without Destroy: the entry does not keep it alive
    EXPECT_EQ(mr->owningList(), nullptr);
    {
        const ExpectQuietFailures expect(1);
        mr->letTitle("Mister"); // ends quietly: its list is gone
    }
    EXPECT_EQ(mr->Title(), "Mister");
    EXPECT_EQ(storedTitle(1001, 1), "Mr");
}

TEST_P(TypeListTest, TheStandardEnumeratorWalksTheEntriesInOrder)
{
    auto l = list(1028);
    QStringList walked;
    automation::forEach(l, [&](const Variant &item) { walked << automation::Object(item).get("Title").toString(); });
    EXPECT_EQ(walked, titles(*l));
}

// Called as C++, not through dispatch, a failure's trace names no member
// (the same failure called by name: services/quarry/tests).
// A call through the C++ interface is an early-bound call: its trace names
// the member, as a late-bound one does.
TEST_P(TypeListTest, AQuietFailureOfAnEarlyBoundCallNamesItsMember)
{
    execute("Drop Table Type");
    auto l = list(1028, true, false);
    {
        const ExpectQuietFailures expect(1);
        std::static_pointer_cast<_clsTypeList>(l)->Load();
    }
    const QString trace = automation::QuietFailures::last();
    EXPECT_TRUE(trace.startsWith("quiet failure in clsTypeList.Load: error 0x")) << trace.toStdString();
    EXPECT_EQ(l->Count(), 0);
}

// An object answers only the thread that made it, early-bound too: a list
// and an entry carried to another thread refuse every member of their
// interfaces there, and go on working on their own thread.
TEST_P(TypeListTest, EarlyBoundCallsFromAnotherThreadFail)
{
    auto l = list(1028, true, false);
    l->Load();
    const std::shared_ptr<_clsTypeList> early = l;
    const std::shared_ptr<_clsType> entry = l->ItemWithIndex(1);
    ASSERT_NE(entry, nullptr);
    std::vector<qint32> numbers;
    std::thread([&] {
        const auto numberOf = [&](auto &&call) {
            try {
                call();
                numbers.push_back(0);
            } catch (const automation::Error &e) {
                numbers.push_back(e.number());
            }
        };
        numberOf([&] { early->Count(); });
        numberOf([&] { early->Load(); });
        numberOf([&] { early->ItemWithIndex(1); });
        numberOf([&] { entry->Title(); });
        numberOf([&] { entry->letTitle(QStringLiteral("elsewhere")); });
    }).join();
    for (const qint32 number : numbers)
        EXPECT_EQ(number, automation::Error::WrongThread);
    EXPECT_EQ(numbers.size(), 5u);
    EXPECT_GT(early->Count(), 0);
    EXPECT_NE(entry->Title(), QStringLiteral("elsewhere"));
}

QUARRY_ON_EVERY_ENGINE(TypeListTest);

// Positions are 16-bit: a list of more than 32767 entries cannot walk its
// items, so its Destroy ends before destroying any (the row set is closed by
// then). Callers rely on what such a list then holds.
class LargeTypeListTest : public quarry::testing::ServiceTest
{};

TEST_P(LargeTypeListTest, DestroyOfMoreThan32767EntriesStopsAtThePositionCount)
{
    // Entries 1 to 32768 of group 1001 (skipping the group's own id), made
    // from a table of the ten digits.
    execute("Create Table Digit (D Integer)");
    for (qint32 d = 0; d < 10; ++d)
        execute("Insert Into Digit (D) Values (?)", {d});
    execute("Insert Into Type (Id, Grp, Title, Code) "
            "Select n + (Case When n >= 1001 Then 1 Else 0 End), 1001, 'E' || n, '' From "
            "(Select 1 + a.D + 10 * b.D + 100 * c.D + 1000 * d.D + 10000 * e.D As n "
            "From Digit a, Digit b, Digit c, Digit d, Digit e) As s Where n <= 32768");
    auto l = std::make_shared<clsTypeList>();
    l->Create();
    l->letGroupId(1001);
    l->letReadOnly(false);
    l->Load();
    ASSERT_EQ(l->Count(), 32768);
    auto first = l->ItemWithIndex(1);
    {
        const ExpectQuietFailures expect(1); // the position count overflows
        l->Destroy();
    }
    EXPECT_EQ(l->recordset(), nullptr);
    EXPECT_EQ(first->Id(), 1);     // not destroyed
    EXPECT_EQ(l->Count(), 32768);  // the collection stays
    EXPECT_EQ(l->GroupId(), 1001); // and so do the settings
}

QUARRY_ON_SQLITE(LargeTypeListTest);

} // namespace
} // namespace quarry

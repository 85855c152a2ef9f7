#include "services/quarry/masterlists/clsgrouplist.h"

#include "platform/automation/foreach.h"
#include "services/quarry/core/tests/servicetest.h"
#include "services/quarry/masterlists/clstypelist.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

class GroupListTest : public quarry::testing::ServiceTest
{
protected:
    std::shared_ptr<clsGroupList> groups(bool readOnly = true, bool tablesOnly = false)
    {
        auto l = std::make_shared<clsGroupList>();
        l->Create();
        l->letReadOnly(readOnly);
        l->letTablesOnly(tablesOnly);
        l->Load();
        return l;
    }
    QStringList storedTitles(const QString &where)
    {
        QStringList t;
        const auto rs = connection()->Execute("Select Title From Type Where " + where + " Order By Title");
        for (; !rs->Eof(); rs->MoveNext())
            t << rs->Fields("Title").Value().toString();
        return t;
    }
    QStringList titles(clsGroupList &l)
    {
        QStringList t;
        for (const auto &g : l.items())
            t << g->Title();
        return t;
    }
};

TEST_P(GroupListTest, ANewListAndGroupHaveTheirDefaults)
{
    auto l = std::make_shared<clsGroupList>();
    l->Create();
    EXPECT_FALSE(l->TablesOnly());
    EXPECT_TRUE(l->ReadOnly());
    EXPECT_EQ(l->Count(), 0);
    EXPECT_TRUE(l->IsEmpty());
    auto g = std::make_shared<clsGroup>();
    EXPECT_EQ(g->Id(), -1);
    EXPECT_EQ(g->Group(), -1);
    EXPECT_EQ(g->Title(), "");
    EXPECT_EQ(g->Code(), "");
}

TEST_P(GroupListTest, LoadHoldsEveryGroupSortedByTitle)
{
    auto l = groups();
    EXPECT_EQ(l->Count(), 42 + 27);
    EXPECT_EQ(titles(*l), storedTitles("Grp = Id"));
    const auto folder = l->ItemWithKey("GRID=00002007");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->Id(), 2007);
    EXPECT_EQ(folder->Group(), 2007);
    EXPECT_EQ(l->ItemWithId(1010)->Id(), 1010);
    // The row set stays open after loading, even read-only.
    ASSERT_NE(l->recordset(), nullptr);
    EXPECT_EQ(l->recordset()->State(), ado::adStateOpen);
}

TEST_P(GroupListTest, TablesOnlyHoldsTheTableGroups)
{
    auto l = groups(true, true);
    EXPECT_EQ(l->Count(), 27);
    EXPECT_EQ(titles(*l), storedTitles("Grp = Id And Id > 1999 And Id < 2999"));
    for (const auto &g : l->items())
        EXPECT_TRUE(g->Id() >= 2000 && g->Id() <= 2998) << g->Id();
}

TEST_P(GroupListTest, AddMakesTheNextGroupAndItsLetsWriteThrough)
{
    auto l = groups(false);
    auto g = std::make_shared<clsGroup>();
    g->Create();
    g->letTitle("Hobbies");
    g->letCode("HOB");
    l->Add(g);
    EXPECT_EQ(g->Id(), 2027);
    EXPECT_EQ(g->Group(), -1); // Add does not set it
    EXPECT_EQ(l->ItemWithKey("GRID=00002027"), g);
    EXPECT_EQ(count("Id = 2027 And Grp = 2027 And Title = 'Hobbies' And Code = 'HOB'"), 1);

    g->letTitle("Pastimes");
    EXPECT_EQ(count("Id = 2027 And Grp = 2027 And Title = 'Pastimes' And Code = 'HOB'"), 1);
    g->letCode("PAS");
    EXPECT_EQ(count("Id = 2027 And Grp = 2027 And Title = 'Pastimes' And Code = 'PAS'"), 1);

    // Its entry list, until the next load, is that of group -1.
    EXPECT_EQ(g->TypeList()->GroupId(), -1);
    EXPECT_EQ(g->TypeList()->Count(), 0);
}

TEST_P(GroupListTest, AddOfNoObjectAddsAnEmptyGroup)
{
    auto l = groups(false);
    l->Add(nullptr);
    EXPECT_EQ(l->Count(), 70);
    EXPECT_EQ(count("Id = 2027 And Grp = 2027"), 1);
}

TEST_P(GroupListTest, AReadOnlyListEndsQuietlyAtItsFirstWrite)
{
    auto l = groups();
    auto g = std::make_shared<clsGroup>();
    g->Create();
    g->letTitle("Hobbies");
    {
        const ExpectQuietFailures expect(1);
        l->Add(g);
    }
    EXPECT_EQ(g->owningList(), l); // set before the write failed
    EXPECT_FALSE(g->inList());
    EXPECT_EQ(count("Grp = Id And Title = 'Hobbies'"), 0);
    EXPECT_EQ(l->Count(), 69);

    const auto titles = l->ItemWithId(1001);
    const QString before = titles->Title();
    {
        const ExpectQuietFailures expect(1);
        titles->letTitle("Forms of address");
    }
    EXPECT_EQ(titles->Title(), "Forms of address");
    EXPECT_EQ(storedTitles("Grp = 1001 And Id = 1001"), QStringList{before});

    {
        const ExpectQuietFailures expect(1);
        l->Remove(titles);
    }
    EXPECT_EQ(l->ItemWithId(1001), titles);
    EXPECT_EQ(count("Grp = 1001 And Id = 1001"), 1);
}

TEST_P(GroupListTest, TypeListIsMadeOnceAndKept)
{
    auto l = groups();
    auto status = l->ItemWithId(1028);
    auto entries = status->TypeList();
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(entries->GroupId(), 1028);
    EXPECT_TRUE(entries->ReadOnly());
    EXPECT_EQ(entries->Count(), 3);
    insertType(4, 1028, "Archived");
    EXPECT_EQ(status->TypeList(), entries);
    EXPECT_EQ(status->TypeList()->Count(), 3);
}

TEST_P(GroupListTest, RemoveDeletesTheGroupWithItsEntries)
{
    insertType(2027, 2027, "Hobbies");
    for (int id = 1; id <= 3; ++id)
        insertType(id, 2027, QStringLiteral("Hobby %1").arg(id));
    auto l = groups(false);
    auto hobbies = l->ItemWithId(2027);
    auto held = hobbies->TypeList()->ItemWithId(2);
    ASSERT_NE(held, nullptr);

    l->Remove(hobbies);
    EXPECT_EQ(l->ItemWithId(2027), nullptr);
    EXPECT_EQ(count("Grp = 2027"), 0); // the group row and every entry row
    EXPECT_EQ(held->Id(), -1);         // the entry objects are destroyed
    EXPECT_EQ(count("Grp = 1028"), 4); // other groups untouched

    // The next group gets the same id and starts without entries.
    auto next = std::make_shared<clsGroup>();
    next->Create();
    l->Add(next);
    EXPECT_EQ(next->Id(), 2027);
    EXPECT_EQ(count("Grp = 2027 And Id <> Grp"), 0);
}

TEST_P(GroupListTest, RemoveOfAGroupNotFoundChangesNothing)
{
    auto l = groups(false);
    auto stranger = std::make_shared<clsGroup>();
    stranger->Create();
    stranger->setId(4242);
    {
        const ExpectQuietFailures expect(1);
        l->Remove(stranger);
    }
    EXPECT_EQ(l->Count(), 69);
}

TEST_P(GroupListTest, DestroyLetsGoOfEverything)
{
    auto l = groups(false, true);
    auto folder = l->ItemWithId(2007);
    auto entries = folder->TypeList();
    auto column = entries->ItemWithIndex(1);
    ASSERT_NE(column, nullptr);
    l->Destroy();
    EXPECT_EQ(folder->Id(), -1);
    EXPECT_EQ(folder->owningList(), nullptr);
    EXPECT_EQ(column->Id(), -1); // the group destroyed its entry list
    EXPECT_FALSE(l->TablesOnly());
    EXPECT_TRUE(l->ReadOnly());
    EXPECT_EQ(l->recordset(), nullptr);
    // Create drops an entry list without destroying it.
    auto g = std::make_shared<clsGroup>();
    g->Create();
    auto own = g->TypeList();
    g->Create();
    EXPECT_NE(g->TypeList(), own);
}

TEST_P(GroupListTest, TheStandardEnumeratorWalksTheGroups)
{
    auto l = groups(true, true);
    EXPECT_EQ(automation::elements(l).size(), 27u);
}

QUARRY_ON_EVERY_ENGINE(GroupListTest);

} // namespace
} // namespace quarry

// Tasks on a real database: one list shared by counting its Create calls,
// tasks by start date with their type texts, the row written through the
// task's lets, comments in pieces, and the accessors that let their own
// failures reach the caller.
#include "services/quarry/catalogue/clstasklist.h"

#include "platform/automation/error.h"
#include "services/quarry/catalogue/tests/cataloguetest.h"

#include <QDate>

#include <gtest/gtest.h>

#include <memory>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

enum : qint32 {
    Call = 1, // entries of the task types' master list
    Visit = 2,
};

class TaskListTest : public quarry::testing::CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        if (IsSkipped())
            return;
        insertType(Call, envZYNTaskType, "Call");
        insertType(Visit, envZYNTaskType, "Visit");
    }
    static std::shared_ptr<clsTaskList> list(bool load = true)
    {
        auto l = std::make_shared<clsTaskList>();
        l->Create();
        if (load)
            l->Load();
        return l;
    }
    void insertTask(qint32 id, const QString &title, QDate start, qint32 type = Call,
                    const Variant &comment = Variant::null())
    {
        insertRow(QStringLiteral("Task"), {{"Id", id},
                                           {"PartyId", qint32(7)},
                                           {"Type", type},
                                           {"Status", qint32(1)},
                                           {"Priority", qint32(2)},
                                           {"Document", qint32(0)},
                                           {"Title", title},
                                           {"UseDate", true},
                                           {"Start", Variant::fromDate(start)},
                                           {"Due", Variant::fromDate(start.addDays(7))},
                                           {"Completed", Variant::fromDate(start)},
                                           {"Comment", comment}});
    }
    QString storedText(qint32 id, const QString &column)
    {
        const auto v = stored("Task", column, QStringLiteral("Id = ?"), {id});
        if (!v)
            return QStringLiteral("<no row>");
        return v->isNull() ? QStringLiteral("<null>") : v->toString();
    }
    static std::shared_ptr<clsTask> task(const QString &title)
    {
        auto t = std::make_shared<clsTask>();
        t->Create();
        t->letTitle(title);
        t->letTaskType(Visit);
        return t;
    }
};

TEST_P(TaskListTest, TasksLoadByStartDateOnceForEveryHolder)
{
    insertTask(1, "Later", QDate(2024, 5, 1), Visit);
    insertTask(2, "Sooner", QDate(2024, 1, 15));
    auto l = list();
    ASSERT_EQ(l->Count(), 2);
    const auto first = l->ItemWithIndex(1);
    EXPECT_EQ(first->Title(), "Sooner");
    EXPECT_EQ(first->TaskTypeText(), "Call");
    EXPECT_EQ(first->Party(), 7);
    EXPECT_EQ(first->Status(), 1);
    EXPECT_EQ(first->Priority(), 2);
    EXPECT_TRUE(first->UseDate());
    EXPECT_EQ(first->Start().date(), QDate(2024, 1, 15));
    EXPECT_EQ(first->Due().date(), QDate(2024, 1, 22));
    EXPECT_EQ(l->ItemWithKey("TKID=00000001")->TaskTypeText(), "Visit");
    EXPECT_EQ(l->ItemWithId(1)->Title(), "Later");

    // Party only stores; a second Load reads nothing.
    l->letParty(99);
    insertTask(3, "Unseen", QDate(2023, 1, 1));
    l->Load();
    EXPECT_EQ(l->Count(), 2);

    // A second holder: Create, Create, Load, Destroy leaves it loaded for the
    // second; the Destroy of the first empties it. Party stays.
    struct Case
    {
        const char *name;
        bool loadFirst;
    };
    for (const Case &c : {Case{"Create Load Create Destroy", true}, Case{"Create Create Load Destroy", false}}) {
        SCOPED_TRACE(c.name);
        auto shared = list(c.loadFirst);
        shared->Create();
        shared->Load();
        shared->Destroy();
        EXPECT_TRUE(shared->loaded());
        EXPECT_EQ(shared->Count(), 3);
        shared->Destroy();
        EXPECT_FALSE(shared->loaded());
        EXPECT_EQ(shared->Count(), 0);
        EXPECT_EQ(shared->users(), 0);
    }
    l->Destroy();
    EXPECT_EQ(l->Party(), 99);
}

TEST_P(TaskListTest, AddWritesEveryColumnWithANewId)
{
    insertTask(4, "Existing", QDate(2024, 2, 1));
    auto l = list();
    const auto t = task("Phone the bank");
    t->setId(5);
    t->letComment(QStringLiteral("Ask about the loan"));
    l->Add(t);
    EXPECT_EQ(t->Id(), 5); // the highest stored id plus one, whatever it held
    EXPECT_EQ(storedText(5, "Title"), "Phone the bank");
    EXPECT_EQ(storedText(5, "Comment"), "Ask about the loan");
    EXPECT_EQ(t->TaskTypeText(), "Visit");
    EXPECT_EQ(l->ItemWithId(5), t);
    // Dates never set are the zero of the date type, 30 December 1899.
    for (const char *column : {"Start", "Due", "Completed"})
        EXPECT_EQ(stored("Task", column, "Id = 5")->toDateTime().date(), QDate(1899, 12, 30)) << column;

    l->Remove(t);
    EXPECT_EQ(rows("Task", "Id = 5"), 0);
    EXPECT_EQ(l->Count(), 1);
    EXPECT_TRUE(t->inList()); // neither destroyed nor let go of

    // Before a Load, Add only gives the task its id.
    auto fresh = std::make_shared<clsTaskList>();
    fresh->Create();
    const auto early = task("Early");
    {
        const ExpectQuietFailures expect(1);
        fresh->Add(early);
    }
    EXPECT_EQ(early->Id(), 5);
    EXPECT_EQ(rows("Task", "Title = 'Early'"), 0);
}

TEST_P(TaskListTest, TheTasksLetsWriteTheRowPartyWithTheNextOne)
{
    insertTask(1, "Visit the site", QDate(2024, 3, 1));
    auto l = list();
    const auto t = l->ItemWithId(1);
    t->letParty(42);
    EXPECT_EQ(storedText(1, "PartyId"), "7");
    t->letTitle("Visit the new site");
    EXPECT_EQ(storedText(1, "PartyId"), "42");
    EXPECT_EQ(storedText(1, "Title"), "Visit the new site");
    t->letTaskType(Visit);
    EXPECT_EQ(t->TaskTypeText(), "Visit");
    EXPECT_EQ(storedText(1, "Type"), "2");
    t->letDue(QDateTime(QDate(2024, 4, 2), QTime(0, 0)));
    EXPECT_EQ(stored("Task", "Due", "Id = 1")->toDateTime().date(), QDate(2024, 4, 2));
    t->letUseDate(false);
    EXPECT_FALSE(stored("Task", "UseDate", "Id = 1")->toBool());

    // Outside a list the type text stays as the list last set it.
    const auto loose = task("Loose");
    loose->letTaskType(Call);
    EXPECT_EQ(loose->TaskTypeText(), "");
}

TEST_P(TaskListTest, CommentsInPiecesNeverNullEmptiedOnlyByAnEmptyText)
{
    // Two and a half pieces of 16384 bytes.
    const QString longText = QString(20480, u'x') + QStringLiteral("end");
    insertTask(1, "With", QDate(2024, 1, 1), Call, longText);
    insertTask(2, "Without", QDate(2024, 1, 2));
    auto l = list();
    EXPECT_EQ(l->ItemWithId(1)->Comment(), Variant(longText));
    const auto without = l->ItemWithId(2);
    EXPECT_EQ(without->Comment(), Variant(QString()));

    // Null leaves the stored text; any other text is written.
    const auto with = l->ItemWithId(1);
    with->letComment(Variant::null());
    EXPECT_EQ(storedText(1, "Comment"), longText);
    EXPECT_EQ(with->Comment(), Variant(QString()));
    with->letComment(QStringLiteral("Short now"));
    EXPECT_EQ(storedText(1, "Comment"), "Short now");
    // An empty text empties the stored one, so a cleared text stays cleared;
    // a later text is written afresh.
    with->letComment(QString());
    EXPECT_EQ(storedText(1, "Comment"), "<null>");
    EXPECT_EQ(with->Comment(), Variant(QString()));
    l->Destroy();
    l = list();
    EXPECT_EQ(l->ItemWithId(1)->Comment(), Variant(QString()));
    l->ItemWithId(1)->letComment(QStringLiteral("Short now"));
    EXPECT_EQ(storedText(1, "Comment"), "Short now");

    // A fresh list reads it anew.
    l->Destroy();
    EXPECT_EQ(list()->ItemWithId(1)->Comment(), Variant(QStringLiteral("Short now")));
}

TEST_P(TaskListTest, AccessorsLetTheirOwnFailuresReachTheCaller)
{
    insertTask(1, "Held", QDate(2024, 1, 1));
    std::shared_ptr<clsTask> t;
    {
        auto l = list();
        t = l->ItemWithId(1);
    }
    // The list is gone while the task still says it is held.
    EXPECT_THROW(t->letTitle("Nowhere"), automation::Error);
    EXPECT_EQ(t->Title(), "Nowhere");
    {
        // Comment ends quietly like the lists.
        const ExpectQuietFailures expect(2);
        t->letComment(QStringLiteral("Nowhere either"));
        EXPECT_EQ(t->Comment(), Variant(QStringLiteral("Nowhere either")));
        t->letComment(Variant::null());
        t->Create();
        t->setInList(true);
        EXPECT_EQ(t->Comment(), Variant(QString()));
    }
    // A write that fails inside the list returns normally.
    auto l = list();
    const auto held = l->ItemWithId(1);
    execute("Delete From Task");
    {
        const ExpectQuietFailures expect(1);
        EXPECT_NO_THROW(held->letStatus(3));
    }
}

TEST_P(TaskListTest, ARowWithANullEndsTheLoadAndLeavesTheListToLoadAgain)
{
    insertTask(1, "Good", QDate(2024, 1, 1));
    insertTask(2, "Bad", QDate(2024, 1, 2));
    execute("Update Task Set Priority = Null Where Id = 2");
    auto l = std::make_shared<clsTaskList>();
    l->Create();
    {
        const ExpectQuietFailures expect(1);
        l->Load();
    }
    EXPECT_EQ(l->Count(), 1);
    EXPECT_FALSE(l->loaded());
    const auto good = l->ItemWithId(1);
    execute("Update Task Set Priority = 4 Where Id = 2");
    l->Load();
    EXPECT_TRUE(l->loaded());
    EXPECT_EQ(l->Count(), 2);
    EXPECT_EQ(l->ItemWithId(1), good);
}

QUARRY_ON_EVERY_ENGINE(TaskListTest);

} // namespace
} // namespace quarry

// Appraisal templates and appraisals on a real database: the list's
// selections, Add, Update, SoftDelete and Remove with the lines, objects
// opened alone, Content in pieces, the looked-up texts, and AddAppraisal
// copying a template's lines into a new appraisal.
#include "services/quarry/appraisals/clsappraisallist.h"

#include "services/quarry/appraisals/clsappraisal.h"
#include "services/quarry/appraisals/tests/appraisaltest.h"

#include <gtest/gtest.h>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

// Templates 7 (folder 1) and 6 (folder 2); appraisals 8 and 12 of Ada (42)
// made from 7 and 6, and appraisal 9 of Bob (43) made from 7, soft-deleted.
// Template 7 has section 10 with questions 21 and 20 (20 with auto text
// 30) and section 11.
class AppraisalListTest : public quarry::testing::AppraisalTest
{
protected:
    void SetUp() override
    {
        AppraisalTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow("Party", {{"Id", qint32(42)}, {"Type", qint32(3)}, {"Name", "Ada Lovelace"}, {"Status", qint32(1)}});
        insertRow("Party", {{"Id", qint32(43)}, {"Type", qint32(3)}, {"Name", "Bob Byte"}, {"Status", qint32(1)}});
        insertAppraisal(7, "Annual review", 1, 1);
        insertAppraisal(6, "Probation review", 1, 2);
        insertAppraisal(8, "Review of Ada", 0, 7, 42);
        insertAppraisal(12, "Probation of Ada", 0, 6, 42);
        insertAppraisal(9, "Review of Bob", 0, 7, 43, envZYNAppraisalDeleted);
        execute("Update Appraisal Set Author = 43 Where Id = 7");
        insertText(1, envZYNAppraisalSection, "Teamwork");
        insertText(2, envZYNAppraisalQuestion, "On time?");
        insertText(3, envZYNAppraisalQuestion, "Helps others?");
        insertText(4, envZYNAppraisalAutoText, "Always");
        insertText(5, envZYNAppraisalSection, "Leadership");
        insertLine({10, 7, 1, 0, 1, 5, 0});
        insertLine({11, 7, 5, 0, 2});
        insertLine({20, 7, 2, 10, 2, 3});
        insertLine({21, 7, 3, 10, 1});
        insertLine({30, 7, 4, 20, 1});
    }
    struct Selection
    {
        qint32 listType = -1;
        qint32 parentId = -1;
        qint32 party = -1;
        bool loadAll = false;
        bool showDeleted = false;
    };
    static std::shared_ptr<clsAppraisalList> appraisals(const Selection &s)
    {
        auto l = std::make_shared<clsAppraisalList>();
        l->Create();
        l->letListType(s.listType);
        l->letParentId(s.parentId);
        l->letParty(s.party);
        l->letLoadAll(s.loadAll);
        l->letShowDeleted(s.showDeleted);
        l->Load();
        return l;
    }
    static QList<qint32> ids(const std::shared_ptr<clsAppraisalList> &list)
    {
        QList<qint32> result;
        for (const auto &a : list->items())
            result << a->Id();
        return result;
    }
    static std::shared_ptr<clsAppraisal> standalone(qint32 id)
    {
        auto a = std::make_shared<clsAppraisal>();
        a->Create();
        a->CreateStandAlone(id);
        return a;
    }
    QDate storedDate(qint32 id, const QString &column)
    {
        return scalar(QStringLiteral("Select %1 From Appraisal Where Id = ?").arg(column), {id})->toDateTime().date();
    }
};

TEST_P(AppraisalListTest, LoadSelectsTemplatesOrAppraisalsByTitle)
{
    const struct
    {
        Selection selection;
        QList<qint32> ids;
        qint32 listTypeAfter;
    } cases[] = {
        {{}, {}, 1},                               // templates of folder -1
        {{1, 1}, {7}, 1},                          // of folder 1
        {{5, 2}, {6}, 1},                          // any type but 0 is 1
        {{1, 1, -1, true}, {7, 6}, 1},             // of every folder
        {{0, 7, 42}, {12, 8}, 0},                  // Ada's, whatever the parent
        {{0, 7, 0, true}, {12, 8}, 0},             // everybody's not deleted
        {{0, -1, -1, false, true}, {12, 8, 9}, 0}, // and the deleted one
    };
    for (const auto &c : cases) {
        const auto list = appraisals(c.selection);
        EXPECT_EQ(ids(list), c.ids) << c.selection.listType << " " << c.selection.parentId;
        EXPECT_EQ(list->ListType(), c.listTypeAfter);
    }
    const auto templates = appraisals({1, 1});
    EXPECT_EQ(templates->ItemWithId(7), templates->ItemWithKey("ATID=00000007"));
    const auto ada = appraisals({0, -1, 42});
    const auto review = ada->ItemWithId(8);
    ASSERT_EQ(review, ada->ItemWithKey("APID=00000008"));
    EXPECT_EQ(ada->ItemWithKey("ATID=00000008"), nullptr);
    EXPECT_EQ(review->Title(), "Review of Ada");
    EXPECT_EQ(review->AppraisalType(), 0);
    EXPECT_EQ(review->Party(), 42);
    EXPECT_EQ(review->Parent(), 7);
    EXPECT_EQ(review->Status(), envZYNAppraisalNew);
    EXPECT_EQ(review->Version(), 1);
    EXPECT_EQ(review->AppraisalFrom().date(), QDate(2026, 1, 1));
    EXPECT_EQ(review->AppraisalTo().date(), QDate(2026, 12, 31));
    EXPECT_EQ(review->Created().date(), QDate::currentDate()); // the database's
    EXPECT_TRUE(review->inList());
    EXPECT_TRUE(review->Content().isNull()); // an empty column

    // A Null in a read column ends the load at that row.
    execute("Update Appraisal Set Version = Null Where Id = 8");
    std::shared_ptr<clsAppraisalList> stopped;
    {
        const ExpectQuietFailures expect(1);
        stopped = appraisals({0, -1, 42});
    }
    EXPECT_EQ(ids(stopped), (QList<qint32>{12}));
}

TEST_P(AppraisalListTest, AddUpdateAndSoftDeleteWriteThroughTheListsRowSet)
{
    const auto ada = appraisals({0, -1, 42});
    auto added = std::make_shared<clsAppraisal>();
    added->Create();
    added->letTitle("Mid-year of Ada");
    added->letParty(7);
    added->letParent(7);
    added->letStatus(envZYNAppraisalInProgress);
    added->letVersion(2);
    ada->Add(added);
    EXPECT_EQ(added->Id(), 13);
    EXPECT_EQ(ada->ItemWithId(13), added);
    EXPECT_EQ(added->Party(), 42);
    EXPECT_EQ(number("Appraisal", "PartyId", 13), 42);
    EXPECT_EQ(number("Appraisal", "Type", 13), 0);
    EXPECT_EQ(number("Appraisal", "Status", 13), envZYNAppraisalInProgress);
    EXPECT_EQ(storedDate(13, "Created"), QDate::currentDate());

    // A list item's write-through rewrites the list's columns, LastUpdated
    // the day's date without the time; Type and Created only reach the object.
    const auto review = ada->ItemWithId(8);
    execute("Update Appraisal Set LastUpdated = ? Where Id = 8", {QDate(2020, 5, 5)});
    review->letReadOnly(true);
    EXPECT_EQ(number("Appraisal", "ReadOnly", 8), 0);
    review->letTitle("Annual review of Ada");
    EXPECT_EQ(text("Appraisal", "Title", 8), "Annual review of Ada");
    EXPECT_NE(number("Appraisal", "ReadOnly", 8), 0);
    const QDateTime lastUpdated = scalar("Select LastUpdated From Appraisal Where Id = 8")->toDateTime();
    EXPECT_EQ(lastUpdated, QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(review->LastUpdated().date(), QDate::currentDate()); // as loaded
    review->letAppraisalType(1);
    review->letCreated(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
    EXPECT_EQ(number("Appraisal", "Type", 8), 0);
    EXPECT_EQ(storedDate(8, "Created"), QDate::currentDate());
    review->letAppraisalType(0);

    // SoftDelete marks the row and drops the item, which keeps its Status.
    ada->SoftDelete(review);
    EXPECT_EQ(number("Appraisal", "Status", 8), envZYNAppraisalDeleted);
    EXPECT_EQ(ada->ItemWithId(8), nullptr);
    EXPECT_EQ(review->Status(), envZYNAppraisalNew);
    EXPECT_EQ(rows("AppraisalDetail", "Appraisal = 8"), 0);

    // A list that never loaded writes nothing.
    auto unloaded = std::make_shared<clsAppraisalList>();
    unloaded->Create();
    auto refused = std::make_shared<clsAppraisal>();
    refused->Create();
    {
        const ExpectQuietFailures expect(1);
        unloaded->Add(refused);
    }
    EXPECT_EQ(refused->Id(), -1);
}

TEST_P(AppraisalListTest, RemoveTakesTheLinesWithItAndATemplateLeavesItsAppraisals)
{
    insertLine({40, 8, 1, 0, 1});
    insertLine({41, 8, 2, 40, 1});
    const auto ada = appraisals({0, -1, 42});
    // The object's own Remove takes the lines and leaves the row.
    ada->ItemWithId(8)->Remove();
    EXPECT_EQ(rows("AppraisalDetail", "Appraisal = 8"), 0);
    EXPECT_EQ(rows("Appraisal", "Id = 8"), 1);
    insertLine({42, 12, 5, 0, 1});
    ada->Remove(ada->ItemWithId(12));
    EXPECT_EQ(rows("Appraisal", "Id = 12"), 0);
    EXPECT_EQ(rows("AppraisalDetail", "Appraisal = 12"), 0);
    EXPECT_EQ(ada->Count(), 1);

    // Removing template 7 removes its lines (into the pool where their text
    // has no unattached line yet) and none of the appraisals made from it.
    const auto templates = appraisals({1, 1});
    const auto annual = templates->ItemWithId(7);
    ASSERT_NE(annual->AppraisalList(), nullptr);
    templates->Remove(annual);
    EXPECT_EQ(rows("Appraisal", "Id = 7"), 0);
    EXPECT_EQ(rows("Appraisal", "Id In (8, 9)"), 2);
    EXPECT_EQ(rows("AppraisalDetail", "Appraisal = 7"), 0);
    EXPECT_EQ(annual->AppraisalList(), annual->AppraisalList());
}

TEST_P(AppraisalListTest, AnObjectOpenedAloneWritesItsOwnRow)
{
    const auto alone = standalone(8);
    EXPECT_TRUE(alone->standalone());
    EXPECT_EQ(alone->Title(), "Review of Ada");
    EXPECT_EQ(alone->Party(), 42);
    EXPECT_EQ(alone->PartyText(), "Ada Lovelace");
    alone->letStatus(envZYNAppraisalComplete);
    alone->letLastUpdated(QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    alone->letAppraisalType(1);
    EXPECT_EQ(number("Appraisal", "Status", 8), envZYNAppraisalComplete);
    EXPECT_EQ(storedDate(8, "LastUpdated"), QDate(2024, 2, 29));
    EXPECT_EQ(number("Appraisal", "Type", 8), 1);
    alone->letParty(43); // stores only
    EXPECT_EQ(number("Appraisal", "PartyId", 8), 42);

    // Content in pieces, read back by another object at most once.
    QByteArray document(40000, 'd');
    document.append("end");
    alone->letContent(document);
    const auto again = standalone(8);
    EXPECT_EQ(again->Content(), Variant(document));
    execute("Update Appraisal Set Content = Null Where Id = 8");
    EXPECT_EQ(again->Content(), Variant(document));

    // Inserting: a template carries no PartyId, an appraisal its own.
    for (const qint32 type : {1, 0}) {
        auto made = std::make_shared<clsAppraisal>();
        made->Create();
        made->letTitle("Made alone");
        made->letAppraisalType(type);
        made->letParty(42);
        made->CreateStandAlone(0);
        EXPECT_GT(made->Id(), 12);
        EXPECT_EQ(number("Appraisal", "PartyId", made->Id()), type == 1 ? -1 : 42);
        EXPECT_EQ(number("Appraisal", "Status", made->Id()), 0);
        made->letVersion(4);
        EXPECT_EQ(number("Appraisal", "Version", made->Id()), 4);
    }

    // An id without a row leaves a detached object whose setters only store.
    const auto none = standalone(99);
    EXPECT_FALSE(none->standalone());
    EXPECT_EQ(none->Id(), -1);
    none->letTitle("Nowhere");
    EXPECT_EQ(none->Title(), "Nowhere");
    EXPECT_EQ(rows("Appraisal", "Title = 'Nowhere'"), 0);
    {
        const ExpectQuietFailures expect(1);
        EXPECT_TRUE(none->Content().isEmpty());
    }
    // A Null stops the reading at its column; the object is still standalone.
    execute("Update Appraisal Set Version = Null Where Id = 12");
    std::shared_ptr<clsAppraisal> partly;
    {
        const ExpectQuietFailures expect(1);
        partly = standalone(12);
    }
    EXPECT_TRUE(partly->standalone());
    EXPECT_EQ(partly->Author(), 0);
    EXPECT_EQ(partly->Version(), -1);
    EXPECT_EQ(partly->Party(), -1);
}

TEST_P(AppraisalListTest, ContentOfAListItemAndTheLookedUpTexts)
{
    const auto templates = appraisals({1, 1});
    const auto annual = templates->ItemWithId(7);
    annual->letContent(QByteArray("template document"));
    const auto reread = appraisals({1, 1});
    EXPECT_EQ(reread->ItemWithId(7)->Content(), Variant(QByteArray("template document")));
    // An empty value is kept by the object and not written.
    annual->letContent(QByteArray());
    EXPECT_EQ(appraisals({1, 1})->ItemWithIndex(1)->Content(), Variant(QByteArray("template document")));

    EXPECT_EQ(annual->AuthorText(), "Bob Byte");
    annual->letAuthor(42);
    EXPECT_EQ(annual->AuthorText(), "Bob Byte"); // kept
    const auto ada = appraisals({0, -1, 42});
    const auto review = ada->ItemWithId(12);
    EXPECT_EQ(review->StatusText(), "");        // no entry 0 in group 1028
    EXPECT_EQ(review->LastUpdatedByText(), ""); // no party 0
    review->letStatus(envZYNAppraisalComplete);
    EXPECT_EQ(review->StatusText(), "Completed");
}

TEST_P(AppraisalListTest, AddAppraisalCopiesTheTemplatesLinesUnderNewIds)
{
    const auto templates = appraisals({1, 1});
    const auto annual = templates->ItemWithId(7);
    annual->letParty(42);
    qint32 author = -1;
    const auto made = annual->AddAppraisal("Review of Ada, 2027", 0, author);
    ASSERT_NE(made, nullptr);
    const qint32 id = made->Id();
    EXPECT_EQ(id, 13);
    EXPECT_EQ(made->AppraisalType(), 0);
    EXPECT_EQ(made->Status(), envZYNAppraisalNew);
    EXPECT_EQ(made->Version(), 1);
    EXPECT_FALSE(made->ReadOnly());
    EXPECT_EQ(made->Parent(), 7);
    EXPECT_EQ(made->Party(), 42);  // the template's
    EXPECT_EQ(made->Author(), 43); // the template's
    EXPECT_EQ(made->LastUpdatedBy(), 0);
    EXPECT_EQ(made->AppraisalFrom(), clsAppraisal::zeroDate());
    EXPECT_EQ(number("Appraisal", "Type", id), 0);
    EXPECT_EQ(number("Appraisal", "PartyId", id), 42);
    EXPECT_EQ(storedDate(id, "AppraisalTo"), QDate(1899, 12, 30));
    // The template hands out the appraisals made from it, this one included.
    EXPECT_EQ(annual->AppraisalList()->ItemWithId(id), made);
    EXPECT_EQ(ids(annual->AppraisalList()), (QList<qint32>{8, 13})); // added at the end

    // Copies of the template's tree, with parents remapped to the new ids.
    const auto sections = made->AppraisalDetailList();
    ASSERT_EQ(sections->Count(), 2);
    const auto section = sections->ItemWithIndex(1);
    EXPECT_EQ(section->Source(), 1);
    EXPECT_EQ(section->Weighting(), 5);
    EXPECT_EQ(section->Appraisal(), id);
    const auto questions = section->AppraisalDetailList();
    ASSERT_EQ(questions->Count(), 2);
    EXPECT_EQ(questions->ItemWithIndex(1)->Source(), 3);
    const auto onTime = questions->ItemWithIndex(2);
    EXPECT_EQ(onTime->Source(), 2);
    EXPECT_EQ(onTime->Parent(), section->Id());
    EXPECT_EQ(onTime->Weighting(), 3);
    const auto autoTexts = onTime->AppraisalDetailList();
    ASSERT_EQ(autoTexts->Count(), 1);
    EXPECT_EQ(autoTexts->ItemWithIndex(1)->Parent(), onTime->Id());
    EXPECT_EQ(autoTexts->ItemWithIndex(1)->Title(), Variant(QStringLiteral("Always")));
    EXPECT_EQ(rows("AppraisalDetail", QStringLiteral("Appraisal = %1").arg(id)), 5);
    EXPECT_EQ(rows("AppraisalDetail", "Appraisal = 7 And Id In (10, 11, 20, 21, 30)"), 5);
    EXPECT_EQ(rows("AppraisalDetail", QStringLiteral("Appraisal = %1 And Id <= 30").arg(id)), 0);

    // An author given and a party given win over the template's.
    author = 42;
    const auto second = annual->AddAppraisal("Review of Bob, 2027", 43, author);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Party(), 43);
    EXPECT_EQ(second->Author(), 42);

    // Not from an appraisal, nor without a title.
    const auto review = appraisals({0, -1, 42})->ItemWithId(8);
    EXPECT_EQ(review->AddAppraisal("From an appraisal", 42, author), nullptr);
    EXPECT_EQ(review->AppraisalList(), nullptr);
    EXPECT_EQ(annual->AddAppraisal(QString(), 42, author), nullptr);
    EXPECT_EQ(rows("Appraisal"), 7);
}

TEST_P(AppraisalListTest, TheLineListsOfAnAppraisal)
{
    // An object never stored has no lines.
    auto fresh = std::make_shared<clsAppraisal>();
    fresh->Create();
    EXPECT_TRUE(fresh->AppraisalDetailList()->IsEmpty());

    // A set replaces an appraisal's lines with copies of the given ones.
    insertLine({40, 8, 5, 0, 1});
    const auto review = standalone(8);
    ASSERT_EQ(review->AppraisalDetailList()->Count(), 1);
    review->setAppraisalDetailList(standalone(7)->AppraisalDetailList());
    const auto sections = review->AppraisalDetailList();
    EXPECT_EQ(sections->Count(), 2);
    EXPECT_EQ(rows("AppraisalDetail", "Appraisal = 8"), 5);
    EXPECT_EQ(number("AppraisalDetail", "Appraisal", 40), 0); // its text's first in the pool

    // Destroying an appraisal list drops the thread's text caches.
    EXPECT_EQ(sections->ItemWithIndex(1)->Title(), Variant(QStringLiteral("Teamwork")));
    EXPECT_TRUE(cached(envZYNAppraisalSection));
    appraisals({1, 1})->Destroy();
    EXPECT_FALSE(cached(envZYNAppraisalSection));
    review->Destroy();
    EXPECT_EQ(review->Id(), -1);
    EXPECT_FALSE(review->standalone());
    EXPECT_EQ(review->Title(), "Review of Ada"); // Destroy keeps the title
}

TEST_P(AppraisalListTest, ALineTheDatabaseRefusesIsLeftOutAndTheOthersAreCopied)
{
    // The database refuses copies of question 21 (text 3) outside template 7.
    const QString table = connection()->quoteIdentifier("AppraisalDetail");
    const QString source = connection()->quoteIdentifier("AppraisalDetail", "Source");
    const QString appraisal = connection()->quoteIdentifier("AppraisalDetail", "Appraisal");
    if (GetParam() == ado::Engine::SQLite) {
        execute(QStringLiteral("Create Trigger refuse Before Insert On %1 When New.%2 = 3 And New.%3 <> 7 "
                               "Begin Select Raise(Abort, 'refused'); End")
                    .arg(table, source, appraisal));
    } else {
        execute(QStringLiteral("Create Function refuse() Returns trigger As $$ Begin If New.%1 = 3 And New.%2 <> 7 "
                               "Then Raise Exception 'refused'; End If; Return New; End $$ Language plpgsql")
                    .arg(source, appraisal));
        execute(QStringLiteral("Create Trigger refuse Before Insert On %1 For Each Row Execute Function refuse()")
                    .arg(table));
    }
    const auto templates = appraisals({1, 1});
    qint32 author = -1;
    std::shared_ptr<clsAppraisal> made;
    {
        const ExpectQuietFailures expect(1);
        made = templates->ItemWithId(7)->AddAppraisal("Review of Ada, 2027", 42, author);
    }
    ASSERT_NE(made, nullptr);
    // Both sections, question 20 and its auto text; not question 21.
    EXPECT_EQ(rows("AppraisalDetail", QStringLiteral("Appraisal = %1").arg(made->Id())), 4);
    EXPECT_EQ(rows("AppraisalDetail", QStringLiteral("Appraisal = %1 And Source = 3").arg(made->Id())), 0);
    EXPECT_EQ(rows("Appraisal", QStringLiteral("Id = %1").arg(made->Id())), 1);
}

QUARRY_ON_EVERY_ENGINE(AppraisalListTest);

} // namespace
} // namespace quarry

// Appraisal lines on a real database: line trees of three levels loaded by
// Ordering, the two selection modes, Add with the next ordering, the lines'
// write-through and comments, Attach copying a line with its sub-lines, and
// Remove detaching a line into the pool of unattached lines or deleting it
// (with its text when no line uses it any more).
#include "services/quarry/appraisals/clsappraisaldetaillist.h"

#include "services/quarry/appraisals/tests/appraisaltest.h"

#include <gtest/gtest.h>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

// Template 7 with two sections: 10 (questions 21 and 20, in that order,
// each with an auto text) and 11; appraisal 8, made from it, with one
// section 40; and an unattached section 50 with an unattached question 51.
class AppraisalDetailListTest : public quarry::testing::AppraisalTest
{
protected:
    void SetUp() override
    {
        AppraisalTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertAppraisal(7, "Annual review", 1, 1);
        insertAppraisal(8, "Review of Ada", 0, 7, 42);
        insertText(1, envZYNAppraisalSection, "Teamwork");
        insertText(2, envZYNAppraisalQuestion, "On time?");
        insertText(3, envZYNAppraisalQuestion, "Helps others?");
        insertText(4, envZYNAppraisalAutoText, "Always");
        insertText(5, envZYNAppraisalSection, "Leadership");
        insertText(6, envZYNAppraisalAutoText, "Never");
        insertLine({10, 7, 1, 0, 1, 5, 3});
        insertLine({11, 7, 5, 0, 2});
        insertLine({20, 7, 2, 10, 2});
        insertLine({21, 7, 3, 10, 1});
        insertLine({30, 7, 4, 20, 1});
        insertLine({31, 7, 6, 21, 1});
        insertLine({40, 8, 1, 0, 1});
        insertLine({50, 0, 5, 0, 1});
        insertLine({51, 0, 3, 50, 1});
    }
    static QList<qint32> ids(const std::shared_ptr<clsAppraisalDetailList> &list)
    {
        QList<qint32> result;
        for (const auto &line : list->items())
            result << line->Id();
        return result;
    }
    static std::shared_ptr<clsAppraisalDetail> newLine(qint32 source, qint32 ordering = -1)
    {
        auto line = std::make_shared<clsAppraisalDetail>();
        line->Create();
        line->letSource(source);
        line->letOrdering(ordering);
        return line;
    }
};

TEST_P(AppraisalDetailListTest, ALevelLoadsByOrderingUnderTheKeysOfItsKind)
{
    const auto sections = lines(7, 0, envZYNAppraisalSection);
    EXPECT_EQ(ids(sections), (QList<qint32>{10, 11}));
    EXPECT_TRUE(sections->IsCurrent());
    const auto section = sections->ItemWithKey("ASID=00000010");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->Appraisal(), 7);
    EXPECT_EQ(section->Source(), 1);
    EXPECT_EQ(section->Weighting(), 5);
    EXPECT_EQ(section->Score(), 3);
    EXPECT_EQ(section->SourceType(), envZYNAppraisalSection);
    EXPECT_EQ(section->AppraisalText(), "Annual review");

    const auto questions = section->AppraisalDetailList();
    EXPECT_EQ(ids(questions), (QList<qint32>{21, 20}));
    EXPECT_EQ(questions->ItemWithId(21), questions->ItemWithKey("AQID=00000021"));
    EXPECT_EQ(questions->ItemWithKey("ASID=00000021"), nullptr);
    EXPECT_EQ(section->AppraisalDetailList(), questions); // kept
    const auto autoTexts = questions->ItemWithId(20)->AppraisalDetailList();
    EXPECT_EQ(ids(autoTexts), (QList<qint32>{30}));
    EXPECT_EQ(autoTexts->ItemWithId(30)->Title(), Variant(QStringLiteral("Always")));
    EXPECT_EQ(autoTexts->ItemWithId(30)->AppraisalDetailList(), nullptr);

    // ListType 1 sets Parent 0; Parent can be changed afterwards.
    auto l = std::make_shared<clsAppraisalDetailList>();
    l->Create();
    l->letParent(9);
    l->letListType(envZYNAppraisalSection);
    EXPECT_EQ(l->Parent(), 0);
    // A list never loaded reloads with the defaults and holds nothing.
    EXPECT_EQ(l->ItemWithIndex(1), nullptr);
    EXPECT_EQ(l->Appraisal(), -1);
    EXPECT_TRUE(l->IsCurrent());

    // An unattached line's appraisal text.
    EXPECT_EQ(lines(0, 0, envZYNAppraisalSection)->ItemWithId(50)->AppraisalText(), "Unattached");
}

TEST_P(AppraisalDetailListTest, TheSelectionModesOfferTemplateAndUnattachedLinesById)
{
    const auto offered = lines(-1, 0, envZYNAppraisalSection, true);
    EXPECT_EQ(ids(offered), (QList<qint32>{10, 11, 50})); // not appraisal 8's
    const auto questionsOffered = lines(-1, 0, envZYNAppraisalQuestion, false, true);
    EXPECT_EQ(ids(questionsOffered), (QList<qint32>{20, 21, 51}));
    // A section of the selection hands out its questions by Id.
    EXPECT_EQ(ids(offered->ItemWithId(10)->AppraisalDetailList()), (QList<qint32>{20, 21}));
    // The questions mode holds no sections; a type it has no query for
    // holds nothing.
    {
        const ExpectQuietFailures expect(1);
        EXPECT_TRUE(lines(-1, 0, envZYNAppraisalSection, false, true)->IsEmpty());
    }

    // In a selection mode Add and Update do nothing, and lines only store.
    const auto section = offered->ItemWithId(10);
    section->letScore(9);
    EXPECT_EQ(number("AppraisalDetail", "Score", 10), 3);
    const auto added = newLine(5, 0);
    offered->Add(added);
    EXPECT_EQ(added->Id(), -1);
    EXPECT_EQ(rows("AppraisalDetail"), 9);
    // Nor does a set of its sub-lines.
    const auto before = section->AppraisalDetailList();
    section->setAppraisalDetailList(lines(0, 50, envZYNAppraisalQuestion));
    EXPECT_EQ(section->AppraisalDetailList(), before);
}

TEST_P(AppraisalDetailListTest, AddTakesTheListsPlaceAndTheNextOrderingOnlyFor0)
{
    const auto questions = lines(7, 10, envZYNAppraisalQuestion);
    const auto next = newLine(2, 0);
    next->letWeighting(4);
    next->letComment("Needs a comment");
    questions->Add(next);
    EXPECT_EQ(next->Id(), 52);
    EXPECT_EQ(next->Appraisal(), 7);
    EXPECT_EQ(next->Parent(), 10);
    EXPECT_EQ(next->Ordering(), 3);
    EXPECT_EQ(next->SourceType(), envZYNAppraisalQuestion);
    EXPECT_EQ(questions->ItemWithIndex(3), next); // at the end
    EXPECT_EQ(number("AppraisalDetail", "Ordering", 52), 3);
    EXPECT_EQ(number("AppraisalDetail", "Weighting", 52), 4);
    EXPECT_EQ(text("AppraisalDetail", "Comment", 52), "Needs a comment");
    // The -1 of a new line is written as it is.
    const auto plain = newLine(3);
    questions->Add(plain);
    EXPECT_EQ(number("AppraisalDetail", "Ordering", plain->Id()), -1);

    // The first line of a level gets ordering 1, and a section list writes
    // parent 0 whatever its Parent says.
    const auto sections = lines(9, 0, envZYNAppraisalSection);
    sections->letParent(12);
    const auto first = newLine(1, 0);
    sections->Add(first);
    EXPECT_EQ(first->Ordering(), 1);
    EXPECT_EQ(number("AppraisalDetail", "Parent", first->Id()), 0);

    // A line of another list whose comment was never read comes without it.
    execute("Update AppraisalDetail Set Comment = 'Old' Where Id = 40");
    const auto taken = lines(8, 0, envZYNAppraisalSection)->ItemWithId(40);
    sections->Add(taken);
    EXPECT_EQ(number("AppraisalDetail", "Appraisal", taken->Id()), 9);
    EXPECT_EQ(text("AppraisalDetail", "Comment", taken->Id()), "<null>");
    EXPECT_EQ(text("AppraisalDetail", "Comment", 40), "Old");

    // A read-only list writes nothing; the line keeps its new id.
    auto readOnly = std::make_shared<clsAppraisalDetailList>();
    readOnly->Create();
    readOnly->letAppraisal(7);
    readOnly->letListType(envZYNAppraisalSection);
    readOnly->letReadOnly(true);
    readOnly->Load();
    const auto refused = newLine(1, 0);
    {
        const ExpectQuietFailures expect(1);
        readOnly->Add(refused);
    }
    EXPECT_GT(refused->Id(), 0);
    EXPECT_EQ(text("AppraisalDetail", "Id", refused->Id()), "<no row>");
}

TEST_P(AppraisalDetailListTest, LetsWriteTheLineAndANewOrderingMakesTheListReload)
{
    const auto sections = lines(7, 0, envZYNAppraisalSection);
    const auto first = sections->ItemWithIndex(1);
    first->letScore(8);
    EXPECT_EQ(number("AppraisalDetail", "Score", 10), 8);
    EXPECT_TRUE(sections->IsCurrent());
    first->letWeighting(2);
    EXPECT_EQ(number("AppraisalDetail", "Weighting", 10), 2);

    first->letOrdering(3);
    EXPECT_EQ(number("AppraisalDetail", "Ordering", 10), 3);
    EXPECT_FALSE(sections->IsCurrent());
    const auto reloaded = sections->ItemWithIndex(1);
    EXPECT_EQ(reloaded->Id(), 11);
    EXPECT_TRUE(sections->IsCurrent());
    EXPECT_EQ(first->Id(), -1); // the objects held before are reset
    EXPECT_EQ(sections->ItemWithIndex(2)->Id(), 10);

    // A line no list holds only stores.
    const auto loose = newLine(1);
    loose->letScore(5);
    EXPECT_EQ(loose->Score(), 5);
}

TEST_P(AppraisalDetailListTest, ACommentIsReadOnFirstUseAndWrittenOnceKnown)
{
    execute("Update AppraisalDetail Set Comment = 'Good' Where Id = 10");
    const auto sections = lines(7, 0, envZYNAppraisalSection);
    const auto first = sections->ItemWithId(10);
    EXPECT_EQ(first->Comment(), Variant(QStringLiteral("Good")));
    first->letComment(QString(20000, u'c'));
    EXPECT_EQ(text("AppraisalDetail", "Comment", 10), QString(20000, u'c'));
    // The empty comment and Null do not clear the column.
    first->letComment(QString());
    first->letComment(Variant::null());
    EXPECT_EQ(text("AppraisalDetail", "Comment", 10).size(), 20000);

    // An empty column reads as Null; a comment set before any read waits
    // for the line's next write.
    const auto second = sections->ItemWithId(11);
    second->letComment("Later");
    EXPECT_EQ(text("AppraisalDetail", "Comment", 11), "<null>");
    second->letScore(1);
    EXPECT_EQ(text("AppraisalDetail", "Comment", 11), "Later");
    const auto questions = lines(7, 10, envZYNAppraisalQuestion);
    EXPECT_TRUE(questions->ItemWithId(20)->Comment().isNull());
}

TEST_P(AppraisalDetailListTest, AttachCopiesALineWithItsSubLinesUnderNewIdsAndTheSameTexts)
{
    execute("Update AppraisalDetail Set Comment = 'Not copied' Where Id = 20");
    const auto section = lines(7, 0, envZYNAppraisalSection)->ItemWithId(10);
    const auto target = lines(9, 0, envZYNAppraisalSection);
    target->Attach(section);
    ASSERT_EQ(target->Count(), 1);
    const auto copy = target->ItemWithIndex(1);
    EXPECT_EQ(copy->Id(), 52);
    EXPECT_EQ(copy->Appraisal(), 9);
    EXPECT_EQ(copy->Source(), 1);
    EXPECT_EQ(copy->Parent(), 0);
    EXPECT_EQ(copy->Ordering(), 1);
    EXPECT_EQ(copy->Weighting(), 5);
    EXPECT_EQ(copy->Score(), 3);
    EXPECT_EQ(copy->Title(), Variant(QStringLiteral("Teamwork")));
    EXPECT_EQ(rows("AppraisalDetail", "Appraisal = 9"), 5);
    EXPECT_EQ(rows("AppraisalSource"), 6); // texts are shared
    // The copied tree under the new ids, in the template's order.
    const auto questions = lines(9, 52, envZYNAppraisalQuestion);
    ASSERT_EQ(questions->Count(), 2);
    QList<qint32> sources;
    for (const auto &q : questions->items()) {
        sources << q->Source();
        EXPECT_NE(q->Id(), 20);
        EXPECT_NE(q->Id(), 21);
        EXPECT_TRUE(q->Comment().isNull());
        const auto autoTexts = lines(9, q->Id(), envZYNAppraisalAutoText);
        ASSERT_EQ(autoTexts->Count(), 1);
        sources << autoTexts->ItemWithIndex(1)->Source();
    }
    EXPECT_EQ(sources, (QList<qint32>{3, 6, 2, 4}));
    // The template's own lines are unchanged.
    EXPECT_EQ(rows("AppraisalDetail", "Appraisal = 7"), 6);

    // On an auto-text list only the line itself is copied.
    const auto question = lines(7, 10, envZYNAppraisalQuestion)->ItemWithId(20);
    lines(9, 99, envZYNAppraisalAutoText)->Attach(question);
    EXPECT_EQ(rows("AppraisalDetail", "Parent = 99"), 1);
    EXPECT_EQ(rows("AppraisalDetail", "Appraisal = 9"), 6);
}

TEST_P(AppraisalDetailListTest, RemoveDetachesTheFirstLineOfATextAndDeletesTheRest)
{
    // Section 10's text has no unattached line: it moves to the pool, and
    // its tree follows, each line by its own text: question 21's text has
    // one (51), so 21 is deleted, while its auto text 31, whose text has
    // none, moves to the pool under its deleted parent.
    const auto sections = lines(7, 0, envZYNAppraisalSection);
    sections->Remove(sections->ItemWithId(10));
    EXPECT_EQ(ids(sections), (QList<qint32>{11}));
    EXPECT_EQ(number("AppraisalDetail", "Appraisal", 10), 0);
    EXPECT_EQ(number("AppraisalDetail", "Appraisal", 20), 0);
    EXPECT_EQ(number("AppraisalDetail", "Parent", 20), 10);
    EXPECT_EQ(number("AppraisalDetail", "Appraisal", 30), 0);
    EXPECT_EQ(text("AppraisalDetail", "Id", 21), "<no row>");
    EXPECT_EQ(text("AppraisalSource", "Id", 3), "3"); // 51 still uses it
    EXPECT_EQ(number("AppraisalDetail", "Appraisal", 31), 0);
    EXPECT_EQ(number("AppraisalDetail", "Parent", 31), 21);

    // Appraisal 8's section shares text 1, which is in the pool now: deleted.
    const auto other = lines(8, 0, envZYNAppraisalSection);
    other->Remove(other->ItemWithId(40));
    EXPECT_EQ(text("AppraisalDetail", "Id", 40), "<no row>");
    EXPECT_EQ(text("AppraisalSource", "Id", 1), "1"); // line 10 uses it

    // An unattached line is always deleted, with its sub-lines; the text of
    // 50 goes with its last line, the deletion drops the text caches.
    const auto pool = lines(0, 0, envZYNAppraisalSection);
    EXPECT_EQ(pool->ItemWithId(10)->Title(), Variant(QStringLiteral("Teamwork")));
    EXPECT_TRUE(cached(envZYNAppraisalSection));
    sections->Remove(sections->ItemWithId(11)); // 50 shares its text: deleted
    EXPECT_EQ(text("AppraisalDetail", "Id", 11), "<no row>");
    pool->Remove(pool->ItemWithId(50));
    EXPECT_EQ(text("AppraisalDetail", "Id", 50), "<no row>");
    EXPECT_EQ(text("AppraisalDetail", "Id", 51), "<no row>");
    EXPECT_EQ(text("AppraisalSource", "Id", 5), "<no row>");
    EXPECT_EQ(text("AppraisalSource", "Id", 3), "<no row>"); // its last line gone
    EXPECT_FALSE(cached(envZYNAppraisalSection));

    // In a selection mode even a template's line is deleted.
    insertLine({60, 7, 2, 0, 5});
    const auto offered = lines(-1, 0, envZYNAppraisalSection, true);
    offered->Remove(offered->ItemWithId(60));
    EXPECT_EQ(text("AppraisalDetail", "Id", 60), "<no row>");
}

TEST_P(AppraisalDetailListTest, ASetOfSubLinesReplacesThemAndDestroyResetsTheTree)
{
    // Section 11 gets the two questions of section 10 as new lines; the
    // given lines' rows stay.
    const auto sections = lines(7, 0, envZYNAppraisalSection);
    const auto section = sections->ItemWithId(11);
    insertLine({22, 7, 2, 11, 1});
    insertLine({23, 7, 3, 11, 2});
    insertLine({24, 7, 2, 11, 3});
    const auto given = lines(7, 10, envZYNAppraisalQuestion);
    EXPECT_EQ(section->AppraisalDetailList()->Count(), 3);
    section->setAppraisalDetailList(given);
    const auto questions = section->AppraisalDetailList();
    ASSERT_EQ(questions->Count(), 2);
    for (const auto &q : questions->items()) {
        EXPECT_GT(q->Id(), 51);
        EXPECT_EQ(q->Appraisal(), 7);
        EXPECT_EQ(q->Parent(), 11);
    }
    EXPECT_EQ(rows("AppraisalDetail", "Appraisal = 7 And Parent = 11"), 2);
    // The former questions go last to first: 24's text had no unattached
    // line, so 24 moved to the pool (keeping its parent); 23's text is in
    // the pool already (51) and 22's is now (24): both deleted.
    EXPECT_EQ(rows("AppraisalDetail", "Id In (22, 23, 24)"), 1);
    EXPECT_EQ(number("AppraisalDetail", "Appraisal", 24), 0);
    EXPECT_EQ(number("AppraisalDetail", "Parent", 24), 11);
    // The given lines' rows stay as they were.
    EXPECT_EQ(rows("AppraisalDetail", "Id In (20, 21) And Appraisal = 7 And Parent = 10"), 2);

    // Destroy of a section destroys its question lines too.
    const auto q = questions->ItemWithIndex(1);
    section->Destroy();
    EXPECT_EQ(q->Id(), -1);
    EXPECT_EQ(section->Id(), -1);
    EXPECT_EQ(section->Source(), 5); // kept
    EXPECT_EQ(section->childList(), nullptr);
}

QUARRY_ON_EVERY_ENGINE(AppraisalDetailListTest);

} // namespace
} // namespace quarry

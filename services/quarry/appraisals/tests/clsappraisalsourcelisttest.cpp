// Appraisal texts on a real database: the lists of one kind, adding,
// retitling and removing texts, and the thread's three text caches from
// which lines take their titles, with the stale texts they show until the
// caches are dropped.
#include "services/quarry/appraisals/clsappraisalsourcelist.h"

#include "services/quarry/appraisals/clsappraisaldetail.h"
#include "services/quarry/appraisals/tests/appraisaltest.h"

#include <gtest/gtest.h>

#include <thread>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

class AppraisalSourceListTest : public quarry::testing::AppraisalTest
{
protected:
    void SetUp() override
    {
        AppraisalTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertText(1, envZYNAppraisalSection, "Teamwork");
        insertText(2, envZYNAppraisalQuestion, "Does the work on time?", true);
        insertText(3, envZYNAppraisalAutoText, "Always");
        insertText(4, envZYNAppraisalQuestion, Variant::null());
    }
};

TEST_P(AppraisalSourceListTest, LoadHoldsTheTextsOfItsKindUnderTheKindsKeys)
{
    const auto questions = texts(envZYNAppraisalQuestion);
    ASSERT_EQ(questions->Count(), 2);
    const auto first = questions->ItemWithIndex(1);
    EXPECT_EQ(first->Id(), 2); // by Id
    EXPECT_EQ(first->SourceType(), envZYNAppraisalQuestion);
    EXPECT_TRUE(first->ReadOnly());
    EXPECT_EQ(first->Title(), Variant(QStringLiteral("Does the work on time?")));
    EXPECT_TRUE(first->inList());
    // An empty column reads as the empty text.
    EXPECT_EQ(questions->ItemWithIndex(2)->Title(), Variant(QString()));
    EXPECT_EQ(questions->ItemWithKey("AQID=00000004"), questions->ItemWithIndex(2));
    EXPECT_EQ(questions->ItemWithId(2), first);
    EXPECT_EQ(questions->ItemWithId(1), nullptr);
    EXPECT_NE(questions->recordset(), nullptr);

    EXPECT_EQ(texts(envZYNAppraisalSection)->ItemWithKey("ASID=00000001")->Title(),
              Variant(QStringLiteral("Teamwork")));
    EXPECT_EQ(texts(envZYNAppraisalAutoText)->ItemWithId(3)->Title(), Variant(QStringLiteral("Always")));
    // A list of no kind reads every row and holds none.
    for (const qint32 kind : {-1, 0, 4}) {
        const auto none = texts(kind);
        EXPECT_EQ(none->Count(), 0) << kind;
        EXPECT_TRUE(none->IsEmpty()) << kind;
        EXPECT_EQ(none->ItemWithId(2), nullptr) << kind;
    }
    // A second Load adds only what is new.
    insertText(5, envZYNAppraisalQuestion, "New");
    questions->Load();
    EXPECT_EQ(questions->Count(), 3);
    EXPECT_EQ(questions->ItemWithIndex(1), first);
}

TEST_P(AppraisalSourceListTest, AddTakesTheListsKindANewIdAndTheTextInPieces)
{
    const auto questions = texts(envZYNAppraisalQuestion);
    const QString longText = QString(40000, u'x') + QStringLiteral("end");
    const auto added = newText(longText, true);
    added->letSourceType(envZYNAppraisalSection);
    questions->Add(added);
    EXPECT_EQ(added->Id(), 5);
    EXPECT_EQ(added->SourceType(), envZYNAppraisalQuestion);
    EXPECT_EQ(questions->ItemWithKey("AQID=00000005"), added);
    EXPECT_EQ(number("AppraisalSource", "Type", 5), envZYNAppraisalQuestion);
    EXPECT_NE(number("AppraisalSource", "ReadOnly", 5), 0);
    EXPECT_EQ(text("AppraisalSource", "Content", 5), longText);
    // And back through a new list, in pieces.
    EXPECT_EQ(texts(envZYNAppraisalQuestion)->ItemWithId(5)->Title(), Variant(longText));

    // A list of no kind keeps the text's own kind and does not hold it.
    const auto all = texts(-1);
    const auto own = newText("Own kind");
    own->letSourceType(envZYNAppraisalAutoText);
    all->Add(own);
    EXPECT_EQ(number("AppraisalSource", "Type", own->Id()), envZYNAppraisalAutoText);
    EXPECT_EQ(all->Count(), 0);

    // A read-only list adds nothing.
    const auto readOnly = texts(envZYNAppraisalQuestion, true);
    EXPECT_EQ(readOnly->recordset(), nullptr);
    const auto refused = newText("Refused");
    readOnly->Add(refused);
    EXPECT_EQ(refused->Id(), -1);
    EXPECT_EQ(rows("AppraisalSource"), 6);
}

TEST_P(AppraisalSourceListTest, ATitleLetOfAHeldTextIsWrittenOnceItsRowIsKnown)
{
    const auto sections = texts(envZYNAppraisalSection);
    // Added with a Null text: the row holds none, and from then on the
    // row is known, so the next let reaches it.
    const auto blank = newText(Variant::null());
    sections->Add(blank);
    EXPECT_EQ(text("AppraisalSource", "Content", blank->Id()), "<null>");
    blank->letTitle("Written at once");
    EXPECT_EQ(text("AppraisalSource", "Content", blank->Id()), "Written at once");
    // Added with the empty text: the same.
    const auto empty = newText(QString());
    sections->Add(empty);
    empty->letTitle("Also written");
    EXPECT_EQ(text("AppraisalSource", "Content", empty->Id()), "Also written");

    // A loaded text rewrites its row; the empty text leaves it as it was.
    const auto loaded = sections->ItemWithId(1);
    loaded->letTitle("Working together");
    EXPECT_EQ(text("AppraisalSource", "Content", 1), "Working together");
    loaded->letTitle(QString());
    EXPECT_EQ(text("AppraisalSource", "Content", 1), "Working together");
    EXPECT_EQ(loaded->Title(), Variant(QString()));

    // On a read-only list the let changes the item only.
    const auto readOnly = texts(envZYNAppraisalSection, true)->ItemWithId(1);
    {
        const ExpectQuietFailures expect(1);
        readOnly->letTitle("Not written");
    }
    EXPECT_EQ(readOnly->Title(), Variant(QStringLiteral("Not written")));
    EXPECT_EQ(text("AppraisalSource", "Content", 1), "Working together");

    // A text no list holds only stores.
    const auto loose = newText("Loose");
    loose->letTitle("Still loose");
    EXPECT_EQ(loose->Title(), Variant(QStringLiteral("Still loose")));
}

TEST_P(AppraisalSourceListTest, RemoveDeletesTheRowWhateverUsesItAndTypeTextIsKept)
{
    insertLine({10, 0, 2});
    const auto questions = texts(envZYNAppraisalQuestion);
    const auto used = questions->ItemWithId(2);
    questions->Remove(used);
    EXPECT_EQ(text("AppraisalSource", "Content", 2), "<no row>");
    EXPECT_EQ(questions->ItemWithId(2), nullptr);
    EXPECT_EQ(rows("AppraisalDetail"), 1); // the line is not looked at

    // A text whose row is gone stays held.
    const auto gone = questions->ItemWithId(4);
    execute("Delete From AppraisalSource Where Id = 4");
    {
        const ExpectQuietFailures expect(1);
        questions->Remove(gone);
    }
    EXPECT_EQ(questions->ItemWithId(4), gone);

    const auto autoTexts = texts(envZYNAppraisalAutoText);
    const auto t = autoTexts->ItemWithId(3);
    EXPECT_EQ(t->TypeText(), "Auto Text");
    t->letSourceType(envZYNAppraisalQuestion);
    EXPECT_EQ(t->TypeText(), "Auto Text");
    t->Destroy();
    EXPECT_EQ(t->Id(), -1);
    EXPECT_EQ(t->SourceType(), -1);
    EXPECT_TRUE(t->Title().isNull());
    EXPECT_FALSE(t->inList());
    EXPECT_NE(t->owningList(), nullptr); // kept by Destroy
}

// The lines of one section of template 7: question 20 shows text 2, its
// auto text 21 text 3.
class AppraisalTextCacheTest : public AppraisalSourceListTest
{
protected:
    void SetUp() override
    {
        AppraisalSourceListTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertLine({10, 7, 1});
        insertLine({20, 7, 2, 10});
        insertLine({21, 7, 3, 20});
    }
    std::shared_ptr<clsAppraisalDetail> question() { return lines(7, 10, envZYNAppraisalQuestion)->ItemWithId(20); }
};

TEST_P(AppraisalTextCacheTest, ALineTakesItsTextFromTheCacheOfItsKindLoadedOnce)
{
    const auto q = question();
    EXPECT_FALSE(cached(envZYNAppraisalQuestion));
    EXPECT_EQ(q->Title(), Variant(QStringLiteral("Does the work on time?")));
    EXPECT_TRUE(q->ReadOnly());
    EXPECT_EQ(q->SourceType(), envZYNAppraisalQuestion);
    const auto cache = clsAppraisalSourceList::sourceCache(envZYNAppraisalQuestion);
    ASSERT_NE(cache, nullptr);
    EXPECT_TRUE(cache->ReadOnly());
    EXPECT_EQ(cache->recordset(), nullptr); // closed after loading
    EXPECT_FALSE(cached(envZYNAppraisalSection));
    EXPECT_FALSE(cached(envZYNAppraisalAutoText));
    // The next line of the kind uses the same cache.
    EXPECT_EQ(question()->Title(), Variant(QStringLiteral("Does the work on time?")));
    EXPECT_EQ(clsAppraisalSourceList::sourceCache(envZYNAppraisalQuestion), cache);

    // A line with no text: Title stays Null, and the read loads the cache.
    insertLine({11, 7, 0, 0, 2});
    const auto noText = lines(7, 0, envZYNAppraisalSection)->ItemWithId(11);
    EXPECT_TRUE(noText->Title().isNull());
    EXPECT_TRUE(cached(envZYNAppraisalSection));
    // A line no list touched has no kind and looks nothing up.
    auto loose = std::make_shared<clsAppraisalDetail>();
    loose->Create();
    loose->letSource(2);
    loose->letReadOnly(true);
    EXPECT_TRUE(loose->Title().isNull());
    EXPECT_TRUE(loose->ReadOnly());
}

TEST_P(AppraisalTextCacheTest, LinesShowStaleTextsUntilTheCachesAreDropped)
{
    EXPECT_EQ(question()->Title(), Variant(QStringLiteral("Does the work on time?")));
    const auto questions = texts(envZYNAppraisalQuestion);
    questions->ItemWithId(2)->letTitle("Is the work done on time?");
    EXPECT_EQ(text("AppraisalSource", "Content", 2), "Is the work done on time?");
    // The thread's cache still holds the old text.
    EXPECT_EQ(question()->Title(), Variant(QStringLiteral("Does the work on time?")));
    // Adding a text (of any kind) drops all three caches.
    texts(envZYNAppraisalAutoText)->Add(newText("Never"));
    EXPECT_FALSE(cached(envZYNAppraisalQuestion));
    EXPECT_EQ(question()->Title(), Variant(QStringLiteral("Is the work done on time?")));

    // A cache added to by another thread is not seen here until dropped.
    const auto mine = clsAppraisalSourceList::sourceCache(envZYNAppraisalQuestion);
    std::thread other([] {
        EXPECT_FALSE(cached(envZYNAppraisalQuestion)); // its own caches
        texts(envZYNAppraisalQuestion)->Add(newText("From elsewhere"));
    });
    other.join();
    EXPECT_EQ(clsAppraisalSourceList::sourceCache(envZYNAppraisalQuestion), mine);
    EXPECT_EQ(mine->Count(), 2);
}

TEST_P(AppraisalTextCacheTest, ALineWhoseTextWasRemovedShowsNothingOnceTheCachesReload)
{
    const auto shown = question();
    EXPECT_EQ(shown->Title(), Variant(QStringLiteral("Does the work on time?")));
    texts(envZYNAppraisalQuestion)->Remove(texts(envZYNAppraisalQuestion)->ItemWithId(2));
    EXPECT_FALSE(cached(envZYNAppraisalQuestion));
    // A line that showed its text keeps it; one that had not finds nothing.
    EXPECT_EQ(shown->Title(), Variant(QStringLiteral("Does the work on time?")));
    const auto fresh = question();
    {
        const ExpectQuietFailures expect(3);
        EXPECT_TRUE(fresh->Title().isEmpty());
        EXPECT_FALSE(fresh->ReadOnly());
        EXPECT_FALSE(fresh->ReadOnly()); // not known: tried again
    }
    EXPECT_TRUE(cached(envZYNAppraisalQuestion));
}

TEST_P(AppraisalTextCacheTest, TheReadOnlyFlagIsTheTextsAtTheFirstReadThenTheLets)
{
    const auto q = question();
    q->letReadOnly(false);
    EXPECT_TRUE(q->ReadOnly()); // the text's flag replaces the let's
    q->letReadOnly(false);
    EXPECT_FALSE(q->ReadOnly());

    const auto autoText = lines(7, 20, envZYNAppraisalAutoText)->ItemWithId(21);
    autoText->letReadOnly(true);
    EXPECT_FALSE(autoText->ReadOnly());
    autoText->letReadOnly(true);
    EXPECT_TRUE(autoText->ReadOnly());
    EXPECT_TRUE(cached(envZYNAppraisalAutoText));
    EXPECT_FALSE(cached(envZYNAppraisalSection));
}

QUARRY_ON_EVERY_ENGINE(AppraisalSourceListTest);
QUARRY_ON_EVERY_ENGINE(AppraisalTextCacheTest);

} // namespace
} // namespace quarry

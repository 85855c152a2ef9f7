// The glossary and the cross references on a real database: ids given or
// numbered, titles and texts written through the list, texts read on first
// use and moved in pieces, and the catalogues' removals leaving the links of
// documents alone.
#include "services/quarry/documents/clsdocglossarylist.h"
#include "services/quarry/documents/clsdocxreflist.h"
#include "services/quarry/documents/clsglossarylist.h"
#include "services/quarry/documents/clsxreflist.h"
#include "services/quarry/documents/tests/documentstest.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

class GlossaryTest : public quarry::testing::DocumentsTest
{
protected:
    std::shared_ptr<clsGlossaryList> glossary()
    {
        auto l = std::make_shared<clsGlossaryList>();
        l->Create();
        l->Load();
        return l;
    }
    static std::shared_ptr<clsGlossary> entry(const QString &title, const Variant &content = Variant::null(),
                                              qint32 id = 0)
    {
        auto e = std::make_shared<clsGlossary>();
        e->Create();
        e->setId(id);
        e->letTitle(title);
        e->letContent(content);
        return e;
    }
    QString storedText(qint32 id)
    {
        const auto v = stored(QStringLiteral("Glossary"), QStringLiteral("Content"), QStringLiteral("Id = ?"), {id});
        if (!v)
            return QStringLiteral("<no row>");
        return v->isNull() ? QStringLiteral("<null>") : v->toString();
    }
    std::shared_ptr<clsXRefList> xrefs()
    {
        auto l = std::make_shared<clsXRefList>();
        l->Create();
        l->Load();
        return l;
    }
};

TEST_P(GlossaryTest, AddNumbersEntriesAndWritesTheirTextsInPieces)
{
    auto list = glossary();
    EXPECT_TRUE(list->IsEmpty());
    insertGlossary(41, "Existing");
    const auto numbered = entry("Numbered", QStringLiteral("Short"));
    list->Add(numbered);
    EXPECT_EQ(numbered->Id(), 42);
    EXPECT_EQ(list->ItemWithKey("ID=00000042"), numbered);
    EXPECT_EQ(storedText(42), "Short");
    const auto given = entry("Given", Variant(), 7);
    list->Add(given);
    EXPECT_EQ(given->Id(), 7);
    EXPECT_EQ(list->ItemWithId(7), given);
    EXPECT_EQ(stored("Glossary", "Title", "Id = 7")->toString(), "Given");

    // A text of 16384 bytes is one piece, one more character makes two; the
    // text comes back whole from a list loaded afresh.
    struct Case
    {
        qsizetype units;
        qint32 id;
    };
    for (const Case c : {Case{1, 100}, Case{8192, 101}, Case{8193, 102}, Case{30000, 103}}) {
        QString text;
        for (qsizetype i = 0; i < c.units; ++i)
            text += QChar(char16_t(u'a' + i % 26 + (i % 97 == 0 ? 0x100 : 0)));
        list->Add(entry(QStringLiteral("Long %1").arg(c.units), text, c.id));
        EXPECT_EQ(storedText(c.id), text) << c.units;
        const auto again = glossary();
        EXPECT_EQ(again->ItemWithId(c.id)->Content(), Variant(text)) << c.units;
    }

    // Nothing is written for an empty or Null text; a later empty text and
    // an Update leave the stored one.
    list->Add(entry("Empty", QString(), 8));
    list->Add(entry("Null", Variant::null(), 9));
    EXPECT_EQ(storedText(8), "<null>");
    EXPECT_EQ(storedText(9), "<null>");
    numbered->letContent(QString());
    list->Update(numbered);
    EXPECT_EQ(storedText(42), "Short");
}

TEST_P(GlossaryTest, TextsAreReadOnFirstUseAndWrittenThroughOnceRead)
{
    insertGlossary(1, "beta", QStringLiteral("Second"));
    insertGlossary(2, "Alpha", QStringLiteral("First"));
    insertGlossary(3, "Gamma", QString());
    auto list = glossary();
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->ItemWithIndex(1)->Title(), "Alpha");
    EXPECT_EQ(list->ItemWithIndex(2)->Title(), "beta");

    // A text set before it is read only stores; the next write takes it.
    const auto beta = list->ItemWithId(1);
    beta->letContent(QStringLiteral("Changed"));
    EXPECT_EQ(storedText(1), "Second");
    beta->letTitle("Beta");
    EXPECT_EQ(stored("Glossary", "Title", "Id = 1")->toString(), "Beta");
    EXPECT_EQ(storedText(1), "Changed");

    // Once read, the text writes through.
    const auto alpha = list->ItemWithId(2);
    EXPECT_EQ(alpha->Content(), Variant(QStringLiteral("First")));
    alpha->letContent(QStringLiteral("Rewritten"));
    EXPECT_EQ(storedText(2), "Rewritten");

    // An empty stored text reads as Null, and each read asks the row again.
    const auto gamma = list->ItemWithId(3);
    EXPECT_TRUE(gamma->Content().isNull());
    execute("Update Glossary Set Content = 'Late' Where Id = 3");
    list->Load(); // the row set sees the new text; the entry stays the one held
    EXPECT_EQ(list->ItemWithId(3), gamma);
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(gamma->Content(), Variant(QStringLiteral("Late")));

    // Destroyed with its list, an entry no longer writes.
    list->Destroy();
    alpha->letTitle("Gone");
    EXPECT_EQ(stored("Glossary", "Title", "Id = 2")->toString(), "Alpha");
    EXPECT_EQ(alpha->Title(), "Gone");
}

TEST_P(GlossaryTest, RemovalLeavesLinksAndFailuresEndQuietly)
{
    insertGlossary(1, "Term", QStringLiteral("Text"));
    insertLink("DocGlossary", 1, 5);
    auto list = glossary();
    const auto term = list->ItemWithId(1);
    list->Remove(term);
    EXPECT_EQ(rows("Glossary"), 0);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(rows("DocGlossary", "Id = 1 And Document = 5"), 1);
    {
        // A link to the removed entry loads with an empty title.
        auto links = std::make_shared<clsDocGlossaryList>();
        links->Create();
        links->letDocument(5);
        links->Load();
        ASSERT_EQ(links->Count(), 1);
        EXPECT_EQ(links->ItemWithId(1)->Title(), "");
        links->Destroy();
    }

    // Before Load nothing is written; an entry whose row is gone is kept.
    auto unloaded = std::make_shared<clsGlossaryList>();
    unloaded->Create();
    {
        const ExpectQuietFailures expect(3);
        unloaded->Add(entry("Never"));
        unloaded->Update(term);
        list->Remove(term);
    }
    EXPECT_EQ(rows("Glossary"), 0);

    // A Null title ends the load at that row (Null sorts first, so no entry
    // is held).
    insertGlossary(2, "A");
    insertRow("Glossary", {{"Id", 3}, {"Title", Variant::null()}});
    insertGlossary(4, "C");
    auto partial = std::make_shared<clsGlossaryList>();
    partial->Create();
    {
        const ExpectQuietFailures expect(1);
        partial->Load();
    }
    EXPECT_EQ(partial->Count(), 0);
}

TEST_P(GlossaryTest, CrossReferencesWriteTitleOnlyWithTheirOtherColumns)
{
    auto list = xrefs();
    auto x = std::make_shared<clsXRef>();
    x->Create();
    x->letTitle("Terms");
    x->letDocument(3);
    x->letBookmark("bmTerms");
    list->Add(x);
    EXPECT_EQ(x->Id(), 1);
    EXPECT_EQ(list->ItemWithKey("ID=00000001"), x);
    EXPECT_EQ(stored("XRef", "Bookmark", "Id = 1")->toString(), "bmTerms");

    x->letTitle("Conditions");
    EXPECT_EQ(stored("XRef", "Title", "Id = 1")->toString(), "Terms");
    x->letBookmark("bmConditions");
    EXPECT_EQ(stored("XRef", "Title", "Id = 1")->toString(), "Conditions");
    EXPECT_EQ(stored("XRef", "Bookmark", "Id = 1")->toString(), "bmConditions");
    x->letDocument(4);
    EXPECT_EQ(stored("XRef", "Document", "Id = 1")->toInt32(), 4);

    insertXRef(5, "Annex", 3, "bmAnnex");
    auto loaded = xrefs();
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_EQ(loaded->ItemWithIndex(1)->Title(), "Annex");
    EXPECT_EQ(loaded->ItemWithIndex(1)->Document(), 3);
    EXPECT_EQ(loaded->ItemWithIndex(2)->Bookmark(), "bmConditions");

    // Removal leaves the links; one loads with the start values.
    insertLink("DocXRef", 5, 9);
    loaded->Remove(loaded->ItemWithId(5));
    EXPECT_EQ(rows("XRef"), 1);
    EXPECT_EQ(rows("DocXRef", "Id = 5"), 1);
    auto links = std::make_shared<clsDocXRefList>();
    links->Create();
    links->letDocument(9);
    links->Load();
    ASSERT_EQ(links->Count(), 1);
    const auto link = links->ItemWithIndex(1);
    EXPECT_EQ(link->Title(), "");
    EXPECT_EQ(link->Bookmark(), "");
    EXPECT_EQ(link->ReferencedDocument(), -1);

    // A Null bookmark ends the load at that row.
    insertRow("XRef", {{"Id", 6}, {"Title", "B"}, {"Document", 1}, {"Bookmark", Variant::null()}});
    auto partial = std::make_shared<clsXRefList>();
    partial->Create();
    {
        const ExpectQuietFailures expect(1);
        partial->Load();
    }
    EXPECT_EQ(partial->Count(), 0); // "B" sorts before "Conditions"
}

QUARRY_ON_EVERY_ENGINE(GlossaryTest);

} // namespace
} // namespace quarry

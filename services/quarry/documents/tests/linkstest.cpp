// The links of a document to glossary entries and cross references on a
// real database: a document's rows in ascending id, what each link reads of
// the linked row, links that are not unique, and removal of one link.
#include "services/quarry/documents/clsdocglossarylist.h"
#include "services/quarry/documents/clsdocxreflist.h"
#include "services/quarry/documents/tests/documentstest.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

class LinksTest : public quarry::testing::DocumentsTest
{
protected:
    template <typename List>
    std::shared_ptr<List> links(qint32 document, bool setDocument = true)
    {
        auto l = std::make_shared<List>();
        l->Create();
        if (setDocument)
            l->letDocument(document);
        l->Load();
        return l;
    }
    template <typename Item>
    static std::shared_ptr<Item> link(qint32 id, qint32 document = -1)
    {
        auto i = std::make_shared<Item>();
        i->Create();
        if (id != -1)
            i->letId(id);
        i->letDocument(document);
        return i;
    }
};

TEST_P(LinksTest, GlossaryLinksComeInIdOrderAndReadTheirEntry)
{
    insertGlossary(2, "Alpha", QStringLiteral("First text"));
    insertGlossary(1, "Zeta", QString());
    insertLink("DocGlossary", 2, 5);
    insertLink("DocGlossary", 1, 5);
    insertLink("DocGlossary", 2, 6);
    insertLink("DocGlossary", 3, 5); // its entry is gone

    auto list = links<clsDocGlossaryList>(5);
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->ItemWithIndex(1)->Id(), 1);
    EXPECT_EQ(list->ItemWithIndex(2)->Id(), 2);
    const auto alpha = list->ItemWithKey("ID=00000002");
    EXPECT_EQ(alpha->Title(), "Alpha");
    EXPECT_EQ(alpha->Document(), 5);
    EXPECT_EQ(alpha->Content(), Variant(QStringLiteral("First text")));
    // An empty text reads as Null.
    EXPECT_TRUE(list->ItemWithId(1)->Content().isNull());
    // A link whose entry is gone: empty title, and a text that stays Null,
    // each read trying again.
    const auto orphan = list->ItemWithId(3);
    EXPECT_EQ(orphan->Title(), "");
    {
        const ExpectQuietFailures expect(2);
        EXPECT_TRUE(orphan->Content().isNull());
        EXPECT_TRUE(orphan->Content().isNull());
    }
    // Destroy closes what the link kept and resets it.
    alpha->Destroy();
    EXPECT_EQ(alpha->Id(), -1);
    EXPECT_EQ(alpha->Title(), "");

    // A list whose document was never set holds the links of document -1.
    insertLink("DocGlossary", 1, -1);
    const auto unset = links<clsDocGlossaryList>(0, false);
    EXPECT_EQ(unset->Document(), -1);
    EXPECT_EQ(unset->Count(), 1);
    list->Destroy();
    EXPECT_EQ(list->Document(), 5);
}

TEST_P(LinksTest, AddWritesTheListsDocumentAndLinksAreNotUnique)
{
    insertGlossary(4, "Term", QStringLiteral("Text"));
    insertXRef(8, "Annex", 3, "bmAnnex");
    insertXRef(9, "Plain", 3, Variant::null());
    auto glossary = links<clsDocGlossaryList>(7);
    auto xrefs = links<clsDocXRefList>(7);

    // The row names the list's document, whatever the item holds, and the
    // item reads its entry.
    const auto term = link<clsDocGlossary>(4, 99);
    glossary->Add(term);
    EXPECT_EQ(rows("DocGlossary", "Id = 4 And Document = 7"), 1);
    EXPECT_EQ(term->Document(), 99);
    EXPECT_EQ(term->Title(), "Term");
    EXPECT_EQ(glossary->ItemWithId(4), term);

    const auto annex = link<clsDocXref>(8);
    xrefs->Add(annex);
    EXPECT_EQ(annex->Title(), "Annex");
    EXPECT_EQ(annex->ReferencedDocument(), 3);
    EXPECT_EQ(annex->Bookmark(), "bmAnnex");
    const auto plain = link<clsDocXref>(9);
    xrefs->Add(plain);
    EXPECT_EQ(plain->Title(), "Plain");
    EXPECT_EQ(plain->Bookmark(), "");

    // The same link again: a second row, the collection keeps the first item.
    const auto again = link<clsDocGlossary>(4);
    glossary->Add(again);
    EXPECT_EQ(rows("DocGlossary", "Id = 4 And Document = 7"), 2);
    EXPECT_EQ(glossary->Count(), 1);
    EXPECT_EQ(glossary->ItemWithId(4), term);
    auto reloaded = links<clsDocGlossaryList>(7);
    EXPECT_EQ(reloaded->Count(), 1);
    // Remove deletes one of the two rows and leaves the entry and the links
    // of other documents.
    insertLink("DocGlossary", 4, 8);
    reloaded->Remove(reloaded->ItemWithId(4));
    EXPECT_EQ(rows("DocGlossary", "Id = 4 And Document = 7"), 1);
    EXPECT_EQ(rows("DocGlossary", "Document = 8"), 1);
    EXPECT_EQ(rows("Glossary"), 1);
    EXPECT_EQ(reloaded->Count(), 0);

    // A link whose id was never set goes in as -1.
    const auto unset = link<clsDocXref>(-1);
    xrefs->Add(unset);
    EXPECT_EQ(xrefs->ItemWithKey("ID=000000-1"), unset);
    EXPECT_EQ(unset->Title(), "");
    EXPECT_EQ(rows("DocXRef", "Id = -1 And Document = 7"), 1);

    // Before Load nothing is written.
    auto unloaded = std::make_shared<clsDocXRefList>();
    unloaded->Create();
    {
        const ExpectQuietFailures expect(2);
        unloaded->Add(link<clsDocXref>(8));
        unloaded->Remove(annex);
    }
    EXPECT_EQ(rows("DocXRef"), 3);
}

QUARRY_ON_EVERY_ENGINE(LinksTest);

} // namespace
} // namespace quarry

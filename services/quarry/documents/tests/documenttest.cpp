// A document opened alone, and the lists a document or template holds: its
// fields and links read on first use and kept, and replaced by copies of
// another list's items.
#include "services/quarry/documents/clsdocument.h"
#include "services/quarry/documents/clstemplate.h"

#include "services/quarry/documents/tests/documentstest.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

enum : qint32 { Typed = 1 };

class DocumentTest : public quarry::testing::DocumentsTest
{
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        if (IsSkipped())
            return;
        insertParty(42, "Ada Lovelace");
        insertParty(43, "Bob Stone");
        Definition typed;
        typed.id = Typed;
        insertDefinition(typed);
    }
    static std::shared_ptr<clsDocument> opened(qint32 id)
    {
        auto d = std::make_shared<clsDocument>();
        d->Create();
        d->CreateStandAlone(id);
        return d;
    }
};

TEST_P(DocumentTest, OpenedAloneItWritesEachColumnToItsRow)
{
    // A new row takes what was set before, and the defaults for the rest.
    auto d = std::make_shared<clsDocument>();
    d->Create();
    qint32 zero = 0;
    d->CreateStandAlone(zero);
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(d->Id(), 1);
    EXPECT_EQ(documentText(1, "Title"), "");
    for (const char *column : {"Type", "Status", "Version", "Author", "LastUpdatedBy", "Parent"})
        EXPECT_EQ(documentNumber(1, column), -1) << column;
    EXPECT_NE(documentText(1, "LastUpdated"), "<null>");

    // Each let writes its column; three refresh their texts.
    d->letAuthor(42);
    EXPECT_EQ(documentNumber(1, "Author"), 42);
    EXPECT_EQ(d->AuthorText(), "Ada Lovelace");
    d->letStatus(2);
    EXPECT_EQ(d->StatusText(), "Completed");
    d->letLastUpdatedBy(43);
    EXPECT_EQ(d->LastUpdatedByText(), "Bob Stone");
    d->letDocumentType(0);
    d->letVersion(5);
    d->letParent(2);
    d->letTitle("Alone");
    const QDateTime when(QDate(2020, 5, 6), QTime(7, 8, 9));
    d->letCreated(when);
    for (const auto &[column, value] :
         QList<QPair<const char *, qint32>>{{"Type", 0}, {"Version", 5}, {"Parent", 2}, {"Status", 2}})
        EXPECT_EQ(documentNumber(1, column), value) << column;
    EXPECT_EQ(documentText(1, "Title"), "Alone");
    EXPECT_EQ(stored("Document", "Created", "Id = 1")->toDateTime(), when);

    // Opened by id, every column is read, a template row too.
    insertDocument({7, "A template", 1, 2, 9, 43, 42, 3});
    const auto t = opened(7);
    EXPECT_EQ(t->Version(), 9);
    EXPECT_EQ(t->DocumentType(), 1);
    EXPECT_EQ(t->AuthorText(), "Bob Stone");
    EXPECT_EQ(t->StatusText(), "Completed");

    // A missing row leaves the defaults, and the lets only store.
    const auto missing = opened(99);
    EXPECT_EQ(missing->Id(), -1);
    missing->letTitle("Stored only");
    EXPECT_EQ(rows("Document", "Title = 'Stored only'"), 0);

    // Remove deletes the row opened alone, with its fields.
    insertField({1, 1, Typed});
    d->Remove();
    EXPECT_EQ(rows("Document", "Id = 1"), 0);
    EXPECT_EQ(rows("Field"), 0);
}

TEST_P(DocumentTest, AStoredFileOfNoBytesIsHeldButNotWritten)
{
    insertDocument({1, "Letter", 0, 1, 1, 42, 42, 2, QByteArray("stored")});
    const auto d = opened(1);
    d->letContent(QByteArray());
    EXPECT_EQ(d->Content(), Variant(QByteArray()));
    EXPECT_EQ(storedContent(1), "stored");
    d->letContent(Variant::null());
    EXPECT_EQ(d->Content(), Variant(QByteArray("stored")));
    // A free document holds what it is given.
    auto free = std::make_shared<clsDocument>();
    free->Create();
    free->letContent(QByteArray("held"));
    EXPECT_EQ(free->Content(), Variant(QByteArray("held")));
}

TEST_P(DocumentTest, ListsAreKeptAndReplacedByCopiesOfOtherLists)
{
    insertDocument({1, "Source", 0, 1, 1, 42, 42, 2});
    insertDocument({2, "Target", 0, 1, 1, 42, 42, 2});
    insertField({1, 1, Typed, false, false, 0, 0, QString(), QString(), "bmA", "A", 0});
    insertField({1, 2, Typed, false, false, 0, 0, QString(), QString(), "bmOld", "Old", 0});
    insertGlossary(3, "Term", QStringLiteral("Text"));
    insertXRef(4, "Annex", 7, "bmAnnex");
    insertLink("DocGlossary", 3, 1);
    insertLink("DocXRef", 4, 1);
    insertLink("DocXRef", 4, 2);

    const auto source = opened(1);
    const auto target = opened(2);
    EXPECT_EQ(source->FieldList(), source->FieldList());
    // Never read, the target's stored fields stay and the copies follow.
    target->setFieldList(source->FieldList());
    EXPECT_EQ(rows("Field", "DocumentId = 2"), 2);
    EXPECT_EQ(fieldText(2, 2, "Bookmark"), "bmA");
    EXPECT_EQ(source->FieldList()->Count(), 1);
    EXPECT_EQ(fieldNumber(1, 1, "DocumentId"), 1);

    // Read first, the held links are removed with their rows; the copies
    // are the target's own objects.
    ASSERT_EQ(target->XRefList()->Count(), 1);
    target->setXRefList(source->XRefList());
    target->setGlossaryList(source->GlossaryList());
    EXPECT_EQ(rows("DocXRef", "Document = 2"), 1);
    EXPECT_EQ(rows("DocGlossary", "Document = 2"), 1);
    const auto copied = target->GlossaryList()->ItemWithId(3);
    EXPECT_NE(copied, source->GlossaryList()->ItemWithId(3));
    EXPECT_EQ(copied->Document(), 1);
    EXPECT_EQ(copied->Title(), "Term");
    EXPECT_EQ(source->GlossaryList()->ItemWithId(3)->Title(), "Term");

    // A list set to itself keeps its rows; no list removes, reloads, ends.
    target->setFieldList(target->FieldList());
    EXPECT_EQ(rows("Field", "DocumentId = 2"), 2);
    {
        const ExpectQuietFailures expect(1);
        target->setXRefList(nullptr);
    }
    EXPECT_EQ(rows("DocXRef", "Document = 2"), 0);
    EXPECT_EQ(target->XRefList()->Count(), 0);

    // The same through a template.
    insertDocument({5, "Template", 1, 1, 1, 42, 42, 0});
    auto t = std::make_shared<clsTemplate>();
    t->Create();
    t->CreateStandAlone(5);
    t->setGlossaryList(source->GlossaryList());
    t->setGlossaryList(t->GlossaryList());
    EXPECT_EQ(rows("DocGlossary", "Document = 5"), 1);
    t->setFieldList(source->FieldList());
    EXPECT_EQ(fieldText(5, 1, "Value"), "A");
}

QUARRY_ON_EVERY_ENGINE(DocumentTest);

} // namespace
} // namespace quarry

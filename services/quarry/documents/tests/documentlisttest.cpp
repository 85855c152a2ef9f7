// Documents and the document list on a real database: what Load selects,
// exactly the columns each writer writes, texts looked up on first read,
// soft delete, removal with fields and links, and a document opened alone.
#include "services/quarry/documents/clsdocument.h"

#include "services/quarry/documents/tests/documentstest.h"

#include <QDate>

#include <gtest/gtest.h>

#include <memory>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

enum : qint32 { Template = 1, OtherTemplate = 9, Typed = 1 };

class DocumentListTest : public quarry::testing::DocumentsTest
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
    std::shared_ptr<clsDocumentList> documents(qint32 parent, bool deleted = false, bool setParent = true)
    {
        auto l = std::make_shared<clsDocumentList>();
        l->Create();
        if (setParent)
            l->letParentId(parent);
        l->letLoadDeleted(deleted);
        l->Load();
        return l;
    }
    static std::shared_ptr<clsDocument> document(const QString &title)
    {
        auto d = std::make_shared<clsDocument>();
        d->Create();
        d->letTitle(title);
        d->letStatus(1);
        d->letVersion(2);
        d->letAuthor(42);
        d->letLastUpdatedBy(43);
        d->letParent(Template);
        return d;
    }
    static QStringList titles(const clsDocumentList &list)
    {
        QStringList t;
        for (const auto &d : list.items())
            t << d->Title();
        return t;
    }
    void setOldDates(qint32 id)
    {
        execute("Update Document Set LastUpdated = ?, Created = ? Where Id = ?",
                {QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)), QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)), id});
    }
};

TEST_P(DocumentListTest, LoadSelectsTheTemplatesDocumentsByTitle)
{
    insertDocument({1, "beta", 0, 1, 1, 42, 42, Template});
    insertDocument({2, "Alpha", 0, 2, 1, 42, 42, Template});
    insertDocument({3, "Gone", 0, 3, 1, 42, 42, Template});
    insertDocument({4, "A template", 1, 1, 1, 42, 42, Template});
    insertDocument({5, "Elsewhere", 0, 1, 1, 42, 42, OtherTemplate});
    insertDocument({6, "Top", 0, 1, 1, 42, 42, 0});

    const auto list = documents(Template);
    EXPECT_EQ(titles(*list), (QStringList{"Alpha", "beta"}));
    EXPECT_EQ(list->ItemWithKey("DOID=00000002"), list->ItemWithId(2));
    EXPECT_EQ(list->ItemWithId(1)->Version(), 1);
    EXPECT_EQ(titles(*documents(Template, true)), (QStringList{"Alpha", "beta", "Gone"}));
    // A list whose ParentId was never set holds the documents of parent 0.
    EXPECT_EQ(titles(*documents(0, false, false)), (QStringList{"Top"}));

    // A second Load keeps the objects held and adds only new keys.
    const auto alpha = list->ItemWithId(2);
    insertDocument({7, "Added", 0, 1, 1, 42, 42, Template});
    list->Load();
    EXPECT_EQ(titles(*list), (QStringList{"Alpha", "beta", "Added"}));
    EXPECT_EQ(list->ItemWithId(2), alpha);

    // A Null in a column the load reads ends it at that row.
    insertRow("Document", {{"Id", 8},
                           {"Title", "Broken"},
                           {"Type", 0},
                           {"Version", Variant::null()},
                           {"Author", 42},
                           {"LastUpdatedBy", 42},
                           {"Parent", Template}});
    auto partial = std::make_shared<clsDocumentList>();
    partial->Create();
    partial->letParentId(Template);
    {
        const ExpectQuietFailures expect(1);
        partial->Load();
    }
    EXPECT_EQ(titles(*partial), (QStringList{"Added", "Alpha", "beta"}));

    list->Destroy();
    EXPECT_EQ(list->ParentId(), -1);
    EXPECT_FALSE(list->LoadDeleted());
    EXPECT_EQ(alpha->Id(), -1);
}

TEST_P(DocumentListTest, ListsOfTwoTemplatesRequeryAndWriteTheirOwnRows)
{
    insertDocument({1, "First", 0, 1, 1, 42, 42, Template});
    insertDocument({2, "Second", 0, 1, 1, 42, 42, OtherTemplate});
    // Both lists run one text with their own template bound; the load in
    // between runs the statement the connection kept from the first two.
    const auto mine = documents(Template);
    const auto other = documents(OtherTemplate);
    EXPECT_EQ(titles(*documents(Template)), (QStringList{"First"}));
    // A held document's setter requeries its own list and finds its row there.
    other->ItemWithId(2)->letTitle("Second, renamed");
    mine->ItemWithId(1)->letTitle("First, renamed");
    EXPECT_EQ(documentText(2, "Title"), "Second, renamed");
    EXPECT_EQ(documentText(1, "Title"), "First, renamed");
    mine->Add(document("Added"));
    EXPECT_EQ(titles(*mine), (QStringList{"First, renamed", "Added"}));
    EXPECT_EQ(titles(*documents(Template)), (QStringList{"Added", "First, renamed"}));
    EXPECT_EQ(titles(*documents(OtherTemplate)), (QStringList{"Second, renamed"}));
}

TEST_P(DocumentListTest, EachWriterWritesExactlyItsColumns)
{
    const auto list = documents(Template);
    // Add writes Type 0 whatever DocumentType holds, and leaves dates the
    // document does not set to the database.
    const auto d = document("Letter");
    d->letDocumentType(1);
    list->Add(d);
    EXPECT_EQ(d->Id(), 1);
    EXPECT_EQ(list->ItemWithId(1), d);
    EXPECT_EQ(documentNumber(1, "Type"), 0);
    EXPECT_EQ(documentNumber(1, "Status"), 1);
    EXPECT_EQ(documentNumber(1, "Version"), 2);
    EXPECT_EQ(documentNumber(1, "Author"), 42);
    EXPECT_EQ(documentNumber(1, "LastUpdatedBy"), 43);
    EXPECT_NE(documentText(1, "Created"), "<null>");
    EXPECT_EQ(storedContent(1), "<null>");
    EXPECT_EQ(d->AuthorText(), "Ada Lovelace");
    EXPECT_EQ(d->StatusText(), "In Progress");

    // A held document's setters call Update, which writes its own set of
    // columns whatever changed: never Type, Author or Created; LastUpdated
    // as today's date on the row, not in the object.
    setOldDates(1);
    const Variant objectUpdated = d->LastUpdated();
    d->letAuthor(43);
    d->letDocumentType(1);
    d->letCreated(QDateTime(QDate(1999, 1, 1), QTime(0, 0)));
    EXPECT_EQ(documentNumber(1, "Author"), 42);
    EXPECT_EQ(documentNumber(1, "Type"), 0);
    EXPECT_TRUE(documentText(1, "Created").startsWith("2001-02-03"));
    EXPECT_EQ(stored("Document", "LastUpdated", "Id = 1")->toDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(d->LastUpdated(), objectUpdated);
    EXPECT_EQ(d->AuthorText(), "Ada Lovelace"); // not refreshed
    d->letTitle("Letter to Bob");
    d->letStatus(2);
    d->letVersion(3);
    d->letLastUpdatedBy(42);
    d->letParent(OtherTemplate);
    EXPECT_EQ(documentText(1, "Title"), "Letter to Bob");
    EXPECT_EQ(documentNumber(1, "Status"), 2);
    EXPECT_EQ(documentNumber(1, "Version"), 3);
    EXPECT_EQ(documentNumber(1, "LastUpdatedBy"), 42);
    EXPECT_EQ(documentNumber(1, "Parent"), OtherTemplate);
    EXPECT_EQ(d->StatusText(), "Completed");
    EXPECT_EQ(d->LastUpdatedByText(), "Ada Lovelace");

    // Add with no document inserts a row with the defaults; one holding a
    // stored file writes it after the insert.
    list->Add(nullptr);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(documentText(2, "Title"), "");
    for (const char *column : {"Status", "Version", "Author", "LastUpdatedBy", "Parent"})
        EXPECT_EQ(documentNumber(2, column), -1) << column;
    const auto withFile = document("With a file");
    withFile->letContent(QByteArray("{\\rtf1 x}"));
    list->Add(withFile);
    EXPECT_EQ(storedContent(3), QByteArray("{\\rtf1 x}"));
    // Dates the document sets are its row's (a new document from a template
    // is made today, without a time of day).
    const auto dated = document("Dated");
    const QDateTime day(QDate(2026, 12, 20), QTime(0, 0));
    dated->letCreated(day);
    dated->letLastUpdated(day);
    list->Add(dated);
    for (const char *column : {"Created", "LastUpdated"})
        EXPECT_EQ(stored("Document", column, "Id = 4")->toDateTime(), day) << column;

    // Before Load nothing is written; Add has the document's id by then
    // unless the requery failed first.
    auto unloaded = std::make_shared<clsDocumentList>();
    unloaded->Create();
    {
        const ExpectQuietFailures expect(2);
        unloaded->Add(document("Never"));
        unloaded->Update(d);
    }
    EXPECT_EQ(rows("Document"), 4);
}

TEST_P(DocumentListTest, TextsAreLookedUpOnFirstReadUntilOneIsFound)
{
    insertDocument({1, "Letter", 0, 2, 1, 44, 43, Template});
    const auto list = documents(Template);
    const auto d = list->ItemWithId(1);
    EXPECT_EQ(d->StatusText(), "Completed");
    EXPECT_EQ(d->LastUpdatedByText(), "Bob Stone");
    EXPECT_EQ(d->AuthorText(), "");
    insertParty(44, "Carl Late");
    EXPECT_EQ(d->AuthorText(), "Carl Late");
    execute("Update Party Set Name = 'Carl Renamed' Where Id = 44");
    EXPECT_EQ(d->AuthorText(), "Carl Late");
}

TEST_P(DocumentListTest, SoftDeleteMarksTheRowAndRemoveTakesFieldsAndLinks)
{
    insertDocument({1, "Kept", 0, 1, 1, 42, 42, Template});
    insertDocument({2, "Deleted", 0, 1, 1, 42, 42, Template});
    insertField({1, 2, Typed});
    insertLink("DocGlossary", 5, 2);
    const auto list = documents(Template);
    const auto deleted = list->ItemWithId(2);
    EXPECT_EQ(deleted->StatusText(), "In Progress");
    list->SoftDelete(deleted);
    EXPECT_EQ(documentNumber(2, "Status"), 3);
    EXPECT_EQ(deleted->Status(), 3);
    EXPECT_FALSE(list->ItemWithId(2));
    EXPECT_EQ(rows("Field", "DocumentId = 2"), 1);
    EXPECT_EQ(rows("DocGlossary", "Document = 2"), 1);
    // Its row has left the row set: Remove finds nothing and changes nothing.
    {
        const ExpectQuietFailures expect(1);
        list->Remove(deleted);
    }
    EXPECT_EQ(rows("Document", "Id = 2"), 1);
    EXPECT_EQ(rows("Field", "DocumentId = 2"), 1);

    // With LoadDeleted the document stays, with its old text.
    execute("Update Document Set Status = 1 Where Id = 2");
    const auto all = documents(Template, true);
    const auto again = all->ItemWithId(2);
    EXPECT_EQ(again->StatusText(), "In Progress");
    all->SoftDelete(again);
    EXPECT_EQ(all->ItemWithId(2), again);
    EXPECT_EQ(again->Status(), 3);
    EXPECT_EQ(again->StatusText(), "In Progress");

    // Remove deletes the row, its fields (one whose definition is missing
    // too) and its links, and nothing of other documents or catalogues.
    insertField({2, 2, 77});
    insertLink("DocXRef", 6, 2);
    insertLink("DocXRef", 6, 1);
    insertGlossary(5, "Term");
    all->Remove(again);
    EXPECT_EQ(rows("Document", "Id = 2"), 0);
    EXPECT_EQ(rows("Field", "DocumentId = 2"), 0);
    EXPECT_EQ(rows("DocGlossary"), 0);
    EXPECT_EQ(rows("DocXRef"), 1);
    EXPECT_EQ(rows("Glossary"), 1);
    EXPECT_FALSE(all->ItemWithKey("DOID=00000002"));
    // Still bound to the list, its setters write nothing.
    {
        const ExpectQuietFailures expect(1);
        again->letTitle("Nowhere");
    }
    EXPECT_EQ(rows("Document"), 1);
}

QUARRY_ON_EVERY_ENGINE(DocumentListTest);

} // namespace
} // namespace quarry

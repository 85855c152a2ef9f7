// Templates and the template list on a real database: what Load selects,
// exactly the columns each writer writes, a template opened alone, its
// document list, and removal with its documents, fields and links.
#include "services/quarry/documents/clstemplate.h"

#include "services/quarry/documents/tests/documentstest.h"

#include <QDate>

#include <gtest/gtest.h>

#include <memory>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

enum : qint32 { Folder = 1, OtherFolder = 2, Typed = 1 };

class TemplateListTest : public quarry::testing::DocumentsTest
{
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        if (IsSkipped())
            return;
        insertParty(42, "Ada Lovelace");
        Definition typed;
        typed.id = Typed;
        insertDefinition(typed);
    }
    std::shared_ptr<clsTemplateList> templates(qint32 folder, bool all = false, bool withFields = false)
    {
        auto l = std::make_shared<clsTemplateList>();
        l->Create();
        l->letParentId(folder);
        l->letLoadAll(all);
        l->letWithFields(withFields);
        l->Load();
        return l;
    }
    static QStringList titles(const clsTemplateList &list)
    {
        QStringList t;
        for (const auto &x : list.items())
            t << x->Title();
        return t;
    }
    static std::shared_ptr<clsTemplate> opened(qint32 id)
    {
        auto t = std::make_shared<clsTemplate>();
        t->Create();
        t->CreateStandAlone(id);
        return t;
    }
};

TEST_P(TemplateListTest, LoadSelectsAFoldersTemplatesByTitle)
{
    insertDocument({1, "beta", 1, 1, 1, 42, 42, Folder});
    insertDocument({2, "Alpha", 1, 1, 1, 42, 42, Folder});
    insertDocument({3, "Other", 1, 1, 1, 42, 42, OtherFolder});
    insertDocument({4, "A document", 0, 1, 1, 42, 42, Folder});
    insertDocument({5, "Top", 1, 1, 1, 42, 42, 0});
    insertField({1, 1, Typed});

    EXPECT_EQ(titles(*templates(Folder)), (QStringList{"Alpha", "beta"}));
    EXPECT_EQ(titles(*templates(Folder, true)), (QStringList{"Alpha", "beta", "Other", "Top"}));
    auto unset = std::make_shared<clsTemplateList>();
    unset->Create();
    unset->Load();
    EXPECT_EQ(titles(*unset), (QStringList{"Top"}));

    // With fields only: the other rows stay in the row set, where Update
    // finds them.
    const auto withFields = templates(Folder, false, true);
    EXPECT_EQ(titles(*withFields), (QStringList{"beta"}));
    // Only True counts for WithFields; any value but 0 for LoadAll.
    auto one = std::make_shared<clsTemplateList>();
    one->Create();
    one->letParentId(Folder);
    one->letWithFields(Variant(qint32(1)));
    one->letLoadAll(Variant(qint32(2)));
    EXPECT_FALSE(one->WithFields());
    EXPECT_TRUE(one->LoadAll());
    EXPECT_FALSE(withFields->ItemWithId(2));
    const auto alpha = opened(2);
    withFields->Update(alpha);
    EXPECT_EQ(stored("Document", "LastUpdated", "Id = 2")->toDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));

    const auto list = templates(Folder);
    const auto held = list->ItemWithKey("TEID=00000002");
    insertDocument({6, "Gamma", 1, 1, 1, 42, 42, Folder});
    list->Load();
    EXPECT_EQ(titles(*list), (QStringList{"Alpha", "beta", "Gamma"}));
    EXPECT_EQ(list->ItemWithId(2), held);
    list->Destroy();
    EXPECT_EQ(list->ParentId(), -1);
}

TEST_P(TemplateListTest, EachWriterWritesExactlyItsColumns)
{
    const auto list = templates(Folder);
    // Add writes Type 1 whatever TemplateType holds, never Status or the
    // dates, and the stored file it holds after the insert.
    struct Case
    {
        qint32 templateType;
        Variant content;
    };
    const Case cases[] = {{0, Variant::null()}, {-1, QByteArray("{\\rtf1 t}")}};
    qint32 id = 0;
    for (const Case &c : cases) {
        auto t = std::make_shared<clsTemplate>();
        t->Create();
        t->letTitle("New");
        t->letTemplateType(c.templateType);
        t->letStatus(2);
        t->letAuthor(42);
        t->letVersion(3);
        t->letParent(Folder);
        t->letContent(c.content);
        list->Add(t);
        id = t->Id();
        EXPECT_EQ(list->ItemWithId(id), t);
        EXPECT_EQ(documentNumber(id, "Type"), 1) << c.templateType;
        EXPECT_EQ(documentNumber(id, "Status"), 1) << c.templateType;
        EXPECT_EQ(documentNumber(id, "Version"), 3);
        EXPECT_EQ(documentNumber(id, "Author"), 42);
        EXPECT_EQ(storedContent(id), c.content.isNull() ? QByteArray("<null>") : c.content.toBytes());
        EXPECT_EQ(t->AuthorText(), "Ada Lovelace");
    }

    // A held template's changes go through Update: its column set, never
    // Status, Author, Type or Created, LastUpdated as today; and the stored
    // file stays what it was.
    const auto t = list->ItemWithId(id);
    execute("Update Document Set LastUpdated = ?, Created = ? Where Id = ?",
            {QDateTime(QDate(2001, 2, 3), QTime(4, 5)), QDateTime(QDate(2001, 2, 3), QTime(4, 5)), id});
    t->letStatus(3);
    t->letAuthor(7);
    t->letTemplateType(0);
    t->letCreated(QDateTime(QDate(1999, 1, 1), QTime(0, 0)));
    EXPECT_EQ(documentNumber(id, "Status"), 1);
    EXPECT_EQ(documentNumber(id, "Author"), 42);
    EXPECT_EQ(documentNumber(id, "Type"), 1);
    EXPECT_EQ(stored("Document", "Created", "Id = ?", {id})->toDateTime(), QDateTime(QDate(2001, 2, 3), QTime(4, 5)));
    EXPECT_EQ(stored("Document", "LastUpdated", "Id = ?", {id})->toDateTime(),
              QDateTime(QDate::currentDate(), QTime(0, 0)));
    t->letTitle("Renamed");
    t->letVersion(4);
    t->letLastUpdatedBy(42);
    t->letParent(OtherFolder);
    EXPECT_EQ(documentText(id, "Title"), "Renamed");
    EXPECT_EQ(documentNumber(id, "Version"), 4);
    EXPECT_EQ(documentNumber(id, "Parent"), OtherFolder);
    EXPECT_EQ(t->LastUpdatedByText(), "Ada Lovelace");
    EXPECT_EQ(storedContent(id), QByteArray("{\\rtf1 t}"));
    // A held template's stored file is read through the list and written at once.
    EXPECT_TRUE(list->ItemWithId(id - 1)->Content().isNull());
    t->letContent(QByteArray("{\\rtf1 changed}"));
    EXPECT_EQ(storedContent(id), QByteArray("{\\rtf1 changed}"));
    const auto reloaded = templates(OtherFolder);
    EXPECT_EQ(reloaded->ItemWithId(id)->Content(), Variant(QByteArray("{\\rtf1 changed}")));
}

TEST_P(TemplateListTest, OpenedAloneItWritesEachColumnToItsRow)
{
    // A new row: Version 100, the rest what was set after Create.
    auto t = std::make_shared<clsTemplate>();
    t->Create();
    t->CreateStandAlone(0);
    EXPECT_EQ(t->Id(), 1);
    EXPECT_EQ(t->Version(), -1);
    EXPECT_EQ(documentText(1, "Title"), "");
    for (const auto &[column, value] : QList<QPair<const char *, qint32>>{{"Type", -1},
                                                                          {"Author", -1},
                                                                          {"Version", 100},
                                                                          {"LastUpdatedBy", -1},
                                                                          {"Parent", -1},
                                                                          {"Status", 1}})
        EXPECT_EQ(documentNumber(1, column), value) << column;

    t->letStatus(2);
    EXPECT_EQ(documentNumber(1, "Status"), 2);
    EXPECT_EQ(t->StatusText(), "Completed");
    t->letTemplateType(1);
    t->letTitle("Alone");
    EXPECT_EQ(documentNumber(1, "Type"), 1);
    EXPECT_EQ(documentText(1, "Title"), "Alone");

    // A free template only stores, its stored file too.
    auto free = std::make_shared<clsTemplate>();
    free->Create();
    free->letTitle("Free");
    free->letContent(QByteArray("held"));
    EXPECT_EQ(free->Content(), Variant(QByteArray("held")));
    EXPECT_EQ(rows("Document", "Title = 'Free'"), 0);

    // A missing row: Id -1, and the lets write nothing.
    const auto missing = opened(99);
    EXPECT_EQ(missing->Id(), -1);
    missing->letTitle("Stored only");
    EXPECT_EQ(rows("Document", "Title = 'Stored only'"), 0);

    // ShowDeleted: the same value keeps the document list, another drops it.
    insertDocument({2, "Deleted", 0, 3, 1, 42, 42, 1});
    const auto reopened = opened(1);
    const auto documents = reopened->DocumentList();
    EXPECT_EQ(documents->Count(), 0);
    reopened->letShowDeleted(false);
    EXPECT_EQ(reopened->DocumentList(), documents);
    reopened->letShowDeleted(true);
    EXPECT_EQ(documents->ParentId(), -1); // destroyed
    EXPECT_EQ(reopened->DocumentList()->Count(), 1);
}

TEST_P(TemplateListTest, RemovalTakesDocumentsFieldsAndLinksInOrder)
{
    insertDocument({1, "Template", 1, 1, 1, 42, 42, Folder});
    insertDocument({2, "Document", 0, 1, 1, 42, 42, 1});
    insertDocument({3, "Soft-deleted", 0, 3, 1, 42, 42, 1});
    insertDocument({4, "Elsewhere", 0, 1, 1, 42, 42, 9});
    insertField({1, 1, Typed});
    insertField({2, 1, 77}); // its definition is missing
    insertField({1, 2, Typed});
    insertField({1, 3, Typed});
    insertLink("DocXRef", 5, 1);
    insertLink("DocGlossary", 6, 1);
    insertLink("DocGlossary", 6, 3);
    insertLink("DocGlossary", 6, 4);

    // Remove of a held template itself takes the dependents and keeps the
    // row and its place.
    const auto list = templates(Folder);
    const auto t = list->ItemWithId(1);
    {
        const ExpectQuietFailures expect(1); // the field without definition stops the full load
        EXPECT_EQ(t->FieldList()->Count(), 1);
    }
    t->Remove();
    EXPECT_EQ(rows("Document"), 2);
    EXPECT_EQ(rows("Document", "Id = 4"), 1);
    EXPECT_EQ(rows("Field"), 0);
    EXPECT_EQ(rows("DocXRef"), 0);
    EXPECT_EQ(rows("DocGlossary"), 1);
    EXPECT_EQ(list->ItemWithId(1), t);

    // The list's Remove deletes the row too and drops the template.
    insertDocument({5, "Another", 0, 3, 1, 42, 42, 1});
    list->Remove(t);
    EXPECT_EQ(rows("Document"), 1);
    EXPECT_FALSE(list->ItemWithKey("TEID=00000001"));

    // A template never stored removes nothing.
    insertField({1, -1, Typed});
    insertLink("DocXRef", 5, -1);
    auto never = std::make_shared<clsTemplate>();
    never->Create();
    never->Remove();
    EXPECT_EQ(rows("Field", "DocumentId = -1"), 1);
    EXPECT_EQ(rows("DocXRef", "Document = -1"), 1);
}

QUARRY_ON_EVERY_ENGINE(TemplateListTest);

} // namespace
} // namespace quarry

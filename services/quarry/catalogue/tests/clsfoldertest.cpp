// What a folder holds: the template list of a document folder (made on
// first read, kept, and telling HasTemplates), nothing for appraisal and task
// folders, and the contents that go with a removed folder: its templates
// with their documents, or its appraisal templates whatever their status.
#include "services/quarry/catalogue/clsfolderlist.h"

#include "services/quarry/catalogue/tests/cataloguetest.h"
#include "services/quarry/documents/clstemplatelist.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarry {
namespace {

using automation::Variant;

class FolderTest : public quarry::testing::CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        if (IsSkipped())
            return;
        insertFolder({.id = 1, .title = "Letters", .ordering = 1});
        insertFolder({.id = 2, .title = "Reviews", .type = envZYNFolderAppraisal, .ordering = 2});
        insertFolder({.id = 3, .title = "Jobs", .type = envZYNFolderTask, .ordering = 3});
    }
    std::shared_ptr<clsFolderList> list()
    {
        auto l = std::make_shared<clsFolderList>();
        l->Create();
        l->letParentId(1);
        l->Load();
        return l;
    }
    void insertTemplate(qint32 id, qint32 folder, qint32 type = envZYNTemplateType, qint32 status = 1)
    {
        insertRow("Document", {{"Id", id},
                               {"Title", QStringLiteral("T%1").arg(id)},
                               {"Type", type},
                               {"Status", status},
                               {"Version", qint32(1)},
                               {"Author", qint32(0)},
                               {"LastUpdatedBy", qint32(0)},
                               {"Parent", folder}});
    }
    void insertAppraisalTemplate(qint32 id, qint32 folder, qint32 status)
    {
        insertRow("Appraisal", {{"Id", id},
                                {"Title", QStringLiteral("A%1").arg(id)},
                                {"Type", qint32(1)},
                                {"ReadOnly", false},
                                {"Parent", folder},
                                {"PartyId", qint32(-1)},
                                {"Author", qint32(0)},
                                {"Version", qint32(1)},
                                {"Status", status},
                                {"AppraisalFrom", Variant::fromDate(QDate(2024, 1, 1))},
                                {"AppraisalTo", Variant::fromDate(QDate(2024, 12, 31))},
                                {"LastUpdatedBy", qint32(0)}});
    }
};

TEST_P(FolderTest, ADocumentFolderHandsOutItsTemplatesOnce)
{
    insertTemplate(10, 1);
    insertTemplate(11, 1);
    insertTemplate(12, 2);
    auto l = list();
    const auto letters = l->ItemWithId(1);
    EXPECT_FALSE(letters->HasTemplates()); // never loads a list itself
    const auto templates = letters->TemplateList();
    ASSERT_NE(templates, nullptr);
    EXPECT_EQ(templates->Count(), 2);
    EXPECT_TRUE(letters->HasTemplates());
    insertTemplate(13, 1);
    EXPECT_EQ(letters->TemplateList(), templates); // kept, not reloaded
    EXPECT_EQ(templates->Count(), 2);

    // Appraisal and task folders offer none.
    for (const qint32 id : {2, 3}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(l->ItemWithId(id)->TemplateList(), nullptr);
        EXPECT_FALSE(l->ItemWithId(id)->HasTemplates());
    }
    // A new folder's is an empty list.
    auto fresh = std::make_shared<clsFolder>();
    fresh->Create();
    ASSERT_NE(fresh->TemplateList(), nullptr);
    EXPECT_TRUE(fresh->TemplateList()->IsEmpty());

    // Destroy destroys the list it holds; Create lets go of it.
    letters->Destroy();
    EXPECT_EQ(templates->Count(), 0);
    EXPECT_FALSE(letters->HasTemplates());
}

TEST_P(FolderTest, ARemovedFolderTakesEveryTemplateItHolds)
{
    insertTemplate(10, 1);
    insertTemplate(20, 5);
    insertFolder({.id = 5, .title = "Below", .parent = 1, .ordering = 1});
    auto l = list();
    const auto letters = l->ItemWithId(1);
    ASSERT_EQ(letters->TemplateList()->Count(), 1);
    // Added after the list was read: it goes all the same.
    insertTemplate(11, 1);
    insertTemplate(12, 11, envZYNDocumentType, envZYNDocumentDeleted); // a document made from it
    l->Remove(letters);
    EXPECT_EQ(rows("Document"), 0);
    EXPECT_EQ(rows("Folder", "Id In (1, 5)"), 0);
}

TEST_P(FolderTest, ARemovedAppraisalFolderTakesItsTemplatesWhateverTheirStatus)
{
    struct Case
    {
        const char *name;
        bool readFirst;
        bool showDeleted;
    };
    for (const Case &c : {Case{"never read", false, false}, Case{"read without the deleted", true, false},
                          Case{"read with the deleted", true, true}}) {
        SCOPED_TRACE(c.name);
        execute("Delete From Folder Where Id <> 2");
        insertAppraisalTemplate(30, 2, envZYNAppraisalNew);
        insertAppraisalTemplate(31, 2, envZYNAppraisalDeleted);
        insertAppraisalTemplate(32, 9, envZYNAppraisalNew); // another folder's
        auto l = list();
        const auto reviews = l->ItemWithId(2);
        ASSERT_NE(reviews, nullptr);
        reviews->letShowDeleted(c.showDeleted);
        if (c.readFirst) {
            EXPECT_EQ(reviews->TemplateList(), nullptr);
        }
        l->Remove(reviews);
        EXPECT_EQ(rows("Appraisal", "Parent = 2"), 0);
        EXPECT_EQ(rows("Appraisal"), 1);
        execute("Delete From Appraisal");
        insertFolder({.id = 2, .title = "Reviews", .type = envZYNFolderAppraisal, .ordering = 2});
    }
}

QUARRY_ON_EVERY_ENGINE(FolderTest);

} // namespace
} // namespace quarry

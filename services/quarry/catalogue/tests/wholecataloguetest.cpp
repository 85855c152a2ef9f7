// A whole catalogue end to end: a product with a folder tree of three levels
// (document, appraisal and task folders), templates with documents, fields
// and links, appraisal templates with their lines, some soft-deleted; the
// folders' template lists; then the product removed from the top, after
// which a count over every table of the schema finds nothing left behind.
#include "services/quarry/catalogue/clsproductlist.h"

#include "database/schema/schema.h"
#include "services/quarry/appraisals/clsappraisallist.h"
#include "services/quarry/catalogue/clsfolderlist.h"
#include "services/quarry/catalogue/tests/cataloguetest.h"
#include "services/quarry/documents/clstemplatelist.h"

#include <QHash>

#include <gtest/gtest.h>

#include <memory>

namespace quarry {
namespace {

using automation::Variant;

class WholeCatalogueTest : public quarry::testing::CatalogueTest
{
protected:
    // Rows in every table of the schema.
    QHash<QString, qint32> everyTable()
    {
        QHash<QString, qint32> counts;
        for (const auto &table : database::Schema::tables())
            counts.insert(table.name, rows(table.name));
        return counts;
    }

    void insertDocument(qint32 id, const QString &title, qint32 type, qint32 parent, qint32 status = 1)
    {
        insertRow("Document", {{"Id", id},
                               {"Title", title},
                               {"Type", type},
                               {"Status", status},
                               {"Version", qint32(1)},
                               {"Author", qint32(0)},
                               {"LastUpdatedBy", qint32(0)},
                               {"Parent", parent},
                               {"Content", QByteArray("{\\rtf1 x}")}});
    }
    // A template or document with two fields and a link to each catalogue.
    void insertDocumentWithItsRows(qint32 id, const QString &title, qint32 type, qint32 parent, qint32 status = 1)
    {
        insertDocument(id, title, type, parent, status);
        for (qint32 field = 1; field <= 2; ++field)
            insertField({.id = field, .document = id, .definition = 1, .bookmark = QStringLiteral("f%1").arg(field)});
        insertRow("DocGlossary", {{"Id", qint32(1)}, {"Document", id}});
        insertRow("DocXRef", {{"Id", qint32(1)}, {"Document", id}});
    }
    void insertAppraisalTemplate(qint32 id, const QString &title, qint32 folder, qint32 status)
    {
        insertRow("Appraisal", {{"Id", id},
                                {"Title", title},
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
        // A section with a question below it.
        insertRow("AppraisalDetail", {{"Id", id * 10},
                                      {"Appraisal", id},
                                      {"Source", qint32(1)},
                                      {"Parent", qint32(0)},
                                      {"Ordering", qint32(1)},
                                      {"Weighting", qint32(1)},
                                      {"Score", qint32(0)},
                                      {"Comment", QString()}});
        insertRow("AppraisalDetail", {{"Id", id * 10 + 1},
                                      {"Appraisal", id},
                                      {"Source", qint32(2)},
                                      {"Parent", id * 10},
                                      {"Ordering", qint32(1)},
                                      {"Weighting", qint32(1)},
                                      {"Score", qint32(0)},
                                      {"Comment", QString()}});
    }
    std::shared_ptr<clsFolder> add(clsFolderList &folders, const QString &title, qint32 type, qint32 parent)
    {
        auto f = std::make_shared<clsFolder>();
        f->Create();
        f->letTitle(title);
        f->letFolderType(type);
        f->letProduct(1);
        f->letParent(parent);
        f->letOrdering(0);
        folders.Add(f);
        return f;
    }
};

TEST_P(WholeCatalogueTest, AProductRemovedFromTheTopLeavesNothingBehind)
{
    // What the catalogue refers to and that stays: the definitions, glossary,
    // cross references, appraisal texts and a task.
    insertDefinition({});
    insertRow("Glossary", {{"Id", qint32(1)}, {"Title", "Term"}, {"Content", "Meaning"}});
    insertRow("XRef", {{"Id", qint32(1)}, {"Title", "Ref"}, {"Document", qint32(0)}, {"Bookmark", "b"}});
    for (qint32 text = 1; text <= 2; ++text)
        insertRow("AppraisalSource", {{"Id", text}, {"Type", text}, {"ReadOnly", false}, {"Content", "Text"}});
    insertRow("Task", {{"Id", qint32(1)},
                       {"PartyId", qint32(0)},
                       {"Type", qint32(0)},
                       {"Status", qint32(1)},
                       {"Priority", qint32(1)},
                       {"Document", qint32(0)},
                       {"Title", "Kept"},
                       {"UseDate", false},
                       {"Start", Variant::fromDate(QDate(2024, 1, 1))},
                       {"Due", Variant::fromDate(QDate(2024, 1, 1))},
                       {"Completed", Variant::fromDate(QDate(2024, 1, 1))},
                       {"Comment", QString()}});
    const QHash<QString, qint32> before = everyTable();

    // The product and its tree, through the classes.
    auto products = std::make_shared<clsProductList>();
    products->Create();
    products->Load();
    auto product = std::make_shared<clsProduct>();
    product->Create();
    product->letTitle("Handbook");
    products->Add(product);
    const auto folders = product->FolderList();
    const qint32 policies = add(*folders, "Policies", envZYNFolderDocument, 0)->Id();
    const qint32 leave = add(*folders, "Leave", envZYNFolderDocument, policies)->Id();
    const qint32 forms = add(*folders, "Forms", envZYNFolderDocument, leave)->Id();
    const qint32 reviews = add(*folders, "Reviews", envZYNFolderAppraisal, 0)->Id();
    const qint32 annual = add(*folders, "Annual", envZYNFolderAppraisal, reviews)->Id();
    const qint32 jobs = add(*folders, "Jobs", envZYNFolderTask, 0)->Id();
    add(*folders, "This week", envZYNFolderTask, jobs);
    // A sub-folder of another type below a document folder.
    const qint32 leaveReviews = add(*folders, "Leave reviews", envZYNFolderAppraisal, leave)->Id();
    EXPECT_EQ(folders->ItemWithIndex(1)->Title(), "Forms"); // in tree order from here on
    ASSERT_EQ(folders->Count(), 8);

    // Templates in the document folders of every level, each with documents
    // (one soft-deleted), fields and links; appraisal templates, one
    // soft-deleted, in the appraisal folders.
    qint32 id = 0;
    for (const qint32 folder : {policies, leave, forms}) {
        const qint32 templateId = ++id;
        insertDocumentWithItsRows(templateId, QStringLiteral("Template %1").arg(templateId), envZYNTemplateType, folder);
        const qint32 documentId = ++id;
        insertDocumentWithItsRows(documentId, QStringLiteral("Document %1").arg(documentId), envZYNDocumentType,
                                  templateId);
        const qint32 deletedId = ++id;
        insertDocumentWithItsRows(deletedId, QStringLiteral("Deleted %1").arg(deletedId), envZYNDocumentType,
                                  templateId, envZYNDocumentDeleted);
    }
    insertAppraisalTemplate(1, "Annual review", annual, envZYNAppraisalNew);
    insertAppraisalTemplate(2, "Old review", annual, envZYNAppraisalDeleted);
    insertAppraisalTemplate(3, "Leave review", leaveReviews, envZYNAppraisalInProgress);

    // What the folders hold, as the navigator asks for it.
    const auto templates = folders->ItemWithId(leave)->TemplateList();
    ASSERT_NE(templates, nullptr);
    EXPECT_EQ(templates->Count(), 1);
    EXPECT_TRUE(folders->ItemWithId(leave)->HasTemplates());
    EXPECT_EQ(folders->ItemWithId(annual)->TemplateList(), nullptr);
    EXPECT_FALSE(folders->ItemWithId(annual)->HasTemplates());
    EXPECT_EQ(folders->ItemWithId(jobs)->TemplateList(), nullptr);
    EXPECT_EQ(rows("Document"), 9);
    EXPECT_EQ(rows("Field"), 18);
    EXPECT_EQ(rows("AppraisalDetail"), 6);

    products->Remove(product);
    // Every table holds what it held before the product was made. Lines of
    // a removed template may stay on offer for reuse, in the pool of lines
    // of no appraisal (Appraisal 0), with the texts they show.
    const QHash<QString, qint32> after = everyTable();
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.key() == "AppraisalDetail")
            EXPECT_EQ(rows("AppraisalDetail", "Appraisal <> 0"), it.value());
        else
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
    }
    products->Destroy();
}

QUARRY_ON_EVERY_ENGINE(WholeCatalogueTest);

} // namespace
} // namespace quarry

// The catalogue's classes as the desktop programs reach them: created by
// class id from the registered libquarry.so and called by name. Only the
// loaded library is called here (see services/README.md on the two copies
// of the service in one test).
#include "services/quarry/core/identifiers.h"

#include "platform/automation/enumerator.h"
#include "platform/automation/error.h"
#include "platform/automation/foreach.h"
#include "platform/automation/object.h"
#include "services/quarry/catalogue/tests/cataloguetest.h"
#include "services/quarry/tests/byidtest.h"

#include <QDate>

#include <gtest/gtest.h>

namespace quarry {
namespace {

using automation::Object;
using automation::Variant;

using CatalogueByIdTest = quarry::testing::ByIdTest<quarry::testing::CatalogueTest>;

TEST_P(CatalogueByIdTest, AProductAndItsFolderTreeCalledByName)
{
    insertType(1, envZYNProductType, "Pack");
    const Object products = create(clsid::clsProductList);
    products.call("Create");
    products.call("Load");
    const Object product = create(clsid::clsProduct);
    product.call("Create");
    product.let("Title", "Handbook");
    product.let("ProductType", qint32(1));
    products.call("Add", {product});
    EXPECT_EQ(product.get("Id"), Variant(qint32(1)));
    EXPECT_EQ(product.get("ProductTypeText").toString(), "Pack");
    EXPECT_EQ(Object(products.get("ItemWithKey", {"PRID=00000001"})), product);
    product.let("Title", "Staff handbook");
    EXPECT_EQ(stored("Product", "Title", "Id = 1")->toString(), "Staff handbook");

    const Object folders(product.get("FolderList"));
    EXPECT_EQ(folders->classInfo().name(), "clsFolderList");
    EXPECT_EQ(folders.get("ListType"), Variant(qint32(envZYNFolderDocument)));
    const auto add = [&](const QString &title, qint32 type, qint32 parent) {
        const Object f = create(clsid::clsFolder);
        f.call("Create");
        f.let("Title", title);
        f.let("FolderType", type);
        f.let("Product", qint32(1));
        f.let("Parent", parent);
        f.let("Ordering", qint32(0));
        folders.call("Add", {f});
        return f;
    };
    const Object top = add("Policies", envZYNFolderDocument, 0);
    add("Leave", envZYNFolderDocument, top.get("Id").toInt32());
    add("Reviews", envZYNFolderAppraisal, 0);
    EXPECT_EQ(top.get("IsParent"), Variant(true));

    // ItemWithIndex puts the list in tree order; the hidden enumerator walks it.
    EXPECT_EQ(Object(folders.get("ItemWithIndex", {qint16(1)})).get("Title").toString(), "Leave");
    QStringList walked;
    automation::forEach(folders.ref(),
                        [&](const Variant &item) { walked << Object(item).get("FolderTypeText").toString(); });
    EXPECT_EQ(walked, (QStringList{"Document", "Document", "Appraisal"}));
    // A document folder hands out its templates; an appraisal folder none.
    insertRow("Document", {{"Id", qint32(1)},
                           {"Title", "Leave request"},
                           {"Type", qint32(envZYNTemplateType)},
                           {"Status", qint32(1)},
                           {"Version", qint32(1)},
                           {"Author", qint32(0)},
                           {"LastUpdatedBy", qint32(0)},
                           {"Parent", qint32(2)}});
    const Object leave(folders.get("ItemWithID", {qint32(2)}));
    EXPECT_EQ(leave.call("HasTemplates"), Variant(false));
    const Object templates(leave.get("TemplateList"));
    EXPECT_EQ(templates->classInfo().name(), "clsTemplateList");
    EXPECT_EQ(templates.get("Count"), Variant(qint32(1)));
    EXPECT_EQ(leave.call("HasTemplates"), Variant(true));
    const Object reviews(folders.get("ItemWithID", {qint32(3)}));
    EXPECT_TRUE(reviews.get("TemplateList").isNothing());
    reviews.let("Ordering", qint32(1));
    EXPECT_EQ(orderings("Folder", "Parent = 0"), "1:2 3:1");

    products.call("Remove", {product});
    EXPECT_EQ(rows("Product"), 0);
    EXPECT_EQ(rows("Folder"), 0);
    EXPECT_EQ(rows("Document"), 0);
    products.call("Destroy");
    EXPECT_EQ(products.get("Count"), Variant(qint32(0)));
}

TEST_P(CatalogueByIdTest, TasksCalledByName)
{
    insertType(2, envZYNTaskType, "Call");
    const Object tasks = create(clsid::clsTaskList);
    tasks.call("Create");
    tasks.call("Load");
    const Object task = create(clsid::clsTask);
    task.call("Create");
    task.let("Title", "Ring the printer");
    task.let("TaskType", qint32(2));
    task.let("Start", QDate(2024, 6, 3));
    task.let("Comment", "About the toner");
    tasks.call("Add", {task});
    EXPECT_EQ(task.get("Id"), Variant(qint32(1)));
    EXPECT_EQ(task.get("TaskTypeText").toString(), "Call");
    EXPECT_EQ(stored("Task", "Comment", "Id = 1")->toString(), "About the toner");
    task.let("Party", qint32(4));
    task.let("Priority", qint32(2));
    EXPECT_EQ(stored("Task", "PartyId", "Id = 1")->toInt32(), 4);
    EXPECT_EQ(task.get("Start").toDateTime().date(), QDate(2024, 6, 3));

    // NewEnum is an ordinary property of the task list, not the hidden enumerator.
    const auto walker = std::dynamic_pointer_cast<automation::Enumerator>(tasks.get("NewEnum").toObject());
    ASSERT_NE(walker, nullptr);
    Variant first;
    ASSERT_TRUE(walker->next(first));
    EXPECT_EQ(Object(first), task);
    EXPECT_THROW(automation::forEach(tasks.ref(), [](const Variant &) {}), automation::Error);
    // The service's own operations are not reachable by name.
    EXPECT_THROW(tasks.call("UpdateRow", {task}), automation::Error);

    tasks.call("Remove", {task});
    EXPECT_EQ(rows("Task"), 0);
    tasks.call("Destroy");
}

QUARRY_ON_EVERY_ENGINE(CatalogueByIdTest);

} // namespace
} // namespace quarry

// The product catalogue on a real database: one list shared by counting its
// Create calls, the order and renumbering of Load, the shifts of Add and
// Update, and a product's folder tree, removed with it.
#include "services/quarry/catalogue/clsproductlist.h"

#include "database/datasource/sampledata.h"

#include "services/quarry/catalogue/clsfolderlist.h"
#include "services/quarry/catalogue/tests/cataloguetest.h"

#include <QSet>

#include <gtest/gtest.h>

#include <memory>

namespace quarry {
namespace {

using testsupport::ExpectQuietFailures;

// Entries of the product types' master list.
enum : qint32 {
    Pack = 1,
    Manual = 2,
};

class ProductListTest : public quarry::testing::CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        if (IsSkipped())
            return;
        insertType(Pack, envZYNProductType, "Pack");
        insertType(Manual, envZYNProductType, "Manual");
    }
    static std::shared_ptr<clsProductList> list(bool load = true)
    {
        auto l = std::make_shared<clsProductList>();
        l->Create();
        if (load)
            l->Load();
        return l;
    }
    // Products 1 to n stored at 1 to n, titled P1 ... Pn.
    void insertProducts(qint32 n)
    {
        for (qint32 i = 1; i <= n; ++i)
            insertProduct(i, QStringLiteral("P%1").arg(i), i, Pack);
    }
    static std::shared_ptr<clsProduct> product(const QString &title, qint32 ordering, qint32 type = Manual)
    {
        auto p = std::make_shared<clsProduct>();
        p->Create();
        p->letTitle(title);
        p->letProductType(type);
        p->letOrdering(ordering);
        return p;
    }
};

TEST_P(ProductListTest, LoadsInOrderRenumbersAndLoadsOnce)
{
    insertProduct(1, "Beta", 4, Pack);
    insertProduct(2, "Alpha", 4, Manual);
    insertProduct(3, "First", 1, Pack);
    auto l = list();
    QStringList titles;
    for (const auto &p : l->items())
        titles << p->Title() + u'/' + p->ProductTypeText();
    EXPECT_EQ(titles, (QStringList{"First/Pack", "Alpha/Manual", "Beta/Pack"}));
    EXPECT_EQ(orderings("Product"), "1:3 2:2 3:1");
    EXPECT_EQ(l->ItemWithId(1)->Ordering(), 3);
    EXPECT_EQ(l->ItemWithKey("PRID=00000002")->Title(), "Alpha");

    // Loaded once: a later row is not read until the list starts afresh.
    insertProduct(4, "Late", 9);
    l->Load();
    EXPECT_EQ(l->Count(), 3);
    l->Destroy();
    l->Create();
    l->Load();
    EXPECT_EQ(l->Count(), 4);
}

TEST_P(ProductListTest, OneListIsSharedByCountingItsCreateCalls)
{
    insertProducts(2);
    struct Case
    {
        const char *name;
        bool loadBetween; // Create, [Load,] Create, [Load]
        qint32 destroysToEmpty;
    };
    for (const Case &c : {Case{"Create Load Create Destroy", true, 2}, Case{"Create Create Load Destroy", false, 2}}) {
        SCOPED_TRACE(c.name);
        auto l = list(c.loadBetween);
        l->Create();
        l->Load();
        EXPECT_EQ(l->users(), 2);
        for (qint32 d = 1; d < c.destroysToEmpty; ++d) {
            l->Destroy();
            EXPECT_TRUE(l->loaded());
            EXPECT_EQ(l->Count(), 2);
        }
        l->Destroy();
        EXPECT_FALSE(l->loaded());
        EXPECT_EQ(l->Count(), 0);
        EXPECT_EQ(l->users(), 0);
        // One Destroy too many leaves it empty, no user below none.
        l->Destroy();
        EXPECT_EQ(l->users(), 0);
    }
}

TEST_P(ProductListTest, AddPlacesTheProductAndMovesTheOthers)
{
    insertProducts(3);
    auto l = list();
    // A fresh product's Ordering 0 places it by its new id; nothing moves.
    const auto byId = product("By id", 0);
    l->Add(byId);
    EXPECT_EQ(byId->Id(), 4);
    EXPECT_EQ(orderings("Product"), "1:1 2:2 3:3 4:4");
    EXPECT_EQ(byId->ProductTypeText(), "Manual");
    EXPECT_EQ(l->ItemWithId(4), byId);
    EXPECT_TRUE(byId->inList());

    const auto second = product("Second", 2);
    l->Add(second);
    EXPECT_EQ(orderings("Product"), "1:1 2:3 3:4 4:5 5:2");

    // Given no object: a blank product.
    l->Add(nullptr);
    const auto blank = l->ItemWithId(6);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->Title(), "");
    EXPECT_EQ(storedNumber("Product", "Type", 6), 0);
    EXPECT_EQ(storedNumber("Product", "Ordering", 6), 6);
    EXPECT_EQ(blank->ProductTypeText(), "");
}

TEST_P(ProductListTest, EveryWriteMovesTheProductsFromItsPlaceOn)
{
    struct Case
    {
        const char *name;
        qint32 products;
        qint32 id;
        qint32 ordering; // 0: a change of title only
        QString expected;
    };
    for (const Case &c : {
             Case{"a new title for 2", 4, 2, 0, "1:1 2:2 3:4 4:5"},
             Case{"5 moves to 2", 6, 5, 2, "1:1 2:3 3:4 4:5 5:2 6:7"},
             Case{"2 moves to 5", 6, 2, 5, "1:1 2:5 3:3 4:4 5:6 6:7"},
         }) {
        SCOPED_TRACE(c.name);
        execute("Delete From Product");
        insertProducts(c.products);
        auto l = list();
        const auto p = l->ItemWithId(c.id);
        if (c.ordering == 0)
            p->letTitle("Renamed");
        else
            p->letOrdering(c.ordering);
        EXPECT_EQ(orderings("Product"), c.expected);
        // Their order holds, and the next load closes the gaps.
        l->Destroy();
        auto again = list();
        QStringList order;
        for (const auto &item : again->items())
            order << QString::number(item->Id());
        if (c.ordering == 0) {
            EXPECT_EQ(order, (QStringList{"1", "2", "3", "4"}));
            EXPECT_EQ(orderings("Product"), "1:1 2:2 3:3 4:4");
            EXPECT_EQ(stored("Product", "Title", "Id = 2")->toString(), "Renamed");
        }
        again->Destroy();
    }
}

TEST_P(ProductListTest, RemoveTakesTheProductsFoldersOfEveryType)
{
    insertProducts(3);
    insertFolder({.id = 1, .title = "Docs", .product = 2, .ordering = 1});
    insertFolder({.id = 2, .title = "Below", .parent = 1, .product = 2, .ordering = 1});
    insertFolder({.id = 3, .title = "Reviews", .type = envZYNFolderAppraisal, .product = 2, .ordering = 2});
    insertFolder({.id = 4, .title = "Jobs", .type = envZYNFolderTask, .product = 2, .ordering = 3});
    insertFolder({.id = 5, .title = "Jobs below", .type = envZYNFolderTask, .parent = 4, .product = 2, .ordering = 1});
    insertFolder({.id = 6, .title = "Kept", .product = 3, .ordering = 1});
    // Folders the tree does not reach: below nothing, below a folder that is gone.
    insertFolder({.id = 7, .title = "Lost", .parent = -1, .product = 2, .ordering = 1});
    insertFolder({.id = 8, .title = "Orphan", .parent = 99, .product = 2, .ordering = 1});
    insertFolder({.id = 9, .title = "Below the orphan", .parent = 8, .product = 3, .ordering = 1});
    auto l = list();
    const auto p = l->ItemWithId(2);
    const auto folders = p->FolderList();
    ASSERT_NE(folders, nullptr);
    EXPECT_EQ(folders->Count(), 5);
    EXPECT_EQ(p->FolderList(), folders); // kept

    l->Remove(p);
    EXPECT_EQ(rows("Product", "Id = 2"), 0);
    EXPECT_EQ(rows("Folder"), 1);
    EXPECT_EQ(l->ItemWithId(2), nullptr);
    // The gap stays until the next load.
    EXPECT_EQ(orderings("Product"), "1:1 3:3");
    EXPECT_TRUE(folders->IsEmpty());

    // A product never stored has no folders; a product of no list has no type text.
    const auto loose = product("Loose", 0);
    EXPECT_TRUE(loose->FolderList()->IsEmpty());
    EXPECT_EQ(loose->ProductTypeText(), "");
}

TEST_P(ProductListTest, CreateAndDestroyOfAProduct)
{
    insertProducts(1);
    insertFolder({.id = 1, .title = "Docs", .ordering = 1});
    auto l = list();
    const auto p = l->ItemWithId(1);
    const auto folders = p->FolderList();
    p->letOrdering(1);
    p->Create();
    EXPECT_EQ(p->Id(), -1);
    EXPECT_EQ(p->ProductType(), -1);
    EXPECT_EQ(p->Ordering(), 1); // kept
    EXPECT_FALSE(p->inList());
    EXPECT_EQ(p->FolderList(), folders); // kept by Create
    p->Destroy();
    EXPECT_EQ(folders->Count(), 0); // destroyed with the product
    EXPECT_EQ(p->Ordering(), 1);
    // A product whose row is gone writes nothing and ends quietly.
    execute("Delete From Product");
    {
        const ExpectQuietFailures expect(1);
        l->Update(l->ItemWithId(1));
    }
    EXPECT_EQ(rows("Product"), 0);
}

TEST_P(ProductListTest, TheSampleCatalogueLoadsAsANewUserSeesIt)
{
    // The sample data brings its own product types in place of the fixture's.
    execute("Delete From Type Where Grp = 1010");
    for (const database::SampleData::Row &row : database::SampleData::rows()) {
        Row values;
        for (qsizetype i = 0; i < row.columns.size(); ++i)
            values.append({row.columns[i], row.values[i]});
        insertRow(row.table, values);
    }
    auto l = list();
    ASSERT_EQ(l->Count(), 2);
    for (const auto &p : l->items()) {
        SCOPED_TRACE(p->Title().toStdString());
        const auto folders = p->FolderList();
        QSet<qint32> types;
        for (const auto &f : folders->items()) {
            types.insert(f->FolderType());
            EXPECT_FALSE(f->FolderTypeText().isEmpty());
            // Two levels: every top-level folder holds sub-folders, which hold none.
            EXPECT_EQ(f->IsParent(), f->Parent() == 0) << f->Title().toStdString();
        }
        EXPECT_TRUE(types.contains(envZYNFolderDocument) && types.contains(envZYNFolderAppraisal)
                    && types.contains(envZYNFolderTask));
    }
    EXPECT_EQ(orderings("Folder", "Parent = 0 And Product = 2"), "10:1 12:2 14:3");
}

QUARRY_ON_EVERY_ENGINE(ProductListTest);

} // namespace
} // namespace quarry

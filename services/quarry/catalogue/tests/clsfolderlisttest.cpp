// Folder trees on a real database: tree order and the renumbering of every
// level on Load, the sibling shifts of Add, Update and Remove, removal of a
// whole subtree whatever its types, the folder types a list selects and
// keeps, and the folder's own lets.
#include "services/quarry/catalogue/clsfolderlist.h"

#include "services/quarry/catalogue/tests/cataloguetest.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

class FolderListTest : public quarry::testing::CatalogueTest
{
protected:
    std::shared_ptr<clsFolderList> list(qint32 product = 1, qint32 listType = -1)
    {
        auto l = std::make_shared<clsFolderList>();
        l->Create();
        l->letParentId(product);
        if (listType != -1)
            l->letListType(listType);
        l->Load();
        return l;
    }
    // The titles in position order, as the collection holds them now (no reload).
    static QStringList held(const clsFolderList &l)
    {
        QStringList titles;
        for (const auto &f : l.items())
            titles << f->Title();
        return titles;
    }
    // The titles by ItemWithIndex, which reloads a changed list first.
    static QStringList byIndex(clsFolderList &l)
    {
        QStringList titles;
        for (qint16 i = 1; i <= l.Count(); ++i)
            titles << l.ItemWithIndex(i)->Title();
        return titles;
    }
    static std::shared_ptr<clsFolder> folder(const QString &title, qint32 parent, qint32 ordering,
                                             qint32 type = envZYNFolderDocument, qint32 product = 1)
    {
        auto f = std::make_shared<clsFolder>();
        f->Create();
        f->letTitle(title);
        f->letParent(parent);
        f->letOrdering(ordering);
        f->letFolderType(type);
        f->letProduct(product);
        return f;
    }
    // A (10) holding A1 (11, holding A1a 12) and A2 (13), then B (20).
    void insertTree()
    {
        insertFolder({.id = 10, .title = "A", .ordering = 1});
        insertFolder({.id = 11, .title = "A1", .parent = 10, .ordering = 1});
        insertFolder({.id = 12, .title = "A1a", .parent = 11, .ordering = 1});
        insertFolder({.id = 13, .title = "A2", .parent = 10, .ordering = 2});
        insertFolder({.id = 20, .title = "B", .ordering = 2});
    }
    // Five siblings 1 to 5 (ids 31-35, titles S1-S5) under folder 30.
    void insertSiblings()
    {
        insertFolder({.id = 30, .title = "P", .ordering = 1});
        for (qint32 i = 1; i <= 5; ++i)
            insertFolder({.id = 30 + i, .title = QStringLiteral("S%1").arg(i), .parent = 30, .ordering = i});
    }
};

TEST_P(FolderListTest, LoadsInTreeOrderAndRenumbersEveryLevel)
{
    // Top level stored 2 B, 5 A, 5 C, 9 D; below D two sub-folders stored 7
    // and 3; a folder of another product, and one whose Parent is negative,
    // which belongs nowhere and no longer hides the tree.
    insertFolder({.id = 1, .title = "B", .ordering = 2});
    insertFolder({.id = 2, .title = "A", .ordering = 5});
    insertFolder({.id = 3, .title = "C", .ordering = 5});
    insertFolder({.id = 4, .title = "D", .ordering = 9});
    insertFolder({.id = 5, .title = "x", .parent = 4, .ordering = 7});
    insertFolder({.id = 6, .title = "y", .parent = 4, .ordering = 3});
    insertFolder({.id = 7, .title = "other", .product = 2, .ordering = 4});
    insertFolder({.id = 8, .title = "lost", .parent = -1, .ordering = 6});

    auto l = list();
    EXPECT_EQ(held(*l), (QStringList{"B", "A", "C", "y", "x", "D"}));
    EXPECT_EQ(orderings("Folder"), "1:1 2:2 3:3 4:4 5:2 6:1 7:4 8:6");
    EXPECT_EQ(l->ItemWithId(4)->Ordering(), 4);
    EXPECT_EQ(l->ItemWithId(5)->Ordering(), 2);
    EXPECT_EQ(l->ItemWithKey("foid=00000006")->Title(), "y");
    EXPECT_EQ(l->ItemWithId(8), nullptr);
    EXPECT_EQ(l->ListType(), envZYNFolderDocument); // a list of every type names the document type

    // A second Load renumbers again but keeps the objects of the first.
    const auto d = l->ItemWithId(4);
    execute("Update Folder Set Ordering = 8 Where Id = 4");
    l->Load();
    EXPECT_EQ(l->Count(), 6);
    EXPECT_EQ(l->ItemWithId(4), d);
    EXPECT_EQ(storedNumber("Folder", "Ordering", 4), 4);
}

TEST_P(FolderListTest, ALevelTooLargeForOneQueryOfIdsFindsEverySubFolder)
{
    // The sub-folders of a level are read 500 parents to a query: 501 top
    // folders take two, the second with one parent's id.
    constexpr qint32 top = 501;
    for (qint32 i = 1; i <= top; ++i)
        insertFolder({.id = i, .title = QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')), .ordering = i});
    for (const qint32 parent : {1, 500, 501})
        insertFolder({.id = 1000 + parent, .title = "sub", .parent = parent, .ordering = 1});

    const auto l = list();
    EXPECT_EQ(l->Count(), top + 3);
    for (const qint32 parent : {1, 500, 501}) {
        const auto sub = l->ItemWithId(1000 + parent);
        ASSERT_NE(sub, nullptr) << parent;
        EXPECT_EQ(sub->Parent(), parent);
    }
    // Numbered in pre-order: each sub-folder straight after its parent.
    EXPECT_EQ(l->ItemWithId(1001)->Index(), 2);
    EXPECT_EQ(l->ItemWithId(1501)->Index(), top + 3);
}

TEST_P(FolderListTest, PositionsFollowTheTreeAndIndexNumbersItInPreOrder)
{
    insertTree();
    auto l = list();
    EXPECT_EQ(byIndex(*l), (QStringList{"A1a", "A1", "A2", "A", "B"}));
    struct Expected
    {
        qint32 id;
        qint16 index;
        qint16 parentIndex;
        bool isParent;
    };
    for (const Expected &e : {Expected{10, 1, 0, true}, Expected{11, 2, 1, true}, Expected{12, 3, 2, false},
                              Expected{13, 4, 1, false}, Expected{20, 5, 0, false}}) {
        SCOPED_TRACE(e.id);
        const auto f = l->ItemWithId(e.id);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Index(), e.index);
        EXPECT_EQ(f->ParentIndex(), e.parentIndex);
        EXPECT_EQ(f->IsParent(), e.isParent);
        EXPECT_EQ(f->FolderTypeText(), "Document");
        EXPECT_EQ(f->Product(), 1);
    }
    EXPECT_EQ(l->ItemWithIndex(0), nullptr);
    EXPECT_EQ(l->ItemWithIndex(6), nullptr);
}

TEST_P(FolderListTest, AddPlacesTheFolderAndShiftsItsLevel)
{
    struct Case
    {
        qint32 ordering;
        QString expected; // orderings of the siblings 31-33 and the new folder 34
    };
    for (const Case &c : {Case{0, "31:1 32:2 33:3 34:4"}, Case{2, "31:1 32:3 33:4 34:2"}}) {
        SCOPED_TRACE(c.ordering);
        execute("Delete From Folder");
        insertFolder({.id = 30, .title = "P", .ordering = 1});
        for (qint32 i = 1; i <= 3; ++i)
            insertFolder({.id = 30 + i, .title = QStringLiteral("S%1").arg(i), .parent = 30, .ordering = i});
        auto l = list();
        const auto parent = l->ItemWithId(30);
        const auto added = folder("New", 30, c.ordering);
        l->Add(added);
        EXPECT_EQ(added->Id(), 34);
        EXPECT_TRUE(added->inList());
        EXPECT_EQ(orderings("Folder", "Parent = 30"), c.expected);
        EXPECT_EQ(stored("Folder", "Title", "Id = 34")->toString(), "New");
        EXPECT_TRUE(parent->IsParent());
        // The added folder is found by id and key until a reload puts it in
        // its place in the tree.
        EXPECT_EQ(l->ItemWithId(34), added);
        EXPECT_EQ(held(*l).last(), "New");
        const QStringList inTree = byIndex(*l);
        EXPECT_EQ(inTree.last(), "P");
        EXPECT_NE(l->ItemWithId(34), added);
        EXPECT_EQ(added->Id(), -1); // the object of before the reload was reset
    }
}

TEST_P(FolderListTest, MovingAFolderShiftsTheFoldersBetweenItsPlaces)
{
    struct Case
    {
        qint32 from;
        qint32 to;
        QString expected;
    };
    for (const Case &c : {Case{2, 4, "31:1 32:4 33:2 34:3 35:5"}, Case{4, 2, "31:1 32:3 33:4 34:2 35:5"},
                          Case{3, 3, "31:1 32:2 33:3 34:4 35:5"}}) {
        SCOPED_TRACE(QStringLiteral("%1 to %2").arg(c.from).arg(c.to).toStdString());
        execute("Delete From Folder");
        insertSiblings();
        auto l = list();
        l->ItemWithId(30 + c.from)->letOrdering(c.to);
        EXPECT_EQ(orderings("Folder", "Parent = 30"), c.expected);
    }
}

TEST_P(FolderListTest, WritingLetsWriteTheWholeRowAndOthersOnlyStore)
{
    insertTree();
    auto l = list();
    const auto a2 = l->ItemWithId(13);
    a2->letTitle("Second");
    EXPECT_EQ(stored("Folder", "Title", "Id = 13")->toString(), "Second");
    a2->letFolderType(envZYNFolderTask);
    EXPECT_EQ(storedNumber("Folder", "Type", 13), envZYNFolderTask);
    EXPECT_EQ(a2->FolderTypeText(), "Task");
    a2->letProduct(3);
    EXPECT_EQ(storedNumber("Folder", "Product", 13), 3);
    {
        // A type beyond 16 bits changes nothing.
        const ExpectQuietFailures expect(1);
        a2->letFolderType(70000);
    }
    EXPECT_EQ(a2->FolderType(), envZYNFolderTask);
    a2->letIndex(9);
    a2->letParentIndex(8);
    a2->letShowDeleted(true);
    a2->letId(99);
    EXPECT_EQ(rows("Folder", "Id = 99"), 0);
    EXPECT_EQ(a2->Index(), 9);

    // A new folder only stores; after Destroy a held one no longer writes.
    const auto fresh = folder("Loose", 0, 1);
    EXPECT_FALSE(fresh->inList());
    EXPECT_EQ(fresh->Id(), -1);
    const auto b = l->ItemWithId(20);
    b->Destroy();
    EXPECT_EQ(b->Id(), -1);
    EXPECT_EQ(b->owningList(), l); // kept until the next Create
    b->letTitle("Gone");
    EXPECT_EQ(stored("Folder", "Title", "Id = 20")->toString(), "B");
    b->Create();
    EXPECT_EQ(b->owningList(), nullptr);
}

TEST_P(FolderListTest, RemoveClosesTheGapAndTakesTheSubtree)
{
    insertSiblings();
    auto l = list();
    l->Remove(l->ItemWithId(32));
    EXPECT_EQ(orderings("Folder", "Parent = 30"), "31:1 33:2 34:3 35:4");
    EXPECT_EQ(l->Count(), 5);

    // A folder with two sub-folders, each with one of its own; one of them
    // of another type, which a list of document folders holds but does not
    // select: all five go, and only the removed folder's level moves.
    execute("Delete From Folder");
    insertSiblings();
    insertFolder({.id = 40, .title = "T1", .parent = 32, .ordering = 1});
    insertFolder({.id = 41, .title = "T1a", .parent = 40, .ordering = 1});
    insertFolder({.id = 42, .title = "T2", .type = envZYNFolderAppraisal, .parent = 32, .ordering = 2});
    insertFolder({.id = 43, .title = "T2a", .type = envZYNFolderTask, .parent = 42, .ordering = 1});
    auto documents = list(1, envZYNFolderDocument);
    EXPECT_EQ(documents->Count(), 10);
    documents->Remove(documents->ItemWithId(32));
    EXPECT_EQ(rows("Folder", "Id = 32 Or Id >= 40"), 0);
    EXPECT_EQ(orderings("Folder"), "30:1 31:1 33:2 34:3 35:4");
    EXPECT_EQ(byIndex(*documents), (QStringList{"S1", "S3", "S4", "S5", "P"}));
}

TEST_P(FolderListTest, RemoveTakesSubFoldersAddedSinceTheLoad)
{
    insertTree();
    auto l = list();
    // Another program puts a folder below A1a after this list loaded.
    insertFolder({.id = 50, .title = "late", .parent = 12, .ordering = 1});
    insertFolder({.id = 51, .title = "later", .parent = 50, .ordering = 1});
    l->Remove(l->ItemWithId(10));
    EXPECT_EQ(orderings("Folder"), "20:1");
    EXPECT_EQ(byIndex(*l), QStringList{"B"});
}

TEST_P(FolderListTest, AFolderTheListDoesNotSelectIsLeftAsItIs)
{
    insertSiblings();
    insertFolder({.id = 60, .title = "Elsewhere", .product = 2, .ordering = 1});
    auto l = list();
    {
        // Of another product: neither it nor the siblings move.
        const ExpectQuietFailures expect(1);
        auto other = list(2);
        l->Remove(other->ItemWithId(60));
    }
    EXPECT_EQ(rows("Folder", "Id = 60"), 1);
    EXPECT_EQ(orderings("Folder", "Parent = 30"), "31:1 32:2 33:3 34:4 35:5");
    {
        // Below a parent the list does not hold: not added, no row.
        const ExpectQuietFailures expect(1);
        l->Add(folder("Orphan", 60, 0));
    }
    EXPECT_EQ(rows("Folder", "Title = 'Orphan'"), 0);
    {
        // Updating a folder the row set does not hold writes nothing.
        const ExpectQuietFailures expect(1);
        auto stray = folder("Stray", 30, 1);
        stray->letId(77);
        l->Update(stray);
    }
    EXPECT_EQ(orderings("Folder", "Parent = 30"), "31:1 32:2 33:3 34:4 35:5");
}

TEST_P(FolderListTest, AListOfOneTypeAndAListOfEveryType)
{
    insertFolder({.id = 1, .title = "Docs", .ordering = 1});
    insertFolder({.id = 2, .title = "Reviews", .type = envZYNFolderAppraisal, .ordering = 2});
    insertFolder({.id = 3, .title = "Docs below", .parent = 2, .ordering = 1});
    insertFolder({.id = 4, .title = "Jobs", .type = envZYNFolderTask, .ordering = 3});

    // Appraisal folders at the top, and whatever lies below them.
    auto appraisals = list(1, envZYNFolderAppraisal);
    EXPECT_EQ(held(*appraisals), (QStringList{"Docs below", "Reviews"}));
    // A folder without a type of its own takes the list's; one with a type keeps it.
    appraisals->Add(folder("Typeless", 0, 0, -1));
    appraisals->Add(folder("Tasks too", 0, 0, envZYNFolderTask));
    EXPECT_EQ(stored("Folder", "Type", "Title = 'Typeless'")->toInt32(), envZYNFolderAppraisal);
    EXPECT_EQ(stored("Folder", "Type", "Title = 'Tasks too'")->toInt32(), envZYNFolderTask);
    EXPECT_EQ(appraisals->ItemWithId(5)->FolderType(), envZYNFolderAppraisal);
    EXPECT_EQ(appraisals->ItemWithId(5)->FolderTypeText(), "Appraisal");

    // A list of every type keeps every type after a change and its reload,
    // so a new task folder is a task folder and the other types stay.
    execute("Delete From Folder Where Id > 4");
    auto every = list();
    every->Add(folder("New jobs", 0, 0, envZYNFolderTask));
    EXPECT_EQ(stored("Folder", "Type", "Title = 'New jobs'")->toInt32(), envZYNFolderTask);
    EXPECT_EQ(byIndex(*every), (QStringList{"Docs", "Docs below", "Reviews", "Jobs", "New jobs"}));
    every->Add(nullptr);
    EXPECT_EQ(byIndex(*every).size(), 5); // the blank one went to product 0
    EXPECT_EQ(stored("Folder", "Type", "Product = 0")->toInt32(), envZYNFolderDocument);
    EXPECT_EQ(stored("Folder", "Ordering", "Product = 0")->toInt32(), 1);
    EXPECT_EQ(stored("Folder", "Title", "Product = 0")->toString(), "");
}

TEST_P(FolderListTest, ARowWithANullEndsTheLoadAfterTheFoldersBeforeIt)
{
    insertTree();
    execute("Update Folder Set Title = Null Where Id = 13");
    auto l = std::make_shared<clsFolderList>();
    l->Create();
    l->letParentId(1);
    {
        const ExpectQuietFailures expect(1);
        l->Load();
    }
    // Before A2 in tree order: A1a and A1; A itself waits for A2.
    EXPECT_EQ(held(*l), (QStringList{"A1a", "A1"}));
}

TEST_P(FolderListTest, CreateKeepsTheSettingsOfAListThatNamesItsProduct)
{
    auto l = std::make_shared<clsFolderList>();
    l->Create();
    EXPECT_EQ(l->ParentId(), -1);
    EXPECT_EQ(l->ListType(), -1);
    EXPECT_TRUE(l->IsEmpty());
    l->letListType(envZYNFolderTask);
    l->letParentId(4);
    l->Destroy();
    l->Create();
    EXPECT_EQ(l->ParentId(), 4);
    EXPECT_EQ(l->ListType(), envZYNFolderTask);
    l->letParentId(0);
    l->Create();
    EXPECT_EQ(l->ListType(), -1);
}

QUARRY_ON_EVERY_ENGINE(FolderListTest);

} // namespace
} // namespace quarry

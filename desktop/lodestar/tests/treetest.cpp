// The folder trees of document folders, with their templates as leaves:
// the catalogue's nodes, and the window's tree, selection timer, clicks and
// lists over them, on the test catalogue and on the suite's sample data.
#include "desktop/frame/globals/constants.h"
#include "desktop/lodestar/tests/navigatorfixtures.h"
#include "testsupport/core/qtprinters.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QToolBox>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace lodestar;

namespace {

class CatalogueTreeTest : public lodestartest::CatalogueFixture
{};

TEST_P(CatalogueTreeTest, ATreeTakesEachSubFoldersKindFromTheFolderBeingExpanded)
{
    // Templates of a folder come before its sub-folders, in title order.
    EXPECT_EQ(tree(productKey(2), folderKey(201)),
              (QStringList{"Alpha:2", "Beta:2", "Delta:2", "Epsilon:2", "Gamma:2", "Zeta:2", "Sub:0"}));
    // A document folder under a task folder is a task node, with its own
    // templates below it.
    EXPECT_EQ(tree(productKey(2), folderKey(202)), (QStringList{"Docs in tasks:5", "  Tmpl in tasks:2"}));
    EXPECT_EQ(tree(productKey(1), folderKey(1)),
              (QStringList{"Letters:0", "  Welcome Letter:2", "Archive:0", "  Old:0"}));
    const struct
    {
        int folder;
        QString node;
    } kinds[] = {{3, "People:8"},       {101, "Staff Appraisals:6"},
                 {103, "Open Tasks:5"}, {105, "Annual Reviews:10"},
                 {107, "Customers:7"},  {109, "Staff:9"}};
    for (const auto &k : kinds)
        EXPECT_EQ(tree(productKey(1), folderKey(k.folder)), QStringList{k.node}) << k.folder;

    // The keys, in the nodes' pre-order.
    QStringList keys;
    for (const TreeNode &n : catalogue.folderTree(productKey(1), folderKey(1)))
        keys << n.key;
    EXPECT_EQ(keys, (QStringList{folderKey(2), templateKey(1), folderKey(207), folderKey(208)}));
}

TEST_P(CatalogueTreeTest, ASubFolderOfAnUnknownTypeIsFlaggedAndTheTreeStillBuilt)
{
    const QList<TreeNode> nodes = catalogue.folderTree(productKey(2), folderKey(205));
    ASSERT_EQ(nodes.size(), 1);
    EXPECT_EQ(nodes[0].text, "Under odd");
    EXPECT_TRUE(nodes[0].invalidFolderType);
    EXPECT_EQ(nodes[0].kind, -1) << "no kind of its own: its image stays at none";
}

TARVEL_INSTANTIATE_ENGINES(CatalogueTreeTest);

class WindowTreeTest : public lodestartest::WindowFixture
{};

TEST_P(WindowTreeTest, ClickingAFolderBuildsItsTreeWithTheOpenFolderPicture)
{
    TfrmMain &w = open();
    clickFolder("Documents");
    EXPECT_EQ(w.lblCurrentItemTitle()->text(), "  Documents");
    QTreeWidget *tree = w.trvFolderList();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Letters");
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "Welcome Letter");
    EXPECT_EQ(TfrmMain::kindOf(tree->topLevelItem(0)->child(0)), frame::kindTemplate);
    // One key per node, in pre-order.
    EXPECT_EQ(w.KeyHolders(), (QStringList{"FOID=00000002", "TEID=00000001", "FOID=00000207", "FOID=00000208"}));
    EXPECT_EQ(w.absoluteIndex(node("Archive")), 2);
    // The clicked item alone shows the open folder.
    const QImage open = folderItem("Documents")->icon().pixmap(16).toImage();
    const QImage closed = folderItem("Contacts")->icon().pixmap(16).toImage();
    EXPECT_NE(open, closed);
    EXPECT_EQ(folderItem("Tasks")->icon().pixmap(16).toImage(), closed);

    // A folder of an unknown type under which a sub-folder is.
    w.lsbProducts()->setCurrentIndex(1);
    clickFolder("Odd");
    EXPECT_EQ(env.boxes.texts(), QStringList{"Invalid folder type"});
    EXPECT_EQ(w.trvFolderList()->topLevelItemCount(), 1);
}

TEST_P(WindowTreeTest, FiveArrowMovesWithinHalfASecondFillTheListOnceForTheLastNode)
{
    TfrmMain &w = open();
    w.lsbProducts()->setCurrentIndex(1);
    clickFolder("Q&A");
    QTreeWidget *tree = w.trvFolderList();
    tree->setFocus();
    tree->setCurrentItem(node("Alpha"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return lines() == QStringList{" Create New Alpha"}; }, 2000));
    const int fills = w.fillCount();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->currentItem()->text(0), "Zeta");
    EXPECT_EQ(w.lblCurrentItemTitle()->text(), "  Zeta") << "the title follows at once";
    EXPECT_EQ(w.fillCount(), fills) << "nothing filled while moving";
    QTest::qWait(frame::SelectionDelay + 200);
    EXPECT_EQ(w.fillCount(), fills + 1);
    EXPECT_EQ(lines(), QStringList{" Create New Zeta"});
    EXPECT_EQ(status(), " 1 Items");
    EXPECT_EQ(header(), (QStringList{"Name", "Modified", "Status"}));
    EXPECT_EQ(QApplication::focusWidget(), tree) << "the keyboard stays in the tree after a fill";
}

TEST_P(WindowTreeTest, ALeftPressFillsAtOnceUnlessItIsOnTheSelectedDocumentFolderOrTemplate)
{
    TfrmMain &w = open();
    clickFolder("Documents");
    const int before = w.fillCount();
    pressNode("Welcome Letter");
    EXPECT_EQ(w.fillCount(), before + 1) << "at once";
    EXPECT_FALSE(w.tmeTreeView()->isActive()) << "the timer stopped";
    EXPECT_EQ(lines(), (QStringList{"Welcome Letter to Ann Lee", " Create New Welcome Letter"}));
    pressNode("Welcome Letter");
    EXPECT_EQ(w.fillCount(), before + 1) << "the template was selected already";

    // A double click runs New and neither expands nor collapses.
    QSignalSpy newRequested(&w, &TfrmMain::newRequested);
    QTreeWidgetItem *letters = node("Letters");
    letters->setExpanded(false);
    // A user's double click: a click, then the second press that is the
    // double click (QTest sends that one alone).
    QTest::mouseClick(w.trvFolderList()->viewport(), Qt::LeftButton, {}, at(letters));
    QTest::mouseDClick(w.trvFolderList()->viewport(), Qt::LeftButton, {}, at(letters));
    EXPECT_FALSE(letters->isExpanded());
    ASSERT_EQ(newRequested.count(), 1);
    EXPECT_EQ(newRequested[0][0].toInt(), frame::kindFolder);
    EXPECT_EQ(newRequested[0][1].toString(), "FOID=00000002");
    EXPECT_EQ(newRequested[0][2].toInt(), 0);

    // A right press selects the node under the pointer first.
    pressNode("Archive", Qt::RightButton);
    EXPECT_EQ(w.trvFolderList()->currentItem(), node("Archive"));
}

TEST_P(WindowTreeTest, EveryKindOfNodeItsLayoutLinesAndCommands)
{
    TfrmMain &w = open();
    const struct
    {
        const char *folder;
        const char *node;
        QStringList header;
        QStringList first; // the first line's caption
        int idColumn;
        QString id;
        bool create, open;
    } cases[] = {
        {"Employees",
         "Staff",
         {"Last Name", "First Name", "Job Title"},
         {"Smith", " Create New Staff"},
         3,
         "3",
         true,
         false},
        {"Contacts", "People", {"Last Name", "First Name"}, {"Lee", " Create New People"}, 2, "2", true, false},
        {"Organisations",
         "Customers",
         {"Organisation"},
         {"Sample Trading Ltd", " Create New Customers"},
         1,
         "1",
         true,
         false},
        {"Tasks",
         "Open Tasks",
         {"Subject", "Status", "Priority", "Due Date", "Start Date"},
         {"Call Sample Trading about the renewal", "Book the meeting room", " Create New Open Tasks"},
         5,
         "101",
         true,
         false},
        {"Appraisal Templates",
         "Annual Reviews",
         {"Name", "Status", "Modified"},
         {"Annual Review", " Create New Annual Reviews"},
         3,
         "101",
         true,
         false},
        {"Appraisals",
         "Staff Appraisals",
         {"Employee", "Template", "From", "To", "Status", "Modified"},
         {"John Smith", " Create New Staff Appraisals"},
         6,
         "102",
         true,
         false},
        {"Documents", "Letters", {"Name"}, {"Welcome Letter"}, 1, "TEID=00000001", false, false},
    };
    for (const auto &c : cases) {
        clickFolder(c.folder);
        pressNode(c.node);
        EXPECT_EQ(header(), c.header) << c.node;
        EXPECT_EQ(lines(), c.first) << c.node;
        EXPECT_EQ(w.lsvDocuments()->columnCount() - 1, c.idColumn) << "the hidden id cell, beyond the visible ones";
        ASSERT_GT(w.lsvDocuments()->topLevelItemCount(), 0);
        EXPECT_EQ(w.lsvDocuments()->topLevelItem(0)->text(c.idColumn), c.id) << c.node;
        EXPECT_EQ(status(), QStringLiteral(" %1 Items").arg(c.first.size()));
        EXPECT_FALSE(w.showsPicture());
        EXPECT_EQ(w.action("mnuFileNew")->isEnabled(), c.create) << c.node;
        EXPECT_EQ(w.action("tbNew")->isEnabled(), c.create);
        EXPECT_EQ(w.action("pmnuTreeUserNew")->isVisible(), c.create);
        // Every column as wide as its header text, not its cells.
        const QFontMetrics fm(w.lsvDocuments()->header()->font());
        for (int col = 0; col < c.idColumn; ++col)
            EXPECT_LT(w.lsvDocuments()->columnWidth(col), fm.horizontalAdvance(c.header[col]) + 60) << c.node;
        if (QString(c.node) == "Staff Appraisals" || QString(c.node) == "Open Tasks")
            lodestartest::saveScreenshot(&w, QStringLiteral("lodestar-%1").arg(QString(c.node).replace(' ', '-')));
    }
    // Dates sort as dates, not as their texts.
    clickFolder("Tasks");
    pressNode("Open Tasks");
    QHeaderView *head = w.lsvDocuments()->header();
    QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, QPoint(head->sectionViewportPosition(3) + 5, 5));
    EXPECT_EQ(lines(), (QStringList{"Book the meeting room", "Call Sample Trading about the renewal",
                                    " Create New Open Tasks"}));
    // A document folder with only sub-folders: the picture.
    clickFolder("Documents");
    pressNode("Archive");
    EXPECT_TRUE(w.showsPicture());
    EXPECT_EQ(w.lsvDocuments()->height(), 21);
    EXPECT_EQ(status(), " 0 Items");
}

TEST_P(WindowTreeTest, TheSelectedLineDecidesTheCommandsAndEnterOpensIt)
{
    TfrmMain &w = open();
    clickFolder("Documents");
    pressNode("Welcome Letter");
    // A template node: Open and Import Document.
    EXPECT_TRUE(w.action("mnuFileOpen")->isEnabled());
    EXPECT_TRUE(w.action("mnuFileImportDocument")->isEnabled());
    EXPECT_TRUE(w.action("pmnuTreeUserImportDocument")->isVisible());
    EXPECT_FALSE(w.action("mnuFileNew")->isEnabled());
    EXPECT_FALSE(w.action("tbDelete")->isEnabled());

    QTreeWidget *list = w.lsvDocuments();
    QSignalSpy opened(&w, &TfrmMain::openRequested);
    QTreeWidgetItem *document = list->topLevelItem(0);
    list->setCurrentItem(document);
    EXPECT_EQ(w.lblCurrentItemTitle()->text(), "  Welcome Letter to Ann Lee");
    EXPECT_TRUE(w.action("mnuFileDelete")->isEnabled());
    EXPECT_TRUE(w.action("mnuFileRename")->isEnabled());
    EXPECT_TRUE(w.action("pmnuListProperties")->isVisible());
    EXPECT_FALSE(w.action("pmnuListRestore")->isVisible());
    EXPECT_FALSE(w.action("pmnuListNew")->isVisible());
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].toInt(), frame::kindDocument);
    EXPECT_EQ(opened[0][1].toString(), "DOID=00000002");
    EXPECT_EQ(opened[0][2].toInt(), 1) << "the selected node's absolute index";

    // One click on a line does not open it; a double click does.
    QTreeWidgetItem *createNew = list->topLevelItem(1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(createNew).center());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(w.action("pmnuListNew")->isVisible());
    EXPECT_FALSE(w.action("pmnuListOpen")->isVisible());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(createNew).center());
    ASSERT_EQ(opened.count(), 2);
    EXPECT_EQ(opened[1][0].toInt(), kindCreateNew);

    // A right press beside the lines clears the selection.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, QPoint(5, list->viewport()->height() - 3));
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_FALSE(w.action("mnuFileOpen")->isEnabled());
}

TEST_P(WindowTreeTest, ShowDeletedListsTheDeletedDocumentWithRestore)
{
    TfrmMain &w = open();
    clickFolder("Documents");
    pressNode("Welcome Letter");
    w.action("mnuViewShowDeleted")->trigger();
    EXPECT_TRUE(w.action("mnuViewShowDeleted")->isChecked());
    EXPECT_EQ(lines(), (QStringList{"Old Letter", "Welcome Letter to Ann Lee", " Create New Welcome Letter"}));
    EXPECT_EQ(lines(2).value(0), "Deleted");
    w.lsvDocuments()->setCurrentItem(w.lsvDocuments()->topLevelItem(0));
    EXPECT_TRUE(w.action("mnuFileRestore")->isEnabled());
    EXPECT_TRUE(w.action("pmnuListRestore")->isVisible());

    // Sorting by a header keeps the "Create New" line last either way.
    QHeaderView *head = w.lsvDocuments()->header();
    QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, QPoint(head->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(lines(), (QStringList{"Old Letter", "Welcome Letter to Ann Lee", " Create New Welcome Letter"}));
    QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, QPoint(head->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(lines(), (QStringList{"Welcome Letter to Ann Lee", "Old Letter", " Create New Welcome Letter"}));
    EXPECT_TRUE(head->isSortIndicatorShown());
    // F5 fills again in the service's order.
    w.action("mnuViewRefresh")->trigger();
    EXPECT_EQ(lines(), (QStringList{"Old Letter", "Welcome Letter to Ann Lee", " Create New Welcome Letter"}));
    NavigatorState::ShowDeleted = false;
}

INSTANTIATE_TEST_SUITE_P(Engines, WindowTreeTest, ::testing::Values(ado::Engine::SQLite), ::testsupport::engineTestName);

// The suite's own sample data, as `scripts/tarvel start` sets it up: every
// top-level folder of every product opens, and every node of its tree
// fills its list without a box, for the user and the maintenance user.
class SampleDataWindowTest : public lodestartest::WindowFixture
{
protected:
    std::vector<lodestartest::Row> rows() const override { return database::SampleData::rows(); }
};

TEST_P(SampleDataWindowTest, BothUsersBrowseEveryKindOfNode)
{
    QSet<int> kinds;
    for (const bool developer : {false, true}) {
        NavigatorState::DeveloperMode = developer;
        TfrmMain &w = open();
        for (int product = 0; product < w.lsbProducts()->count(); ++product) {
            w.lsbProducts()->setCurrentIndex(product);
            for (int f = 0; f < group()->count(); ++f) {
                const QString folder = group()->item(f)->text();
                clickFolder(folder);
                for (QTreeWidgetItemIterator it(w.trvFolderList()); *it; ++it) {
                    QTreeWidgetItem *n = *it;
                    kinds.insert(TfrmMain::kindOf(n));
                    w.trvFolderList()->setCurrentItem(n);
                    w.FillItemList(n);
                    EXPECT_TRUE(w.showsPicture() || w.lsvDocuments()->topLevelItemCount() > 0)
                        << folder.toStdString() << " / " << n->text(0).toStdString();
                }
            }
        }
        EXPECT_EQ(env.boxes.count(), 0) << env.boxes.texts().join(" | ").toStdString();
        if (developer)
            lodestartest::saveScreenshot(&w, "lodestar-sample-maintenance");
        window.reset();
    }
    EXPECT_EQ(kinds, (QSet<int>{frame::kindFolder, frame::kindTemplate, frame::kindTasks, frame::kindAppraisals,
                                frame::kindOrganisations, frame::kindContacts, frame::kindEmployees,
                                frame::kindAppraisalTemplates}));
}

INSTANTIATE_TEST_SUITE_P(Engines, SampleDataWindowTest, ::testing::Values(ado::Engine::SQLite),
                         ::testsupport::engineTestName);

} // namespace

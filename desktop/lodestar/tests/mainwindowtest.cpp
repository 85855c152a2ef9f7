// The main window driven as a user drives it, over the sample data: the
// product bar, the tree, the selection timer, the item list's layouts and
// lines, the command state on menus, popups and toolbar, and the Notice.
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/messaging/windowreceiver.h"
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/frame/windows/taboutform.h"
#include "desktop/frame/windows/tinfoform.h"
#include "desktop/lodestar/navigatorstate.h"
#include "desktop/lodestar/tests/navigatorfixtures.h"
#include "desktop/lodestar/tfrmmain.h"
#include "testsupport/core/qtprinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace lodestar;

namespace {

class MainWindowTest : public lodestartest::WindowFixture
{};

TEST_P(MainWindowTest, TheWindowItsCaptionMenusToolbarAndReceiver)
{
    TfrmMain &w = open();
    EXPECT_EQ(w.windowTitle(), frame::NavigatorCaption);
    QStringList menus;
    for (QAction *a : w.menuBar()->actions())
        if (a->isVisible())
            menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&View", "&Help"})) << "Tools only for the maintenance user";
    const struct
    {
        const char *action;
        const char *text;
        QKeySequence shortcut;
    } entries[] = {
        {"mnuFileNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"mnuFileOpen", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mnuFileRename", "Rena&me", {}},
        {"mnuFileDelete", "&Delete", {}},
        {"mnuFileRestore", "&Restore", {}},
        {"mnuFileImportDocument", "Import &Document...", {}},
        {"mnuFileExit", "E&xit", {}},
        {"mnuViewToolbarsStandard", "&Standard", {}},
        {"mnuViewBarVisible", "&Visible", {}},
        {"mnuViewLargeIcons", "&Large Icons", {}},
        {"mnuViewStatusBar", "&Status Bar", {}},
        {"mnuViewShowDeleted", "Show Deleted", {}},
        {"mnuViewRefresh", "&Refresh", QKeySequence(Qt::Key_F5)},
        {"mnuHelpContents", "&Contents and Index", {}},
        {"mnuHelpIndex", "&Index", {}},
        {"mnuHelpHomePage", "&Tarvel Home Page", {}},
        {"mnuHelpAbout", "&About...", {}},
        {"pmnuProductsProperties", "&Properties..", {}},
        {"pmnuTreeCreateSubfolder", "Create &Subfolder...", {}},
        {"pmnuTreeUserNew", "&New", {}},
        {"pmnuListProperties", "&Properties", {}},
    };
    for (const auto &e : entries) {
        QAction *a = w.action(e.action);
        ASSERT_NE(a, nullptr) << e.action;
        EXPECT_EQ(a->text(), e.text) << e.action;
        EXPECT_EQ(a->shortcut(), e.shortcut) << e.action;
    }
    EXPECT_EQ(w.action("tbReport")->toolTip(), "Build a Report");
    EXPECT_EQ(w.action("tbImport")->toolTip(), "Import a template");
    EXPECT_TRUE(w.action("tbProductBar")->isChecked());
    EXPECT_FALSE(w.action("pmnuProductsProperties")->isVisible());
    // The report builder is built beside the navigator, so its entries show;
    // there is no import program, so its entry hides.
    EXPECT_TRUE(w.action("mnuFileReportBuilder")->isVisible());
    EXPECT_TRUE(w.action("tbReport")->isVisible());
    EXPECT_FALSE(w.action("mnuFileImportTemplate")->isVisible());
    EXPECT_EQ(status(), " Items");

    // Other programs reach the window by its caption.
    EXPECT_TRUE(frame::SendToNavigator(frame::WM_TASKS_CHANGED));
    lodestartest::saveScreenshot(&w, "lodestar-main-start");
}

TEST_P(MainWindowTest, AboutShowsTheNavigatorsBoxModallyOverTheWindowWithItsCloseButton)
{
    TfrmMain &w = open();
    frametest::ScriptedDialogs dialogs;
    bool seen = false;
    dialogs.next([&](QDialog &dialog) {
        auto *about = qobject_cast<frame::TAboutForm *>(&dialog);
        ASSERT_NE(about, nullptr);
        seen = true;
        EXPECT_TRUE(about->isModal());
        EXPECT_EQ(about->parentWidget(), &w);
        EXPECT_EQ(about->lblProductTitle()->text(), "Lodestar");
        // The splash hides the button; the Help menu's box is closed with it.
        EXPECT_TRUE(about->Button1()->isVisible());
        lodestartest::saveScreenshot(about, "lodestar-about");
        QTest::mouseClick(about->Button1(), Qt::LeftButton);
    });
    w.action("mnuHelpAbout")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(dialogs.captions(), QStringList{"About the Document Navigator"});
    EXPECT_EQ(env.steps.forcedCloses(), 0);
    EXPECT_EQ(env.boxes.count(), 0);
}

TEST_P(MainWindowTest, TheMaintenanceUserSeesToolsAndTheReportBuilderShowsWhenItIsThere)
{
    NavigatorState::DeveloperMode = true;
    env.programs.place("tabulon", "#!/bin/sh\n");
    env.programs.place("intake", "#!/bin/sh\n");
    TfrmMain &w = open();
    EXPECT_TRUE(w.mnuTools()->menuAction()->isVisible());
    EXPECT_TRUE(w.action("pmnuProductsCreateFolder")->isVisible());
    EXPECT_TRUE(w.action("mnuFileReportBuilder")->isVisible());
    EXPECT_TRUE(w.action("tbReport")->isVisible());
    EXPECT_TRUE(w.action("mnuFileImportTemplate")->isVisible());
    EXPECT_TRUE(w.action("pmnuTreeUserImportTemplate")->isVisible());
}

TEST_P(MainWindowTest, OnlyTheOpenGroupHoldsFolderItemsAndAnAmpersandShowsOnce)
{
    TfrmMain &w = open();
    QToolBox *bar = w.lsbProducts();
    ASSERT_EQ(bar->count(), 2);
    EXPECT_EQ(bar->itemText(0), "Sample Product");
    EXPECT_EQ(bar->itemText(1), "R&&D Pack") << "a mnemonic title: its ampersand doubled";
    EXPECT_EQ(w.lblCurrentItemTitle()->text(), "  Sample Product");
    ASSERT_EQ(group()->count(), 7);
    EXPECT_EQ(group()->item(0)->text(), "Documents");

    // Small icons in the first group are carried to the next.
    w.action("mnuViewSmallIcons")->trigger();
    EXPECT_TRUE(w.action("pmnuProductsSmall")->isChecked());
    QListWidget *first = group();
    bar->setCurrentIndex(1);
    EXPECT_EQ(first->count(), 0) << "the group left is emptied";
    ASSERT_EQ(group()->count(), 3);
    EXPECT_EQ(group()->item(0)->text(), "Q&A") << "a plain text: the title itself";
    EXPECT_EQ(group()->viewMode(), QListView::ListMode);
    EXPECT_EQ(w.lblCurrentItemTitle()->text(), "  R&D Pack");
    EXPECT_TRUE(w.showsPicture());
    EXPECT_EQ(w.CurrentLayout(), 8);

    // Clicking the open group again changes nothing.
    clickFolder("Q&A");
    const int nodes = w.trvFolderList()->topLevelItemCount();
    bar->setCurrentIndex(1);
    EXPECT_EQ(w.trvFolderList()->topLevelItemCount(), nodes);
    EXPECT_EQ(group()->count(), 3);
}

TEST_P(MainWindowTest, TheProductsPictureShowsAndAMissingOneShowsNothingSilently)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(data.filePath("1.bmp"), "BMP"));
    TfrmMain &w = open();
    w.resize(w.width() + 10, w.height());
    QTest::qWait(10);
    EXPECT_FALSE(w.imgGraphic()->pixmap().isNull());
    lodestartest::saveScreenshot(&w, "lodestar-picture");
    // Product 2 has no picture: none, and no box.
    w.lsbProducts()->setCurrentIndex(1);
    EXPECT_TRUE(w.imgGraphic()->pixmap().isNull());
    w.resize(w.width() + 10, w.height());
    QTest::qWait(10);
    EXPECT_TRUE(w.imgGraphic()->pixmap().isNull());
    EXPECT_EQ(env.boxes.count(), 0);
}

TEST_P(MainWindowTest, TheNoticeShowsUntilTickedAndNotForTheActivationItsClosingCauses)
{
    env.programs.remove("ShowHint.txt");
    int notices = 0;
    const auto untick = [&](QDialog *dialog) {
        ++notices;
        auto *notice = qobject_cast<frame::TInfoForm *>(dialog);
        ASSERT_NE(notice, nullptr);
        notice->accept();
    };
    env.steps.then(untick);
    open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return notices == 1; }, 3000));
    QTest::qWait(600);
    EXPECT_EQ(notices, 1) << "closing the Notice re-activates the window; that does not bring it back";

    // Another activation of the window shows it again; ticked, it stays away.
    env.steps.then([&](QDialog *dialog) {
        ++notices;
        auto *notice = qobject_cast<frame::TInfoForm *>(dialog);
        ASSERT_NE(notice, nullptr);
        notice->CheckBox1()->setChecked(true);
        notice->accept();
    });
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::qWait(400);
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return notices == 2; }, 3000));
    QFile marker(env.programs.filePath("ShowHint.txt"));
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(marker.readAll().trimmed(), "YES");
    other.activateWindow();
    QTest::qWait(400);
    window->activateWindow();
    QTest::qWait(400);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(env.steps.forcedCloses(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, MainWindowTest, ::testing::Values(ado::Engine::SQLite), ::testsupport::engineTestName);

} // namespace

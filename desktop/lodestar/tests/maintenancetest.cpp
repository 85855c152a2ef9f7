// The maintenance user's catalogue commands: products from the Tools menu,
// top-level folders from the product bar's popup, sub-folders, templates and
// deletion from the tree's popup, through their dialogs.
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/widgets/spinedit.h"
#include "desktop/lodestar/tests/maintenancefixture.h"
#include "desktop/lodestar/tfrmfolder.h"
#include "desktop/lodestar/tfrmproduct.h"
#include "desktop/lodestar/tfrmproperties.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfwriter.h"
#include "testsupport/core/qtprinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace lodestar;
using frame::MessageButton;

namespace {

class MaintenanceTest : public lodestartest::MaintenanceFixture
{
protected:
    // Types into a dialog's box as the user does, over what it holds.
    static void type(QWidget *box, const QString &text)
    {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }
    static qint32 typeId(tessel::ControlSite &site) { return site.get(tessel::masterlist::Id).toInt32(); }
    // Picks an entry of a master-list drop-down (in title order) from the
    // keyboard.
    static void pickType(tessel::ControlSite &site, Qt::Key key)
    {
        auto *combo = site.widget()->findChild<QComboBox *>();
        ASSERT_NE(combo, nullptr);
        QTest::keyClick(combo, key);
    }
};

TEST_P(MaintenanceTest, AProductIsAddedEditedAndRemovedWithTheBarFollowing)
{
    TfrmMain &w = open();
    ASSERT_EQ(groups(), (QStringList{"Sample Product", "R&&D Pack"}));

    // Add: an empty name is refused and the dialog stays; index 1 puts the
    // product first, its "&" doubled in the bar.
    dialogs.next([&](QDialog &d) {
        auto &p = static_cast<TfrmProduct &>(d);
        EXPECT_EQ(p.windowTitle(), "Product");
        EXPECT_TRUE(p.edtProductName()->text().isEmpty());
        EXPECT_EQ(p.sdtProductIndex()->value(), 1) << "the open group's place + 1";
        EXPECT_EQ(p.sdtProductIndex()->minimum(), 1);
        EXPECT_EQ(p.sdtProductIndex()->maximum(), 3) << "the product count + 1";
        EXPECT_EQ(typeId(p.zynProductType()), 1);
        QTest::mouseClick(p.cmdOK(), Qt::LeftButton);
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(env.boxes.texts(), QStringList{"The name has been left blank. Please Re-enter"});
        type(p.edtProductName(), "Tips & Tricks");
        pickType(p.zynProductType(), Qt::Key_Down);
        lodestartest::saveScreenshot(&p, QStringLiteral("lodestar-product"));
        QTest::mouseClick(p.cmdOK(), Qt::LeftButton);
        EXPECT_FALSE(p.isVisible());
    });
    trigger("mnuToolsProductAdd");
    EXPECT_EQ(groups(), (QStringList{"Tips && Tricks", "Sample Product", "R&&D Pack"}));
    const QString newKey = w.lsbProducts()->widget(0)->property("key").toString();
    const qint32 newId = w.catalogue().stringToKey(newKey);
    EXPECT_EQ(value(QStringLiteral("SELECT {Title} FROM {Product} WHERE {Id} = %1").arg(newId)).toString(),
              "Tips & Tricks");
    EXPECT_EQ(value(QStringLiteral("SELECT {Type} FROM {Product} WHERE {Id} = %1").arg(newId)).toInt32(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT {Ordering} FROM {Product} WHERE {Id} = %1").arg(newId)).toInt32(), 1);
    ASSERT_EQ(w.lsbProducts()->currentIndex(), 1) << "the open group stays open";

    // Edit Current edits the open group's product, whatever the product
    // list's own order after the add, and moves the group.
    dialogs.next([&](QDialog &d) {
        auto &p = static_cast<TfrmProduct &>(d);
        EXPECT_EQ(p.edtProductName()->text(), "Sample Product");
        EXPECT_EQ(p.sdtProductIndex()->value(), 2);
        EXPECT_EQ(p.sdtProductIndex()->maximum(), 3) << "the product count";
        type(p.edtProductName(), "Sample Guide");
        type(p.sdtProductIndex(), "3");
        QTest::mouseClick(p.cmdOK(), Qt::LeftButton);
    });
    trigger("mnuToolsProductEdit");
    EXPECT_EQ(groups(), (QStringList{"Tips && Tricks", "R&&D Pack", "Sample Guide"}));
    EXPECT_EQ(w.lsbProducts()->currentIndex(), 2);
    EXPECT_EQ(value("SELECT {Title} FROM {Product} WHERE {Id} = 1").toString(), "Sample Guide");
    EXPECT_EQ(value("SELECT {Ordering} FROM {Product} WHERE {Id} = 1").toInt32(), 3);
    EXPECT_EQ(value("SELECT {Title} FROM {Product} WHERE {Id} = 2").toString(), "R&D Pack") << "another product";

    // Remove Current asks first; No keeps everything.
    env.boxes.clear();
    env.boxes.answerNext(MessageButton::No);
    trigger("mnuToolsProductRemove");
    ASSERT_EQ(env.boxes.count(), 1);
    EXPECT_EQ(env.boxes.texts().first(), "Are you sure you want to remove the product Sample Guide");
    EXPECT_EQ(env.boxes.shown().first().icon, frame::MessageIcon::Warning);
    EXPECT_EQ(groups().size(), 3);
    EXPECT_EQ(count("{Product} WHERE {Id} = 1"), 1);

    env.boxes.answerNext(MessageButton::Yes);
    trigger("mnuToolsProductRemove");
    EXPECT_EQ(groups(), (QStringList{"Tips && Tricks", "R&&D Pack"}));
    EXPECT_EQ(count("{Product} WHERE {Id} = 1"), 0);
    EXPECT_EQ(count("{Folder} WHERE {Product} = 1"), 0) << "its folders go with it";
    // The group now open is shown and filled.
    const QWidget *open = w.lsbProducts()->currentWidget();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(w.lblCurrentItemTitle()->text(), "  " + open->toolTip());
    QStringList expected;
    for (const CatalogueEntry &f : w.catalogue().topFolders(open->property("key").toString()))
        expected << f.title;
    EXPECT_EQ(groupFolders(), expected);
    EXPECT_EQ(w.trvFolderList()->topLevelItemCount(), 0);
}

TEST_P(MaintenanceTest, TheFolderDialogShowsTheTypeOnlyForTopLevelFoldersAndLetsANewOneChooseIt)
{
    TfrmMain &w = open();
    const int topLevel = group()->count();
    // What each way into the dialog shows: type box shown, enabled, its Id;
    // index, its maximum.
    struct Shown
    {
        bool typeShown;
        bool typeEnabled;
        qint32 type;
        int index;
        int maximum;
    };
    const auto look = [&](Shown *into) {
        dialogs.next([into](QDialog &d) {
            auto &f = static_cast<TfrmFolder &>(d);
            EXPECT_EQ(f.windowTitle(), "Folder");
            EXPECT_EQ(f.lblType()->isVisible(), f.ctlFolderType().widget()->isVisible());
            *into = {f.ctlFolderType().widget()->isVisible(), f.ctlFolderType().widget()->isEnabled(),
                     typeId(f.ctlFolderType()), f.sdtFolderIndex()->value(), f.sdtFolderIndex()->maximum()};
            EXPECT_EQ(f.sdtFolderIndex()->minimum(), 1);
        });
    };
    Shown created{}, edited{}, sub{};
    look(&created);
    trigger("pmnuProductsCreateFolder");
    pressBar(folderItem("Contacts"));
    look(&edited);
    trigger("pmnuProductsProperties");
    clickFolder("Documents");
    pressTree("Letters");
    look(&sub);
    trigger("pmnuTreeCreateSubfolder");
    ASSERT_EQ(dialogs.count(), 3);
    EXPECT_TRUE(created.typeShown && created.typeEnabled);
    EXPECT_EQ(created.type, 1);
    EXPECT_EQ(created.index, 1);
    EXPECT_EQ(created.maximum, topLevel + 1);
    EXPECT_TRUE(edited.typeShown);
    EXPECT_FALSE(edited.typeEnabled) << "an existing folder keeps its type";
    EXPECT_EQ(edited.type, frame::FolderTypeContacts);
    EXPECT_EQ(edited.index, 2) << "its stored Ordering";
    EXPECT_EQ(edited.maximum, topLevel);
    EXPECT_FALSE(sub.typeShown);
    EXPECT_EQ(sub.index, 1);
    EXPECT_EQ(sub.maximum, 1) << "Letters has no sub-folders: none + 1";
    // Cancelled (left open): nothing was added.
    EXPECT_EQ(group()->count(), topLevel);
    (void)w;
}

TEST_P(MaintenanceTest, NewFoldersKeepTheirTypesAndTheBarKeepsEveryTypeOfFolder)
{
    TfrmMain &w = open();
    const QStringList before = groupFolders();

    // A top-level folder of the task type, first.
    dialogs.next([&](QDialog &d) {
        auto &f = static_cast<TfrmFolder &>(d);
        QTest::keyClicks(f.edtFolderName(), "Reminders");
        pickType(f.ctlFolderType(), Qt::Key_End);
        lodestartest::saveScreenshot(&f, QStringLiteral("lodestar-folder"));
        EXPECT_EQ(typeId(f.ctlFolderType()), frame::FolderTypeTasks);
        QTest::mouseClick(f.cmdOK(), Qt::LeftButton);
    });
    trigger("pmnuProductsCreateFolder");
    EXPECT_EQ(groupFolders(), QStringList{"Reminders"} + before) << "every type of top-level folder is still there";
    EXPECT_EQ(value("SELECT {Type} FROM {Folder} WHERE {Title} = 'Reminders'").toInt32(), frame::FolderTypeTasks);
    EXPECT_EQ(value("SELECT {Ordering} FROM {Folder} WHERE {Title} = 'Reminders'").toInt32(), 1);

    // A sub-folder made with nothing pressed in the tree goes under the
    // folder whose tree is shown, and takes that folder's type (its own box
    // is hidden).
    clickFolder("Tasks");
    pressTree(QString());
    EXPECT_TRUE(w.action("pmnuTreeCreateSubfolder")->isEnabled());
    dialogs.next([&](QDialog &d) {
        auto &f = static_cast<TfrmFolder &>(d);
        QTest::keyClicks(f.edtFolderName(), "Later");
        QTest::mouseClick(f.cmdOK(), Qt::LeftButton);
    });
    trigger("pmnuTreeCreateSubfolder");
    EXPECT_EQ(value("SELECT {Type} FROM {Folder} WHERE {Title} = 'Later'").toInt32(), frame::FolderTypeTasks);
    EXPECT_EQ(value("SELECT {Parent} FROM {Folder} WHERE {Title} = 'Later'").toInt32(), 103);
    EXPECT_EQ(topNodes(), (QStringList{"Later", "Open Tasks"})) << "the tree built again";
    EXPECT_EQ(TfrmMain::kindOf(node("Later")), frame::kindTasks);
    EXPECT_EQ(groupFolders(), QStringList{"Reminders"} + before);
    (void)w;
}

TEST_P(MaintenanceTest, TheBarsFolderCommandsActOnTheItemUnderTheLastPress)
{
    TfrmMain &w = open();
    QAction *properties = w.action("pmnuProductsProperties");
    QAction *del = w.action("pmnuProductsDelete");
    pressBar(folderItem("Contacts"));
    EXPECT_TRUE(properties->isEnabled());
    EXPECT_TRUE(del->isEnabled());
    // The item stays current in the list, but the last press was not on it.
    pressBar(nullptr);
    EXPECT_FALSE(properties->isEnabled());
    EXPECT_FALSE(del->isEnabled());
    EXPECT_TRUE(w.action("pmnuProductsCreateFolder")->isEnabled());

    // Properties renames the folder pressed, and moves it; its type stays.
    pressBar(folderItem("Contacts"));
    dialogs.next([&](QDialog &d) {
        auto &f = static_cast<TfrmFolder &>(d);
        EXPECT_EQ(f.edtFolderName()->text(), "Contacts");
        type(f.edtFolderName(), "People & Places");
        type(f.sdtFolderIndex(), "1");
        QTest::mouseClick(f.cmdOK(), Qt::LeftButton);
    });
    trigger("pmnuProductsProperties");
    EXPECT_EQ(groupFolders().first(), "People & Places");
    EXPECT_EQ(value("SELECT {Title} FROM {Folder} WHERE {Id} = 3").toString(), "People & Places");
    EXPECT_EQ(value("SELECT {Ordering} FROM {Folder} WHERE {Id} = 3").toInt32(), 1);
    EXPECT_EQ(value("SELECT {Type} FROM {Folder} WHERE {Id} = 3").toInt32(), frame::FolderTypeContacts);

    // Delete asks about the item pressed; No keeps it, Yes removes it with
    // its sub-folder.
    pressBar(folderItem("People & Places"));
    env.boxes.clear();
    env.boxes.answerNext(MessageButton::No);
    trigger("pmnuProductsDelete");
    EXPECT_EQ(env.boxes.texts(), QStringList{"Are you sure you want to delete \"People & Places\" ?"});
    EXPECT_EQ(count("{Folder} WHERE {Id} IN (3, 4)"), 2);
    env.boxes.answerNext(MessageButton::Yes);
    trigger("pmnuProductsDelete");
    EXPECT_EQ(count("{Folder} WHERE {Id} IN (3, 4)"), 0);
    EXPECT_FALSE(groupFolders().contains("People & Places"));
    EXPECT_EQ(groupFolders().size(), 6);

    // The tree shown goes with the folders filled again: nothing is made
    // below a folder no longer shown.
    clickFolder("Tasks");
    pressBar(folderItem("Tasks"));
    env.boxes.answerNext(MessageButton::Yes);
    trigger("pmnuProductsDelete");
    EXPECT_EQ(w.trvFolderList()->topLevelItemCount(), 0);
    EXPECT_TRUE(w.treeFolderKey().isEmpty());
    pressTree(QString());
    EXPECT_FALSE(w.action("pmnuTreeCreateSubfolder")->isEnabled());
}

TEST_P(MaintenanceTest, TheTreesPopupEditsAndDeletesItsNodes)
{
    TfrmMain &w = open();
    clickFolder("Documents");

    // Properties of a document folder: its stored place, then the tree
    // built again from the folder shown.
    pressTree("Archive");
    dialogs.next([&](QDialog &d) {
        auto &f = static_cast<TfrmFolder &>(d);
        EXPECT_EQ(f.edtFolderName()->text(), "Archive");
        EXPECT_EQ(f.sdtFolderIndex()->value(), 2);
        EXPECT_EQ(f.sdtFolderIndex()->maximum(), 2);
        EXPECT_FALSE(f.ctlFolderType().widget()->isVisible());
        // A place beyond the siblings is taken back to the last one.
        type(f.sdtFolderIndex(), "9");
        EXPECT_EQ(f.sdtFolderIndex()->text(), "2");
        type(f.edtFolderName(), "Attic");
        type(f.sdtFolderIndex(), "1");
        QTest::mouseClick(f.cmdOK(), Qt::LeftButton);
    });
    trigger("pmnuTreeProperties");
    EXPECT_EQ(topNodes(), (QStringList{"Attic", "Letters"}));
    EXPECT_EQ(w.lblCurrentItemTitle()->text(), "  Documents");
    EXPECT_EQ(value("SELECT {Type} FROM {Folder} WHERE {Id} = 207").toInt32(), frame::FolderTypeDocuments);

    // Delete: a template leaves its folder, a folder its product; each
    // after the question, the tree built again.
    const struct
    {
        const char *node;
        const char *sql;
    } removals[] = {
        {"Welcome Letter", "{Document} WHERE {Id} = 1"},
        {"Attic", "{Folder} WHERE {Id} IN (207, 208)"},
    };
    for (const auto &r : removals) {
        env.boxes.clear();
        pressTree(QString::fromLatin1(r.node));
        env.boxes.answerNext(MessageButton::Yes);
        trigger("pmnuTreeDelete");
        EXPECT_EQ(env.boxes.texts(),
                  QStringList{QStringLiteral("Are you sure you want to delete \"%1\" ?").arg(r.node)});
        EXPECT_EQ(count(QString::fromLatin1(r.sql)), 0) << r.node;
    }
    EXPECT_EQ(topNodes(), QStringList{"Letters"});
    EXPECT_EQ(node("Letters")->childCount(), 0);

    // Another kind of node is not removed.
    clickFolder("Tasks");
    pressTree("Open Tasks");
    env.boxes.clear();
    env.boxes.answerNext(MessageButton::Yes);
    trigger("pmnuTreeDelete");
    EXPECT_EQ(env.boxes.texts(),
              (QStringList{"Are you sure you want to delete \"Open Tasks\" ?", "The of node this is not known"}));
    EXPECT_EQ(count("{Folder} WHERE {Id} = 104"), 1);
    EXPECT_EQ(topNodes(), QStringList{"Open Tasks"});
}

TEST_P(MaintenanceTest, ADialogThatCannotBeMadeEndsTheCommandWithItsBox)
{
    open();
    // Without the control library its drop-down cannot be made.
    automation::unregisterServerLibrary(env.programs.filePath(QStringLiteral("libtessel.so")));
    trigger("mnuToolsProductAdd");
    ASSERT_EQ(env.boxes.count(), 1);
    EXPECT_TRUE(env.boxes.texts().first().endsWith("Form not created")) << env.boxes.texts().first().toStdString();
    EXPECT_FALSE(env.boxes.texts().first().endsWith("\rForm not created"));
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_EQ(groups().size(), 2);
}

TARVEL_INSTANTIATE_ENGINES(MaintenanceTest);

// A catalogue without products: the first one added opens its group.
class EmptyCatalogueTest : public MaintenanceTest
{
protected:
    std::vector<lodestartest::Row> rows() const override { return {}; }
};

TEST_P(EmptyCatalogueTest, TheFirstProductAddedIsTheOpenGroup)
{
    TfrmMain &w = open();
    ASSERT_TRUE(w.NoProducts());
    env.boxes.clear();
    dialogs.next([&](QDialog &d) {
        auto &p = static_cast<TfrmProduct &>(d);
        EXPECT_EQ(p.sdtProductIndex()->value(), 1);
        EXPECT_EQ(p.sdtProductIndex()->maximum(), 1);
        QTest::keyClicks(p.edtProductName(), "First");
        QTest::mouseClick(p.cmdOK(), Qt::LeftButton);
    });
    trigger("mnuToolsProductAdd");
    EXPECT_EQ(groups(), QStringList{"First"});
    EXPECT_EQ(w.lsbProducts()->currentIndex(), 0);
    EXPECT_EQ(w.lblCurrentItemTitle()->text(), "  First");
    EXPECT_FALSE(w.NoProducts());
    EXPECT_EQ(count("{Product}"), 1);
    EXPECT_EQ(env.boxes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, EmptyCatalogueTest, ::testing::Values(ado::Engine::SQLite),
                         ::testsupport::engineTestName);

// The suite's own sample data, as `scripts/tarvel start` sets it up, with
// the blank document the set-up writes beside it: the maintenance user adds
// a product and a folder, makes a template, imports a document and marks it
// complete, and starts the import program, without a box.
class SampleDataMaintenanceTest : public MaintenanceTest
{
protected:
    std::vector<lodestartest::Row> rows() const override { return database::SampleData::rows(); }
};

TEST_P(SampleDataMaintenanceTest, EveryCommandWorksOnTheSampleCatalogue)
{
    ASSERT_TRUE(word::RtfWriter::writeFile(word::Document(), QStringLiteral("Blank.doc")));
    TfrmMain &w = open();
    dialogs.next([&](QDialog &d) {
        auto &p = static_cast<TfrmProduct &>(d);
        EXPECT_EQ(p.zynProductType().get(tessel::masterlist::Text).toString(), "Handbook");
        QTest::keyClicks(p.edtProductName(), "Forms Pack");
        QTest::mouseClick(p.cmdOK(), Qt::LeftButton);
    });
    trigger("mnuToolsProductAdd");
    EXPECT_EQ(groups().size(), 3);
    dialogs.next([&](QDialog &d) {
        auto &f = static_cast<TfrmFolder &>(d);
        QTest::keyClicks(f.edtFolderName(), "Forms");
        QTest::mouseClick(f.cmdOK(), Qt::LeftButton);
    });
    trigger("pmnuProductsCreateFolder");
    EXPECT_EQ(groupFolders().first(), "Forms");

    clickFolder("Letters");
    pressTree("Customers");
    dialogs.next([&](QDialog &d) {
        auto &p = static_cast<TfrmProperties &>(d);
        QTest::keyClicks(p.edtName(), "Thank You Letter");
        QTest::mouseClick(p.cmdOK(), Qt::LeftButton);
    });
    trigger("pmnuTreeCreateTemplate");
    EXPECT_NE(node("Thank You Letter"), nullptr);

    pressNode("Welcome Letter");
    const QString imported = QDir::current().filePath(QStringLiteral("Blank.doc"));
    answers.answerNextFile(imported);
    trigger("mnuFileImportDocument");
    ASSERT_TRUE(lines().contains(imported)) << lines().join(" | ").toStdString();
    window->lsvDocuments()->setCurrentItem(window->lsvDocuments()->findItems(imported, Qt::MatchExactly).first());
    dialogs.next([&](QDialog &d) {
        auto &p = static_cast<TfrmProperties &>(d);
        EXPECT_EQ(p.edtName()->text(), imported);
        QTest::mouseClick(p.chkComplete(), Qt::LeftButton);
        QTest::mouseClick(p.cmdOK(), Qt::LeftButton);
    });
    trigger("pmnuListProperties");
    const int at = int(lines().indexOf(imported));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines(2).at(at), "Completed");

    pressNode("Suppliers");
    trigger("tbImport");
    EXPECT_EQ(env.launches.texts(), QStringList{"Intake.exe 3"});
    EXPECT_EQ(dialogs.count(), 4);
    EXPECT_EQ(env.boxes.count(), 0) << env.boxes.texts().join(" | ").toStdString();
    (void)w;
}

INSTANTIATE_TEST_SUITE_P(Engines, SampleDataMaintenanceTest, ::testing::Values(ado::Engine::SQLite),
                         ::testsupport::engineTestName);

} // namespace

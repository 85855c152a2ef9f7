// The item commands driven through the navigator's window over a real data
// source: the programs they start (recorded, not run), the change reports
// from another thread, and Open, New, Rename, Delete and Restore with what
// they store.
#include "desktop/lodestar/itemcommands.h"
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/partylist/_ctlpartylist.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/messaging/windowreceiver.h"
#include "desktop/frame/tests/support/scriptedanswers.h"
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/lodestar/launches.h"
#include "desktop/lodestar/tests/navigatorfixtures.h"
#include "desktop/lodestar/tfrmnewappraisal.h"
#include "platform/ado/recordset.h"
#include "platform/shell/windowmessenger.h"
#include "testsupport/core/missing.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/widgets/xserver.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolBox>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using namespace lodestar;
using automation::Variant;
using frame::MessageButton;
using frame::MessageIcon;

namespace {

class ItemCommandsTest : public lodestartest::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (IsSkipped())
            return;
        automation::registerServerLibrary(env.programs.filePath(QStringLiteral("libtessel.so")));
        ForgetImportFolder();
    }

    // The catalogue of the window cases, with a template that has content,
    // fields and links, a document already called "Copy of" it, and an
    // appraisal template whose title sorts differently in the database (by
    // code) and in the box (by the locale).
    std::vector<lodestartest::Row> rows() const override
    {
        std::vector<lodestartest::Row> r = lodestartest::testRows();
        const QStringList document{"Id", "Title", "Type", "Status", "Version", "Author", "LastUpdatedBy", "Parent"};
        r.push_back({"Document", document, {212, "Copy of Welcome Letter", 0, 1, 1, 3, 3, 1}});
        const QStringList definition{"Id",   "Type", "Source",         "Table",  "Delimiter",
                                     "Name", "Size", "InitialDisplay", "Comment"};
        const QStringList field{"Id",       "DocumentId",  "AvailableFieldId",
                                "IsMaster", "IsMultiLine", "MasterRecordId",
                                "PartyId",  "Prompt",      "Comment",
                                "Bookmark", "Value",       "Parent"};
        r.push_back({"AvailableField", definition, {1, 1, 1, 0, ",", "", 100, "Addressee", ""}});
        r.push_back({"AvailableField", definition, {2, 1, 1, 0, ",", "", 100, "Company", ""}});
        r.push_back({"Field", field, {1, 1, 1, false, false, 0, 0, "Addressee", "", "Addressee", "", 0}});
        r.push_back({"Field", field, {2, 1, 2, false, false, 0, 0, "Company", "", "Company", "", 0}});
        r.push_back({"XRef", {"Id", "Title", "Document", "Bookmark"}, {1, "Our payment terms", 2, "Terms"}});
        r.push_back({"DocXRef", {"Id", "Document"}, {1, 1}});
        r.push_back({"Glossary", {"Id", "Title", "Content"}, {1, "Payment terms", "{\\rtf1 Thirty days.}"}});
        r.push_back({"DocGlossary", {"Id", "Document"}, {1, 1}});
        const QStringList appraisal{"Id",     "Title",   "Type",   "ReadOnly",      "Parent",      "PartyId",
                                    "Author", "Version", "Status", "AppraisalFrom", "AppraisalTo", "LastUpdatedBy"};
        r.push_back({"Appraisal",
                     appraisal,
                     {103, "annual checks", 1, false, 106, -1, 3, 1, 0, Variant::date(0), Variant::date(0), 3}});
        return r;
    }

    TfrmMain &openWithCommands()
    {
        TfrmMain &w = open();
        commands = new ItemCommands(&w);
        w.action("mnuFileNew"); // the commands are bound to the window's own actions
        return w;
    }

    Variant value(const QString &sql)
    {
        const ado::RecordsetPtr rs = connection()->Execute(sql);
        return rs->Eof() ? Variant() : rs->Fields(0).Value();
    }
    qint32 number(const QString &sql) { return value(sql).toInt32(); }

    QTreeWidgetItem *line(const QString &caption)
    {
        QTreeWidget *list = window->lsvDocuments();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->text(0) == caption)
                return list->topLevelItem(i);
        }
        ADD_FAILURE() << "no line " << caption.toStdString();
        return nullptr;
    }
    void select(const QString &caption)
    {
        QTreeWidgetItem *l = line(caption);
        ASSERT_NE(l, nullptr);
        window->lsvDocuments()->setCurrentItem(l);
        l->setSelected(true);
    }
    // Shows a node's list, as a click on it does.
    void show(const QString &folder, const QString &nodeText)
    {
        clickFolder(folder);
        pressNode(nodeText);
    }
    void toggleShowDeleted() { window->action("mnuViewShowDeleted")->trigger(); }

    ItemCommands *commands = nullptr;
};

// ---- program starts ------------------------------------------------------

TEST_P(ItemCommandsTest, EveryLaunchWritesItsCommandLine)
{
    const struct
    {
        bool developer;
        std::function<void()> launch;
        QStringList expected;
    } cases[] = {
        {false, [] { LaunchViewer(false, 12, 5); }, {"Vellum.exe 12 5 DOCUMENT"}},
        {true, [] { LaunchViewer(false, 12, 5); }, {"Vellum.exe 12 5 DOCUMENT DEVELOPER"}},
        {false, [] { LaunchViewer(true, 4, 2); }, {"Vellum.exe 4 2 TEMPLATE"}},
        {false, [] { LaunchViewer(true, 0, 2); }, {}},
        {false, [] { LaunchViewer(false, -3, 2); }, {}},
        {false, [] { LaunchTaskEditor(0); }, {"Rotafel.exe 0"}},
        {false, [] { LaunchAppraisalEditor("NewAppraisal", 7, 3); }, {"Trellis.exe NewAppraisal 7 3"}},
        {false, [] { LaunchAppraisalEditor("BuildTemplate", 4, 0); }, {"Trellis.exe BuildTemplate 4 0"}},
        {false, [] { LaunchContactEditor("NewEmployee", 0); }, {"Addrex.exe NewEmployee 0"}},
        {false, [] { LaunchReportBuilder(); }, {"Tabulon.exe"}},
        {false, [] { LaunchImporter(201, "FOID=00000201"); }, {"Intake.exe 201"}},
    };
    for (const auto &c : cases) {
        NavigatorState::DeveloperMode = c.developer;
        env.launches.clear();
        c.launch();
        EXPECT_EQ(env.launches.texts(), c.expected) << c.expected.join(' ').toStdString();
    }
    NavigatorState::DeveloperMode = false;
    EXPECT_EQ(LastImportFolder(), "FOID=00000201");
    EXPECT_EQ(PartyOfAppraisal(102), 3);
    EXPECT_EQ(PartyOfAppraisal(999), 0);

    // A program that is not there: no message at all.
    shell::LaunchRecorder real(shell::LaunchRecorder::Mode::PassThrough);
    env.programs.remove(QStringLiteral("rotafel"));
    LaunchTaskEditor(101);
    EXPECT_EQ(real.texts(), QStringList{"Rotafel.exe 101"});
    EXPECT_EQ(env.boxes.count(), 0);
}

TEST_P(ItemCommandsTest, OpenStartsTheProgramOfEachKindOfLine)
{
    TfrmMain &w = openWithCommands();
    const struct
    {
        const char *folder;
        const char *node;
        const char *line;
        const char *expected;
    } cases[] = {
        {"Documents", "Welcome Letter", "Welcome Letter to Ann Lee", "Vellum.exe 2 1 DOCUMENT"},
        {"Tasks", "Open Tasks", "Call Sample Trading about the renewal", "Rotafel.exe 101"},
        {"Appraisals", "Staff Appraisals", "John Smith", "Trellis.exe EditAppraisal 102 3"},
        {"Appraisal Templates", "Annual Reviews", "Annual Review", "Trellis.exe BuildTemplate 101 0"},
        {"Organisations", "Customers", "Sample Trading Ltd", "Addrex.exe EditOrganisation 1"},
        {"Contacts", "People", "Lee", "Addrex.exe EditContact 2"},
        {"Employees", "Staff", "Smith", "Addrex.exe EditEmployee 3"},
        // The "Create New" line runs New for the node.
        {"Employees", "Staff", " Create New Staff", "Addrex.exe NewEmployee 0"},
        {"Contacts", "People", " Create New People", "Addrex.exe NewContact 0"},
        {"Organisations", "Customers", " Create New Customers", "Addrex.exe NewOrganisation 0"},
        {"Tasks", "Open Tasks", " Create New Open Tasks", "Rotafel.exe 0"},
    };
    for (const auto &c : cases) {
        show(c.folder, c.node);
        env.launches.clear();
        QTreeWidgetItem *l = line(c.line);
        ASSERT_NE(l, nullptr) << c.line;
        QTreeWidget *list = w.lsvDocuments();
        const QPoint at = list->visualItemRect(l).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(env.launches.texts(), QStringList{c.expected}) << c.line;
    }

    // A template line of a document folder names the folder as its parent;
    // a template node opened from the tree's popup, the menu and the
    // toolbar name its folder too.
    show("Documents", "Letters");
    env.launches.clear();
    select("Welcome Letter");
    w.action("pmnuListOpen")->trigger();
    // The template node selected, its lines not shown yet.
    w.lsvDocuments()->clearSelection();
    w.trvFolderList()->setCurrentItem(node("Welcome Letter"));
    w.action("pmnuTreeUserOpen")->trigger();
    w.action("mnuFileOpen")->trigger();
    w.action("tbOpen")->trigger();
    EXPECT_EQ(env.launches.texts(), QStringList(4, "Vellum.exe 1 2 TEMPLATE"));
    EXPECT_EQ(env.boxes.count(), 0) << env.boxes.texts().join('|').toStdString();

    // A kind no table knows.
    commands->Open(99, "1", -1);
    EXPECT_EQ(env.boxes.texts(), QStringList{"Case not accounted for"});
}

// A template at the top of the tree has no parent node: it sits in the
// product-bar folder whose tree is shown.
TEST_P(ItemCommandsTest, ATemplateAtTheTopOfTheTreeBelongsToTheProductBarFolder)
{
    TfrmMain &w = openWithCommands();
    w.lsbProducts()->setCurrentIndex(1);
    show("Q&A", "Alpha");
    env.launches.clear();
    w.action("pmnuTreeUserOpen")->trigger();
    // A double click on the node makes a document, which opens.
    QTest::mouseDClick(w.trvFolderList()->viewport(), Qt::LeftButton, {}, at(node("Alpha")));
    ASSERT_EQ(env.launches.texts().size(), 2);
    EXPECT_EQ(env.launches.texts()[0], "Vellum.exe 204 201 TEMPLATE");
    const qint32 id = number("SELECT Id FROM Document WHERE Title = 'Copy of Alpha' AND Parent = 204");
    ASSERT_GT(id, 0);
    EXPECT_EQ(env.launches.texts()[1], QStringLiteral("Vellum.exe %1 204 DOCUMENT").arg(id));

    // Its documents are renamed and deleted through the same folder.
    select("Copy of Alpha");
    w.action("pmnuListRename")->trigger();
    // The open editor (an earlier one may wait for its deletion).
    auto *editor = qobject_cast<QLineEdit *>(w.lsvDocuments()->indexWidget(w.lsvDocuments()->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText("Alpha for Ann");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(value(QStringLiteral("SELECT Title FROM Document WHERE Id = %1").arg(id)).toString(), "Alpha for Ann");
    env.boxes.answerNext(MessageButton::Yes);
    select("Alpha for Ann");
    w.action("mnuFileDelete")->trigger();
    EXPECT_EQ(number(QStringLiteral("SELECT Status FROM Document WHERE Id = %1").arg(id)), 3);
    EXPECT_EQ(lines(), QStringList{" Create New Alpha"});
    EXPECT_EQ(env.boxes.count(), 1) << env.boxes.texts().join('|').toStdString();
}

TEST_P(ItemCommandsTest, ChangeReportsFromAnotherThreadRefillTheSelectedNodeBeforeTheyAreAnswered)
{
    TfrmMain &w = openWithCommands();
    show("Contacts", "People");
    ASSERT_EQ(lines(), (QStringList{"Lee", " Create New People"}));
    for (const quint32 message : {frame::WM_CONTACTS_CHANGED, frame::WM_APPRAISALS_CHANGED, frame::WM_TASKS_CHANGED}) {
        insert({{"Party",
                 {"Id", "Type", "Name", "Status", "CreatedBy", "LastUpdatedBy"},
                 {qint32(300 + message), 2, "New Person", 1, 3, 3}},
                {"Individual",
                 {"Id", "Type", "FirstName", "LastName", "Gender", "Nationality", "DOB", "Title", "JobTitle",
                  "MaritalStatus"},
                 {qint32(300 + message), 0, "New", QStringLiteral("Person%1").arg(message), 0, 0,
                  Variant::fromDate(QDate(1970, 1, 1)), 0, 0, 0}}});
        const int before = w.fillCount();
        std::atomic<int> fillsSeen{-1};
        std::atomic<bool> done{false};
        std::thread sender([&] {
            const auto result = shell::WindowMessenger::send(shell::WindowQuery::byCaption(frame::NavigatorCaption),
                                                             shell::WindowMessage{message, 0, 0});
            fillsSeen = result.status == shell::WindowMessenger::Status::Delivered ? 1 : 0;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 10000));
        sender.join();
        EXPECT_EQ(fillsSeen.load(), 1);
        EXPECT_EQ(w.fillCount(), before + 1);
        EXPECT_TRUE(lines().contains(QStringLiteral("Person%1").arg(message))) << lines().join('|').toStdString();
    }

    // No node selected: the list empties and counts 0 items.
    w.trvFolderList()->setCurrentItem(nullptr);
    EXPECT_TRUE(frame::SendToNavigator(frame::WM_CONTACTS_CHANGED));
    EXPECT_EQ(w.lsvDocuments()->topLevelItemCount(), 0);
    EXPECT_EQ(status(), " 0 Items");
}

TEST_P(ItemCommandsTest, TemplatesChangedReloadsTheImportFolderOrTheSelectedOneAndRebuildsTheTree)
{
    TfrmMain &w = openWithCommands();
    const QStringList document{"Id", "Title", "Type", "Status", "Version", "Author", "LastUpdatedBy", "Parent"};
    // The selected document folder.
    show("Documents", "Letters");
    insert({{"Document", document, {220, "Imported Memo", 1, 1, 1, 3, 3, 2}}});
    EXPECT_TRUE(frame::SendToNavigator(frame::WM_TEMPLATES_CHANGED));
    EXPECT_NE(w.trvFolderList()->findItems("Imported Memo", Qt::MatchRecursive).size(), 0);

    // The folder the import was started for, whatever is selected.
    pressNode("Archive");
    insert({{"Document", document, {221, "Second Import", 1, 1, 1, 3, 3, 2}}});
    LaunchImporter(2, QStringLiteral("FOID=00000002"));
    pressNode("Welcome Letter");
    ASSERT_TRUE(w.action("mnuFileOpen")->isEnabled());
    EXPECT_TRUE(frame::SendToNavigator(frame::WM_TEMPLATES_CHANGED));
    EXPECT_NE(w.trvFolderList()->findItems("Second Import", Qt::MatchRecursive).size(), 0);
    EXPECT_EQ(w.trvFolderList()->currentItem(), nullptr);
    EXPECT_FALSE(w.action("mnuFileOpen")->isEnabled()) << "no node selected: no command";
    EXPECT_EQ(env.boxes.count(), 0);
}

// ---- New -----------------------------------------------------------------

TEST_P(ItemCommandsTest, NewDocumentsCopyTheTemplateUnderTheFirstFreeTitle)
{
    TfrmMain &w = openWithCommands();
    connection()->Execute(QStringLiteral("UPDATE Document SET Content = ? WHERE Id = 1"),
                          {Variant(QByteArray("{\\rtf1 Dear {\\field Addressee}}"))});
    show("Documents", "Welcome Letter");
    const int templateFields = number("SELECT COUNT(*) FROM Field WHERE DocumentId = 1");
    ASSERT_EQ(templateFields, 2);
    // The node reached with the keyboard, then double-clicked: a press on
    // the selected template fills nothing, and the double click stops the
    // timer before the list shows the template's lines.
    pressNode("Letters");
    w.trvFolderList()->setCurrentItem(node("Welcome Letter"));
    QTest::mouseClick(w.trvFolderList()->viewport(), Qt::LeftButton, {}, at(node("Welcome Letter")));
    ASSERT_EQ(lines(), QStringList{"Welcome Letter"}) << "still the folder's lines";
    QTest::mouseDClick(w.trvFolderList()->viewport(), Qt::LeftButton, {}, at(node("Welcome Letter")));
    // The "Create New" line runs New for the template too.
    QTreeWidgetItem *createNew = line(" Create New Welcome Letter");
    ASSERT_NE(createNew, nullptr);
    const QPoint onLine = w.lsvDocuments()->visualItemRect(createNew).center();
    QTest::mouseClick(w.lsvDocuments()->viewport(), Qt::LeftButton, {}, onLine);
    QTest::mouseDClick(w.lsvDocuments()->viewport(), Qt::LeftButton, {}, onLine);
    const QStringList titles{"Copy (2) of Welcome Letter", "Copy (3) of Welcome Letter"};
    for (const QString &title : titles)
        EXPECT_TRUE(lines().contains(title)) << lines().join('|').toStdString();
    ASSERT_EQ(env.launches.texts().size(), 2);

    for (int i = 0; i < 2; ++i) {
        const qint32 id = number(QStringLiteral("SELECT Id FROM Document WHERE Title = '%1'").arg(titles[i]));
        ASSERT_GT(id, 0);
        EXPECT_EQ(env.launches.texts()[i], QStringLiteral("Vellum.exe %1 1 DOCUMENT").arg(id));
        const QString where = QStringLiteral(" FROM Document WHERE Id = %1").arg(id);
        EXPECT_EQ(number("SELECT Type" + where), 0);
        EXPECT_EQ(number("SELECT Status" + where), 1);
        EXPECT_EQ(number("SELECT Version" + where), 100);
        EXPECT_EQ(number("SELECT Parent" + where), 1);
        for (const char *column : {"Created", "LastUpdated"}) {
            const QDateTime stored = value(QStringLiteral("SELECT %1").arg(column) + where).toDateTime();
            EXPECT_EQ(stored.date(), QDate::currentDate()) << column;
            EXPECT_EQ(stored.time(), QTime(0, 0)) << column << " holds no time of day";
        }
        EXPECT_EQ(value("SELECT Content" + where).toBytes(), QByteArray("{\\rtf1 Dear {\\field Addressee}}"));
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Field WHERE DocumentId = %1").arg(id)), templateFields);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM DocXRef WHERE Document = %1").arg(id)), 1);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM DocGlossary WHERE Document = %1").arg(id)), 1);
    }
    EXPECT_EQ(env.boxes.count(), 0) << env.boxes.texts().join('|').toStdString();
}

TEST_P(ItemCommandsTest, NewOnAFolderOpensOrClosesItAndOnOtherNodesStartsTheirProgram)
{
    TfrmMain &w = openWithCommands();
    show("Documents", "Letters");
    QTreeWidgetItem *letters = node("Letters");
    letters->setExpanded(false);
    QTest::mouseDClick(w.trvFolderList()->viewport(), Qt::LeftButton, {}, at(letters));
    EXPECT_TRUE(letters->isExpanded());
    w.action("pmnuTreeUserNew")->trigger();
    EXPECT_FALSE(letters->isExpanded());
    EXPECT_TRUE(env.launches.texts().isEmpty());
    // Nothing selected: nothing happens.
    w.trvFolderList()->setCurrentItem(nullptr);
    commands->New();
    EXPECT_EQ(env.boxes.count(), 0);
}

TEST_P(ItemCommandsTest, ANewAppraisalTemplateIsNamedInTheInputBoxAndBuiltInTheEditor)
{
    TfrmMain &w = openWithCommands();
    show("Appraisal Templates", "Annual Reviews");
    frametest::ScriptedAnswers answers;
    answers.answerNextInput(std::nullopt);
    answers.answerNextInput(QStringLiteral("Quarterly Review"));
    const int before = number("SELECT COUNT(*) FROM Appraisal");
    w.action("mnuFileNew")->trigger();
    EXPECT_EQ(number("SELECT COUNT(*) FROM Appraisal"), before) << "Cancel ends";
    EXPECT_TRUE(env.launches.texts().isEmpty());
    w.action("mnuFileNew")->trigger();
    ASSERT_EQ(answers.inputs().size(), 2);
    EXPECT_EQ(answers.inputs()[0].caption, "New appraisal template");
    EXPECT_EQ(answers.inputs()[0].prompt, "Enter name of new template");
    EXPECT_EQ(answers.inputs()[0].text, "New Template");
    const qint32 id = number("SELECT Id FROM Appraisal WHERE Title = 'Quarterly Review'");
    ASSERT_GT(id, 0);
    EXPECT_EQ(number(QStringLiteral("SELECT Type FROM Appraisal WHERE Id = %1").arg(id)), 1);
    EXPECT_EQ(env.launches.texts(), QStringList{QStringLiteral("Trellis.exe BuildTemplate %1 0").arg(id)});
}

TEST_P(ItemCommandsTest, TheNewAppraisalDialogAsksForBothChoicesAndStartsTheEditor)
{
    TfrmMain &w = openWithCommands();
    show("Appraisals", "Staff Appraisals");
    frametest::ScriptedDialogs dialogs;
    QStringList entries;
    dialogs.next([&](QDialog &d) {
        auto &dialog = dynamic_cast<TfrmNewAppraisal &>(d);
        QComboBox *templates = dialog.cboTemplate();
        for (int i = 0; i < templates->count(); ++i)
            entries << templates->itemText(i);
        EXPECT_EQ(templates->currentIndex(), -1) << "nothing chosen";
        EXPECT_EQ(dialog.ctlEmployee().get(tessel::partylist::Text).toString(), "");
        lodestartest::saveScreenshot(&dialog, "lodestar-new-appraisal");
        // OK with nothing chosen, then with the employee alone.
        dialog.btnOK()->click();
        auto *employee = dialog.findChild<QComboBox *>("cboPartyList");
        ASSERT_NE(employee, nullptr);
        const int john = employee->findText("John Smith");
        ASSERT_GE(john, 0);
        employee->setCurrentIndex(john);
        emit employee->activated(john);
        dialog.btnOK()->click();
        EXPECT_TRUE(dialog.isVisible());
        templates->setCurrentIndex(templates->findText("annual checks"));
        dialog.btnOK()->click();
    });
    w.action("mnuFileNew")->trigger();
    EXPECT_EQ(dialogs.captions(), QStringList{"New Appraisal"});
    EXPECT_EQ(entries, (QStringList{"annual checks", "Annual Review"}));
    EXPECT_EQ(env.boxes.texts(), (QStringList{"You must select an employee", "You must select an appraisal template"}));
    for (const auto &box : env.boxes.shown())
        EXPECT_EQ(box.icon, MessageIcon::Warning);
    EXPECT_EQ(env.launches.texts(), QStringList{"Trellis.exe NewAppraisal 3 103"});

    // Cancel starts nothing.
    env.launches.clear();
    dialogs.next([](QDialog &d) { dynamic_cast<TfrmNewAppraisal &>(d).btnCancel()->click(); });
    w.action("mnuFileNew")->trigger();
    EXPECT_TRUE(env.launches.texts().isEmpty());

    // Without the control library the dialog cannot be made.
    env.boxes.clear();
    automation::unregisterServerLibrary(env.programs.filePath(QStringLiteral("libtessel.so")));
    w.action("mnuFileNew")->trigger();
    ASSERT_EQ(env.boxes.count(), 1);
    EXPECT_TRUE(env.boxes.texts()[0].endsWith("\rNew appraisal connot be created"))
        << env.boxes.texts()[0].toStdString();
    EXPECT_EQ(dialogs.count(), 2);
    EXPECT_TRUE(env.launches.texts().isEmpty());
}

// ---- Rename ----------------------------------------------------------------

TEST_P(ItemCommandsTest, RenameEditsADocumentsCaptionAndRefusesATakenOrUnchangedName)
{
    TfrmMain &w = openWithCommands();
    show("Documents", "Welcome Letter");
    QTreeWidget *list = w.lsvDocuments();
    const auto rename = [&](const QString &from, const QString &to) {
        select(from);
        w.action("pmnuListRename")->trigger();
        // The open editor (an earlier one may wait for its deletion).
        auto *editor = qobject_cast<QLineEdit *>(list->indexWidget(list->currentIndex()));
        if (!editor) {
            ADD_FAILURE() << "no editor for " << from.toStdString();
            return;
        }
        EXPECT_FALSE(commands->isIdle());
        // Delete inside the editor deletes no line.
        QTest::keyClick(list, Qt::Key_Delete);
        editor->setText(to);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(commands->isIdle());
    };
    const int lineCount = list->topLevelItemCount();
    env.launches.clear();
    rename("Welcome Letter to Ann Lee", "Welcome Letter to Ann Lee");
    rename("Welcome Letter to Ann Lee", "Copy of Welcome Letter");
    EXPECT_EQ(env.boxes.texts(),
              QStringList(2, "Cannot rename Welcome Letter to Ann Lee: An item with the name you specified already "
                             "exists. Specify a different name"));
    EXPECT_EQ(env.boxes.shown()[0].icon, MessageIcon::Error);
    EXPECT_TRUE(lines().contains("Welcome Letter to Ann Lee")) << "the caption back as it was";
    EXPECT_EQ(list->topLevelItemCount(), lineCount);

    env.boxes.clear();
    rename("Welcome Letter to Ann Lee", "Welcome Letter to Ann Smith");
    EXPECT_EQ(env.boxes.count(), 0);
    EXPECT_TRUE(lines().contains("Welcome Letter to Ann Smith"));
    EXPECT_EQ(value("SELECT Title FROM Document WHERE Id = 2").toString(), "Welcome Letter to Ann Smith");
    EXPECT_EQ(env.launches.texts(), QStringList{}) << "the Enter that ends a rename opens nothing";

    // Only documents.
    select(" Create New Welcome Letter");
    commands->Rename();
    EXPECT_EQ(env.boxes.texts(), QStringList{"This item cannot be renamed"});
    EXPECT_EQ(env.boxes.shown()[0].icon, MessageIcon::Information);
}

// ---- Delete and Restore ------------------------------------------------------

TEST_P(ItemCommandsTest, DeleteAsksAndSoftDeletesOrRemovesForGood)
{
    TfrmMain &w = openWithCommands();
    const struct
    {
        const char *folder;
        const char *node;
        const char *line;
        QString status; // the row's status afterwards, or the rows left
        qint32 expected;
    } cases[] = {
        {"Documents", "Welcome Letter", "Welcome Letter to Ann Lee", "SELECT Status FROM Document WHERE Id = 2", 3},
        {"Employees", "Staff", "Smith", "SELECT Status FROM Party WHERE Id = 3", 3},
        {"Contacts", "People", "Lee", "SELECT Status FROM Party WHERE Id = 2", 3},
        {"Organisations", "Customers", "Sample Trading Ltd", "SELECT Status FROM Party WHERE Id = 1", 3},
        {"Appraisals", "Staff Appraisals", "John Smith", "SELECT Status FROM Appraisal WHERE Id = 102", 3},
        {"Appraisal Templates", "Annual Reviews", "Annual Review", "SELECT Status FROM Appraisal WHERE Id = 101", 3},
        {"Tasks", "Open Tasks", "Book the meeting room", "SELECT COUNT(*) FROM Task WHERE Id = 102", 0},
    };
    for (const auto &c : cases) {
        show(c.folder, c.node);
        const qint32 before = number(c.status);
        // No changes nothing; Yes goes on.
        env.boxes.clear();
        env.boxes.answerNext(MessageButton::No);
        select(c.line);
        w.action("mnuFileDelete")->trigger();
        EXPECT_EQ(number(c.status), before) << c.line;
        env.boxes.answerNext(MessageButton::Yes);
        select(c.line);
        QTest::keyClick(w.lsvDocuments(), Qt::Key_Delete);
        EXPECT_EQ(number(c.status), c.expected) << c.line;
        EXPECT_FALSE(lines().contains(c.line)) << c.line;
        ASSERT_EQ(env.boxes.count(), 2) << env.boxes.texts().join('|').toStdString();
        const frame::MessageRequest &ask = env.boxes.shown()[0];
        EXPECT_EQ(ask.text, QStringLiteral("Are you sure you want to delete %1 ?").arg(c.line));
        EXPECT_EQ(ask.icon, MessageIcon::Warning);
        EXPECT_EQ(ask.buttons, (QList<MessageButton>{MessageButton::Yes, MessageButton::No}));
    }

    // Shown because Show Deleted is on, a deleted line goes for good.
    toggleShowDeleted();
    const struct
    {
        const char *folder;
        const char *node;
        const char *line;
        const char *rows;
    } forGood[] = {
        {"Documents", "Welcome Letter", "Welcome Letter to Ann Lee", "SELECT COUNT(*) FROM Document WHERE Id = 2"},
        // The appraisal first: it is listed by its party's name.
        {"Appraisals", "Staff Appraisals", "John Smith", "SELECT COUNT(*) FROM Appraisal WHERE Id = 102"},
        {"Employees", "Staff", "Smith", "SELECT COUNT(*) FROM Party WHERE Id = 3"},
    };
    for (const auto &c : forGood) {
        show(c.folder, c.node);
        env.boxes.answerNext(MessageButton::Yes);
        select(c.line);
        w.action("tbDelete")->trigger();
        EXPECT_EQ(number(c.rows), 0) << c.line;
    }

    // The Delete key is the list's alone.
    show("Contacts", "People");
    env.boxes.clear();
    select("Lee");
    w.trvFolderList()->setFocus();
    QTest::keyClick(w.trvFolderList(), Qt::Key_Delete);
    QTest::keyClick(&w, Qt::Key_Delete);
    EXPECT_EQ(env.boxes.count(), 0);

    // Templates are not deleted from the list.
    show("Documents", "Letters");
    env.boxes.clear();
    env.boxes.answerNext(MessageButton::Yes);
    select("Welcome Letter");
    w.action("pmnuListDelete")->trigger();
    EXPECT_EQ(env.boxes.texts().value(1), "You cannot delete templates");
    EXPECT_EQ(number("SELECT COUNT(*) FROM Document WHERE Id = 1"), 1);
}

TEST_P(ItemCommandsTest, RestoreBringsBackWhatShowDeletedShows)
{
    TfrmMain &w = openWithCommands();
    connection()->Execute(QStringLiteral("UPDATE Appraisal SET Status = 3 WHERE Id = 102"));
    connection()->Execute(QStringLiteral("UPDATE Party SET Status = 3 WHERE Id = 2"));
    toggleShowDeleted();
    const struct
    {
        const char *folder;
        const char *node;
        const char *line;
        const char *status;
    } cases[] = {
        // The template's list held without the deleted documents before.
        {"Documents", "Welcome Letter", "Old Letter", "SELECT Status FROM Document WHERE Id = 211"},
        {"Appraisals", "Staff Appraisals", "John Smith", "SELECT Status FROM Appraisal WHERE Id = 102"},
        {"Contacts", "People", "Lee", "SELECT Status FROM Party WHERE Id = 2"},
    };
    for (const auto &c : cases) {
        show(c.folder, c.node);
        env.boxes.clear();
        env.boxes.answerNext(MessageButton::No);
        select(c.line);
        w.action("pmnuListRestore")->trigger();
        EXPECT_EQ(number(c.status), 3) << c.line;
        env.boxes.answerNext(MessageButton::Yes);
        select(c.line);
        w.action("mnuFileRestore")->trigger();
        EXPECT_EQ(number(c.status), 1) << c.line;
        EXPECT_EQ(env.boxes.texts().value(0), QStringLiteral("Are you sure you want to restore %1 ?").arg(c.line));
    }

    // A deleted appraisal listed under Show Deleted opens with its party.
    connection()->Execute(QStringLiteral("UPDATE Appraisal SET Status = 3 WHERE Id = 102"));
    show("Appraisals", "Staff Appraisals");
    env.launches.clear();
    select("John Smith");
    w.action("pmnuListOpen")->trigger();
    EXPECT_EQ(env.launches.texts(), QStringList{"Trellis.exe EditAppraisal 102 3"});

    show("Tasks", "Open Tasks");
    env.boxes.clear();
    env.boxes.answerNext(MessageButton::Yes);
    select("Book the meeting room");
    commands->Restore();
    EXPECT_EQ(env.boxes.texts().value(1), "This type of item cannot be restored");
}

// ---- with the real contact editor -----------------------------------------

// The user's New on a contact folder starts the contact editor as its own
// process (on an X server of the test's own); the contact typed there and
// the window closed, the editor's change report fills the list again.
TEST_P(ItemCommandsTest, ANewContactMadeInTheContactEditorShowsAfterItsReport)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    for (const QString &tool : {testsupport::xvfbPath, testsupport::xdotoolPath, python})
        if (!QFileInfo(tool).isExecutable())
            TARVEL_MISSING(tool.toStdString() << " is not installed (xvfb, xdotool, python3)");
    testsupport::XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb named no display";
    // What the started program inherits; this process stays offscreen.
    const testsupport::ScopedEnv display("DISPLAY", server.display());
    const testsupport::ScopedEnv platform("QT_QPA_PLATFORM", QStringLiteral("xcb"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tools run while the window answers the report: waited for in the
    // event loop.
    const auto run = [&](const QString &tool, const QStringList &arguments) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(tool, arguments);
        for (const QDeadlineTimer deadline(20000); process.state() != QProcess::NotRunning && !deadline.hasExpired();)
            QTest::qWait(20);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    };

    TfrmMain &w = openWithCommands();
    show("Contacts", "People");
    shell::LaunchRecorder real(shell::LaunchRecorder::Mode::PassThrough);
    select(" Create New People");
    w.action("pmnuListOpen")->trigger();
    ASSERT_EQ(real.texts(), QStringList{"Addrex.exe NewContact 0"});

    QString editor;
    for (const QDeadlineTimer deadline(20000); editor.isEmpty() && !deadline.hasExpired(); QTest::qWait(200))
        editor = run(testsupport::xdotoolPath, {"search", "--onlyvisible", "--name", "^Tarvel Contact Manager$"})
                     .section(u'\n', 0, 0);
    ASSERT_FALSE(editor.isEmpty()) << "the contact editor did not show";
    run(testsupport::xdotoolPath, {"windowfocus", "--sync", editor});
    run(testsupport::xdotoolPath, {"type", "--delay", "15", "Pia Quinn"});
    const int fills = w.fillCount();
    run(python, {QStringLiteral(TARVEL_XCLOSE_SCRIPT), editor});
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.fillCount() > fills && lines().contains("Quinn"); }, 20000))
        << lines().join('|').toStdString();
    EXPECT_EQ(lines(), (QStringList{"Lee", "Quinn", " Create New People"}));
    EXPECT_EQ(env.boxes.count(), 0) << env.boxes.texts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemCommandsTest, ::testing::Values(ado::Engine::SQLite, ado::Engine::PostgreSQL),
                         ::testsupport::engineTestName);

} // namespace

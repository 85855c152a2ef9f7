// The main window on the sample data: the command line, loading the item,
// the viewing and editing states, storing back, Save As, the print preview,
// Back and Forward, the Notice, help and About, the progress window.
#include "desktop/frame/dialogs/standarddialogs.h"
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/frame/windows/taboutform.h"
#include "desktop/frame/windows/tinfoform.h"
#include "desktop/vellum/programstart.h"
#include "desktop/vellum/tests/viewertest.h"
#include "desktop/vellum/tfrmprogressbar.h"
#include "desktop/vellum/tfrmsplash.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/view/editing/editsession.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "platform/word/view/printing/documentpreview.h"
#include "platform/word/view/widgets/documentview.h"
#include "testsupport/core/qtprinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

using automation::Variant;
using vellum::TfrmMain;
using vellumtest::ViewerTest;

const QString NoDocument = QStringLiteral("No Document Supplied. Entering Development Mode...");
const QString Refresh = QStringLiteral("This Document no longer exists. Please refresh the view (F5) in the Lodestar.");
const QString ListInvalid = QStringLiteral("List type invalid");
const QString ClassFailed = QStringLiteral("Unable to initialise clsDocument class...");
const QString NoObject = QStringLiteral("Unable to create the document ole object...");

class MainWindowTest : public vellumtest::EngineCases<ViewerTest>
{
protected:
    QByteArray storedContent(qint32 id) { return scalar("SELECT Content FROM Document WHERE Id = ?", {id}).toBytes(); }
    QString storedText(qint32 id)
    {
        word::RtfReader reader;
        const auto doc = reader.read(storedContent(id));
        return doc ? doc->plainText() : QString();
    }
    void click(TfrmMain &w, const char *name)
    {
        QToolButton *b = w.toolButton(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    bool enabled(TfrmMain &w, const char *name) { return w.action(QLatin1String(name))->isEnabled(); }
    TfrmMain &shown(const QStringList &words)
    {
        TfrmMain &w = open(words);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
    void type(TfrmMain &w, const QString &text)
    {
        QTest::keyClicks(w.olcDocument()->view(), text);
        QCoreApplication::processEvents();
    }
};

struct LineCase
{
    QStringList words;
    bool developmentMode;
    QString kind;
    enum Outcome { Empty, Shown, Ends } outcome;
    qint32 position;
    QStringList boxes; // texts, or their ends after the step's carriage return
};

TEST_P(MainWindowTest, TheCommandLineDecidesModeToolbarListAndOutcome)
{
    const QList<LineCase> cases{
        {{}, true, {}, LineCase::Empty, 0, {NoDocument}},
        {{"4", "1", "DOCUMENT"}, false, "DOCUMENT", LineCase::Shown, 1, {}},
        {{"7", "1", "DOCUMENT"}, false, "DOCUMENT", LineCase::Shown, 2, {}},
        {{"4", "1", "DOCUMENT", "DEVELOPER"}, true, "DOCUMENT", LineCase::Shown, 1, {}},
        {{"4", "1", "DOCUMENT", "DEVELOPER=QUOVIT"}, true, "DOCUMENT", LineCase::Shown, 1, {}},
        {{"4", "1", "DOCUMENT", "developer"}, false, "DOCUMENT", LineCase::Shown, 1, {}},
        {{"4", "1", "DOCUMENT", "DEVELOPER", "more"}, false, "DOCUMENT", LineCase::Shown, 1, {}},
        {{"4", "1", "document"}, false, "document", LineCase::Empty, 0, {ListInvalid, ClassFailed}},
        {{"999", "1", "DOCUMENT"}, false, "DOCUMENT", LineCase::Ends, 0, {Refresh}},
        // A document of another template is not in this one's list.
        {{"4", "2", "DOCUMENT"}, false, "DOCUMENT", LineCase::Ends, 0, {Refresh}},
        {{"1", "2", "TEMPLATE"}, false, "TEMPLATE", LineCase::Shown, 1, {}},
        {{"1", "2", "TEMPLATE", "DEVELOPER"}, true, "TEMPLATE", LineCase::Shown, 1, {}},
        {{"1", "2", "TEMPLATE", "DEVELOPER=QUOVIT"}, true, "TEMPLATE", LineCase::Shown, 1, {}},
        {{"1", "2", "TEMPLATE", "developer"}, false, "TEMPLATE", LineCase::Shown, 1, {}},
        {{"1", "2", "TEMPLATE", "DEVELOPER", "more"}, false, "TEMPLATE", LineCase::Shown, 1, {}},
        // A template of another folder is not in this one's list.
        {{"2", "2", "TEMPLATE"}, false, "TEMPLATE", LineCase::Ends, 0, {Refresh}},
        {{"1", "2", "template"}, false, "template", LineCase::Empty, 0, {ListInvalid, ClassFailed}},
        {{"2"}, false, {}, LineCase::Ends, 0, {"\"2\""}},
        {{"2", "1"}, false, {}, LineCase::Ends, 0, {"\"2 1\""}},
        {{"two", "1", "DOCUMENT"}, false, {}, LineCase::Ends, 0, {"\"two 1 DOCUMENT\""}},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.words.join(u' ').toStdString());
        m_boxes.clear();
        vellum::setApplicationTag(0);
        TfrmMain &w = open(c.words);
        EXPECT_EQ(w.developmentMode(), c.developmentMode);
        EXPECT_EQ(!w.developmentToolbar()->isHidden(), c.developmentMode);
        EXPECT_EQ(w.listKind(), c.kind);
        EXPECT_EQ(w.listPosition(), c.position);
        EXPECT_EQ(vellum::applicationTag() == vellum::EndWithoutRunning, c.outcome == LineCase::Ends);
        EXPECT_EQ(w.holdsDocument(), c.outcome == LineCase::Shown);
        EXPECT_EQ(w.olcDocument()->hasObject(), c.outcome == LineCase::Shown);
        EXPECT_EQ(w.documentMode(), c.kind == "DOCUMENT" && c.outcome != LineCase::Empty);
        EXPECT_TRUE(w.goMenu()->menuAction()->isVisible());
        ASSERT_EQ(m_boxes.count(), c.boxes.size()) << m_boxes.texts().join(" | ").toStdString();
        for (int i = 0; i < c.boxes.size(); ++i) {
            const QString t = m_boxes.texts().at(i);
            EXPECT_TRUE(t == c.boxes.at(i) || t.endsWith(u'\r' + c.boxes.at(i)) || t.contains(c.boxes.at(i)))
                << t.toStdString();
        }
        if (c.outcome == LineCase::Empty && c.words.isEmpty()) {
            EXPECT_FALSE(enabled(w, "btnBack"));
            EXPECT_FALSE(enabled(w, "mniForward"));
        }
    }
}

TEST_P(MainWindowTest, WithoutAnItemNothingIsStoredAndTheWindowCloses)
{
    TfrmMain &w = shown({});
    m_boxes.clear();
    w.storeBack();
    EXPECT_TRUE(w.close());
    EXPECT_EQ(m_boxes.count(), 0) << m_boxes.texts().join(" | ").toStdString();
    EXPECT_TRUE(tempDocFiles().isEmpty());
}

TEST_P(MainWindowTest, ASoftDeletedDocumentEndsTheProgramAfterTheRefreshMessage)
{
    execute("UPDATE Document SET Status = 3 WHERE Id = 7");
    TfrmMain &w = open({"7", "1", "DOCUMENT"});
    EXPECT_EQ(vellum::applicationTag(), vellum::EndWithoutRunning);
    EXPECT_EQ(w.listPosition(), 0);
    EXPECT_EQ(m_boxes.texts(), QStringList{Refresh});
}

TEST_P(MainWindowTest, StartShowsTheSplashWhileTheWindowIsMadeAndEndsWithoutAWindowForAMissingItem)
{
    bool splashDuringCreation = false;
    m_boxes.onShow([&](const frame::MessageRequest &) {
        for (QWidget *top : QApplication::topLevelWidgets())
            splashDuringCreation |= qobject_cast<vellum::TfrmSplash *>(top) && top->isVisible();
        return frame::MessageButton::None;
    });
    {
        vellum::ProgramStart start;
        ASSERT_TRUE(start.start({}));
        EXPECT_TRUE(splashDuringCreation);
        EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Vellum");
        ASSERT_NE(start.mainWindow(), nullptr);
        ASSERT_NE(start.aboutForm(), nullptr);
        for (QWidget *top : QApplication::topLevelWidgets())
            EXPECT_EQ(qobject_cast<vellum::TfrmSplash *>(top), nullptr) << "the splash is freed";
    }
    m_boxes.clear();
    vellum::ProgramStart start;
    EXPECT_FALSE(start.start({"999", "1", "DOCUMENT"}));
    EXPECT_EQ(start.mainWindow(), nullptr);
    EXPECT_EQ(start.aboutForm(), nullptr);
    EXPECT_EQ(m_boxes.texts(), QStringList{Refresh});
}

TEST_P(MainWindowTest, NumberedCaptionsAreTranslatedWhenTheWindowIsMade)
{
    TfrmMain &w = open({"4", "1", "DOCUMENT", "DEVELOPER"});
    EXPECT_EQ(w.windowTitle(), TfrmMain::DefaultCaption);
    const QList<std::pair<const char *, const char *>> captions{
        {"btnOnOffGlossary", "Highlight"},
        {"btnUpdateFields", "Update"},
        {"btnReferences", "References"},
        {"btnFields", "Field"},
        {"btnGlsry", "Glossary"},
        {"btnRefs", "References"},
        {"mniOpen", "&Edit Document..."},
        {"mniClose", "&Close..."},
        {"mniClseEdit", "Close && &Save..."},
        {"mniExit", "E&xit"},
        {"mnuDelDocField", "&Delete"},
        {"btnFileOpen", "Open For Edit"},
    };
    for (const auto &[name, caption] : captions)
        EXPECT_EQ(w.action(QLatin1String(name))->text(), QLatin1String(caption)) << name;
    EXPECT_EQ(w.fileMenu()->title(), "&File");
    EXPECT_EQ(w.action("btnUpdateFields")->toolTip(), "Update all fields.");
    EXPECT_EQ(w.action("mniClseEdit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));

    vellum::TfrmSplash splash;
    EXPECT_EQ(splash.lblLoading()->text(), QStringLiteral("Loading Tarvel\u00ae Document Viewer"));
    EXPECT_EQ(splash.lblSearching()->text(), QStringLiteral("Searching for Microsoft\u00ae Word..."));
    EXPECT_EQ(splash.lblWait()->text(), "Please Wait...");
}

TEST_P(MainWindowTest, LoadingPutsTheItemIntoANewTemporaryFileAndListsItsFields)
{
    TfrmMain &w = shown({"4", "1", "DOCUMENT"});
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(w.windowTitle(), "Tarvel Vellum - [ Welcome Letter to Ann Lee ]");
    EXPECT_EQ(w.statusText(), QString());
    EXPECT_EQ(w.blankValueFiller(), " ___________________ ");
    EXPECT_TRUE(w.tempFileName().startsWith(m_tmp.path() + "/doc")) << w.tempFileName().toStdString();
    EXPECT_TRUE(w.tempFileName().endsWith(".DOC"));
    EXPECT_EQ(readFile(w.tempFileName()), storedContent(4));
    EXPECT_EQ(w.content().toBytes(), storedContent(4));
    EXPECT_EQ(w.olcDocument()->state(), word::DocumentContainer::State::Loaded);
    EXPECT_TRUE(enabled(w, "btnUpdateFields"));
    EXPECT_EQ(w.pages()->currentWidget(), w.documentPage());
    EXPECT_TRUE(w.pages()->isTabVisible(0));
    ASSERT_EQ(w.sgrdFields()->rowCount(), 3);
    EXPECT_EQ(w.sgrdFields()->item(0, 1)->text(), "Name:");
    EXPECT_EQ(w.sgrdFields()->item(0, 2)->text(), "Value:");
    EXPECT_EQ(w.sgrdFields()->item(1, 1)->text(), "Addressee");
    EXPECT_EQ(w.sgrdFields()->item(1, 2)->text(), "Ann Lee");
    EXPECT_EQ(w.sgrdFields()->item(2, 1)->text(), "Company");
    EXPECT_EQ(w.sgrdFields()->item(2, 2)->text(), "Sample Trading");
    EXPECT_EQ(w.sgrdFields()->columnWidth(0), 15);

    // Each load has a file of its own, and names its steps.
    const QString first = w.tempFileName();
    QStringList steps;
    QObject::connect(&w, &TfrmMain::statusChanged, [&](const QString &t) { steps << t; });
    w.goForward();
    EXPECT_EQ(steps, (QStringList{"Reading Document", "Loading Document...", QString()}));
    EXPECT_NE(w.tempFileName(), first);
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_EQ(tempDocFiles().size(), 2);
}

TEST_P(MainWindowTest, UpdateIsEnabledExactlyWhenTheItemHasFields)
{
    execute("DELETE FROM Field WHERE DocumentId = 4");
    {
        TfrmMain &w = open({"4", "1", "DOCUMENT"});
        EXPECT_FALSE(enabled(w, "btnUpdateFields"));
        // Without fields and outside development mode the Fields page goes.
        EXPECT_FALSE(w.pages()->isTabVisible(0));
        w.goForward();
        EXPECT_TRUE(enabled(w, "btnUpdateFields"));
        EXPECT_TRUE(w.pages()->isTabVisible(0));
    }
    // In development mode the page stays, with one empty row.
    execute("DELETE FROM Field WHERE DocumentId = 7");
    TfrmMain &d = open({"4", "1", "DOCUMENT", "DEVELOPER"});
    EXPECT_FALSE(enabled(d, "btnUpdateFields"));
    EXPECT_TRUE(d.pages()->isTabVisible(0));
    EXPECT_EQ(d.sgrdFields()->rowCount(), 2);
}

TEST_P(MainWindowTest, ATemplatesFieldsAreListedAndUpdateFollowsThem)
{
    TfrmMain &t = open({"1", "2", "TEMPLATE"});
    EXPECT_FALSE(t.documentMode());
    EXPECT_TRUE(enabled(t, "btnUpdateFields"));
    ASSERT_EQ(t.sgrdFields()->rowCount(), 3);
    EXPECT_EQ(t.sgrdFields()->item(1, 1)->text(), "Addressee");
    EXPECT_EQ(t.sgrdFields()->item(1, 2)->text(), "");
    execute("DELETE FROM Field WHERE DocumentId = 1");
    TfrmMain &e = open({"1", "2", "TEMPLATE"});
    EXPECT_FALSE(enabled(e, "btnUpdateFields"));
    EXPECT_FALSE(e.pages()->isTabVisible(0));
}

TEST_P(MainWindowTest, ViewingAndEditingStatesEnableTheirCommands)
{
    TfrmMain &w = shown({"4", "1", "DOCUMENT"});
    const QList<std::pair<const char *, bool>> viewing{
        {"btnFileOpen", true},     {"mniOpen", true},
        {"btnFileClose", false},   {"mniClose", false},
        {"mniClseEdit", false},    {"btnGlossarySearch", false},
        {"mnuNewDocField", false}, {"mniFieldMaintenance", false},
        {"mnuDelDocField", true},  {"btnOnOffGlossary", true},
    };
    for (const auto &[name, on] : viewing)
        EXPECT_EQ(enabled(w, name), on) << "viewing " << name;
    click(w, "btnFileOpen");
    EXPECT_TRUE(w.editing());
    EXPECT_EQ(w.olcDocument()->state(), word::DocumentContainer::State::Active);
    EXPECT_EQ(w.pages()->currentWidget(), w.documentPage());
    for (const auto &[name, on] : viewing)
        EXPECT_EQ(enabled(w, name), !on) << "editing " << name;
    click(w, "btnFileClose");
    EXPECT_EQ(w.olcDocument()->state(), word::DocumentContainer::State::Loaded);
    for (const auto &[name, on] : viewing)
        EXPECT_EQ(enabled(w, name), on) << "viewing again " << name;
}

TEST_P(MainWindowTest, TextTypedIntoTheDocumentReachesItsContent)
{
    TfrmMain &w = shown({"4", "1", "DOCUMENT"});
    click(w, "btnFileOpen");
    type(w, "Typed here. ");
    EXPECT_TRUE(w.documentChanged());
    click(w, "btnFileClose");
    EXPECT_TRUE(storedText(4).startsWith("Typed here. ")) << storedText(4).toStdString();
    EXPECT_EQ(w.content().toBytes(), storedContent(4));
    // Close and Save (Ctrl+S) stores the same way.
    click(w, "btnFileOpen");
    type(w, "Again. ");
    w.action("mniClseEdit")->trigger();
    // The cursor stays where the typing left it.
    EXPECT_TRUE(storedText(4).startsWith("Typed here. Again. ")) << storedText(4).toStdString();
}

TEST_P(MainWindowTest, ATemplateIsWrittenBackOnlyInDevelopmentMode)
{
    const QByteArray before = storedContent(1);
    {
        TfrmMain &w = shown({"1", "2", "TEMPLATE"});
        click(w, "btnFileOpen");
        type(w, "User edit. ");
        click(w, "btnFileClose");
        // The temporary file has it, the database does not.
        word::RtfReader reader;
        EXPECT_TRUE(reader.read(readFile(w.tempFileName()))->plainText().startsWith("User edit. "));
        EXPECT_TRUE(w.close());
        EXPECT_EQ(storedContent(1), before);
    }
    TfrmMain &d = shown({"1", "2", "TEMPLATE", "DEVELOPER"});
    click(d, "btnFileOpen");
    type(d, "Developer edit. ");
    EXPECT_TRUE(d.close());
    EXPECT_TRUE(storedText(1).startsWith("Developer edit. ")) << storedText(1).toStdString();
}

TEST_P(MainWindowTest, ChangingToTheFieldsPageStoresTheDocumentBack)
{
    TfrmMain &w = shown({"4", "1", "DOCUMENT"});
    click(w, "btnFileOpen");
    type(w, "Before the fields. ");
    w.pages()->setCurrentWidget(w.fieldsPage());
    EXPECT_FALSE(w.editing());
    EXPECT_EQ(w.olcDocument()->state(), word::DocumentContainer::State::Loaded);
    EXPECT_TRUE(storedText(4).startsWith("Before the fields. ")) << storedText(4).toStdString();
    EXPECT_EQ(w.sgrdFields()->currentRow(), 1);
    EXPECT_EQ(w.sgrdFields()->currentColumn(), 2);
}

TEST_P(MainWindowTest, ClosingAnUnchangedDocumentWritesTheSameBytesAgain)
{
    const QByteArray before = storedContent(4);
    TfrmMain &w = shown({"4", "1", "DOCUMENT"});
    // Changed behind the viewer's back: the close writes what the viewer shows.
    execute("UPDATE Document SET Content = ? WHERE Id = 4", {QByteArray("{\\rtf1 elsewhere}")});
    EXPECT_TRUE(w.close());
    EXPECT_EQ(storedContent(4), before);
    EXPECT_EQ(w.olcDocument()->state(), word::DocumentContainer::State::Loaded);
}

TEST_P(MainWindowTest, ContentTheEngineCannotReadIsNeverWrittenBack)
{
    const QByteArray foreign("PK\x03\x04 a file of another format", 30);
    execute("UPDATE Document SET Content = ? WHERE Id = 4", {foreign});
    TfrmMain &w = shown({"4", "1", "DOCUMENT"});
    ASSERT_EQ(m_boxes.count(), 1) << m_boxes.texts().join(" | ").toStdString();
    EXPECT_TRUE(m_boxes.texts().at(0).endsWith(u'\r' + NoObject)) << m_boxes.texts().at(0).toStdString();
    EXPECT_FALSE(w.olcDocument()->hasObject());
    EXPECT_TRUE(w.tempFileName().isEmpty());
    // The grid keeps what it showed; the window closes and the content stays.
    EXPECT_TRUE(w.close());
    EXPECT_EQ(storedContent(4), foreign);
}

TEST_P(MainWindowTest, AStoreBackThatFailsAtClosingKeepsTheWindow)
{
    TfrmMain &w = shown({"4", "1", "DOCUMENT"});
    const QByteArray before = storedContent(4);
    // A folder where the temporary file should be: the save cannot write it.
    ASSERT_TRUE(QFile::remove(w.tempFileName()));
    ASSERT_TRUE(QDir().mkpath(w.tempFileName()));
    EXPECT_FALSE(w.close());
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_TRUE(m_boxes.shown().at(0).icon == frame::MessageIcon::Error);
    EXPECT_TRUE(m_boxes.texts().at(0).endsWith(u'\r')) << m_boxes.texts().at(0).toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(storedContent(4), before);
    ASSERT_TRUE(QDir(w.tempFileName()).removeRecursively());
    EXPECT_TRUE(w.close());
}

TEST_P(MainWindowTest, ReloadShowsTheTemporaryFileAgain)
{
    TfrmMain &w = shown({"4", "1", "DOCUMENT"});
    const QByteArray changed = QByteArray("{\\rtf1\\ansi Changed by the word processor.\\par}");
    writeFile(w.tempFileName(), changed);
    w.reload();
    EXPECT_EQ(w.olcDocument()->document()->plainText().trimmed(), "Changed by the word processor.");
}

TEST_P(MainWindowTest, SaveAsWritesTheChosenFileAndChangesNothingElse)
{
    TfrmMain &w = shown({"4", "1", "DOCUMENT"});
    const QByteArray temp = readFile(w.tempFileName());
    const QByteArray stored = storedContent(4);
    const QString target = m_tmp.filePath("copy.rtf");
    m_dialogs.answerNextFile(target);
    w.action("mniSaveAs")->trigger();
    ASSERT_EQ(m_dialogs.files().size(), 1);
    const frame::FileDialogRequest &asked = m_dialogs.files().at(0);
    EXPECT_EQ(asked.kind, frame::FileDialogKind::Save);
    EXPECT_EQ(asked.caption, "Save Document As...");
    EXPECT_EQ(asked.defaultExtension, "doc");
    EXPECT_EQ(asked.initialFolder, QDir::homePath());
    EXPECT_TRUE(frame::StandardDialogs::nameFilters(asked.filter).at(0).contains("*.rtf"));
    EXPECT_TRUE(asked.overwritePrompt);
    EXPECT_TRUE(asked.pathMustExist);
    EXPECT_EQ(m_boxes.texts(), QStringList{"Document Saved As: " + target + "."});
    word::RtfReader reader;
    const auto saved = reader.read(readFile(target));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->plainText().contains("Ann Lee"));
    EXPECT_EQ(readFile(w.tempFileName()), temp);
    EXPECT_EQ(storedContent(4), stored);

    // Cancel saves nothing.
    m_boxes.clear();
    w.action("mniSaveAs")->trigger();
    EXPECT_EQ(m_boxes.count(), 0);

    const QString nowhere = m_tmp.filePath("missing/copy.doc");
    m_dialogs.answerNextFile(nowhere);
    w.action("mniSaveAs")->trigger();
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_TRUE(m_boxes.texts().at(0).endsWith("\rSaving Document as " + nowhere + "."))
        << m_boxes.texts().at(0).toStdString();
}

TEST_P(MainWindowTest, PrintPreviewOpensTheTemporaryFileMaximised)
{
    TfrmMain &w = shown({"4", "1", "DOCUMENT"});
    click(w, "btnPrintPreview");
    word::DocumentPreview *preview = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *p = qobject_cast<word::DocumentPreview *>(top); p && p->isVisible())
            preview = p;
    }
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    EXPECT_GE(preview->pageCount(), 1);
    preview->close();
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(" | ").toStdString();
}

TEST_P(MainWindowTest, BackAndForwardStepThroughTheListAndAgreeWithTheGoMenu)
{
    TfrmMain &w = shown({"4", "1", "DOCUMENT"});
    ASSERT_EQ(w.listCount(), 2);
    const auto agree = [&] {
        EXPECT_EQ(enabled(w, "btnBack"), enabled(w, "mniBack"));
        EXPECT_EQ(enabled(w, "btnForward"), enabled(w, "mniForward"));
    };
    struct Step
    {
        const char *command;
        qint32 position;
        qint32 item;
        bool back, forward;
        int files; // temporary files made so far
    };
    const QList<Step> steps{
        {"btnForward", 2, 7, true, true, 2}, {"mniForward", 3, 7, true, false, 2}, // past the end: nothing loaded
        {"btnBack", 2, 7, true, true, 3},    {"mniBack", 1, 4, true, true, 4},
        {"btnBack", 0, 4, false, true, 4},   {"mniForward", 1, 4, true, true, 5},
    };
    agree();
    for (const Step &s : steps) {
        SCOPED_TRACE(s.command);
        if (QByteArray(s.command).startsWith("btn"))
            click(w, s.command);
        else
            w.action(QLatin1String(s.command))->trigger();
        EXPECT_EQ(w.listPosition(), s.position);
        EXPECT_EQ(w.itemId(), s.item);
        EXPECT_EQ(enabled(w, "btnBack"), s.back);
        EXPECT_EQ(enabled(w, "btnForward"), s.forward);
        agree();
        EXPECT_EQ(tempDocFiles().size(), s.files);
    }
    EXPECT_EQ(w.windowTitle(), "Tarvel Vellum - [ Welcome Letter to Ann Lee ]");
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(" | ").toStdString();
}

TEST_P(MainWindowTest, SteppingAwayFromAnEditedDocumentKeepsTheEdits)
{
    TfrmMain &w = shown({"4", "1", "DOCUMENT"});
    click(w, "btnFileOpen");
    type(w, "Kept. ");
    click(w, "btnForward");
    EXPECT_EQ(w.itemId(), 7);
    EXPECT_TRUE(storedText(4).startsWith("Kept. ")) << storedText(4).toStdString();
    EXPECT_EQ(w.sgrdFields()->item(1, 2)->text(), "John Smith");
    // An unchanged document is not written by a step.
    const QByteArray third = storedContent(7);
    execute("UPDATE Document SET Content = ? WHERE Id = 7", {third + " "});
    click(w, "btnBack");
    EXPECT_EQ(storedContent(7), third + " ");
}

TEST_P(MainWindowTest, DestroyingTheWindowDeletesTheLastTemporaryFileAndFreesTheDialogs)
{
    QString last, first;
    QPointer<vellum::TfrmProgressBar> progress;
    {
        TfrmMain &w = open({"4", "1", "DOCUMENT"});
        first = w.tempFileName();
        w.goForward();
        last = w.tempFileName();
        progress = w.progressWindow();
        EXPECT_EQ(w.progressWindow(), progress.data());
        m_window.reset();
    }
    EXPECT_FALSE(QFile::exists(last));
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(progress.isNull());
}

TEST_P(MainWindowTest, TheNoticeShowsOnFirstActivationUntilShowTxtIsThere)
{
    ASSERT_TRUE(QFile::remove(noticeMarker()));
    frametest::ScriptedDialogs dialogs;
    dialogs.next([](QDialog &d) {
        auto &notice = dynamic_cast<frame::TInfoForm &>(d);
        notice.CheckBox1()->setChecked(true);
        QTest::mouseClick(notice.Button1(), Qt::LeftButton);
    });
    const auto notices = [&] { return dialogs.count(); };
    TfrmMain &w = shown({"4", "1", "DOCUMENT"});
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return notices() == 1; }, 3000));
    EXPECT_EQ(readFile(noticeMarker()), "YES\n");
    // Shown again with the file beside the program: no notice.
    w.hide();
    w.show();
    w.activateWindow();
    QTest::qWait(100);
    EXPECT_EQ(notices(), 1);
}

TEST_P(MainWindowTest, HelpAboutAndTheProgressWindow)
{
    TfrmMain &w = shown({"4", "1", "DOCUMENT"});
    w.action("mniContents")->trigger();
    w.action("mniIndex")->trigger();
    // No help file in the build: each says where it would be.
    ASSERT_EQ(m_boxes.count(), 2) << m_boxes.texts().join(" | ").toStdString();
    EXPECT_TRUE(m_boxes.texts().at(0).contains("KVMANUAL.HLP", Qt::CaseInsensitive))
        << m_boxes.texts().at(0).toStdString();

    frametest::ScriptedDialogs dialogs;
    bool aboutShown = false;
    dialogs.next([&](QDialog &d) {
        aboutShown = dynamic_cast<frame::TAboutForm *>(&d) != nullptr && d.isVisible();
        d.accept();
    });
    w.action("mniAbout")->trigger();
    EXPECT_TRUE(aboutShown);

    vellum::TfrmProgressBar *p = w.progressWindow();
    EXPECT_EQ(p->windowTitle(), "Progress");
    EXPECT_EQ(p->labelText(), "Please wait while system updates database.");
    p->start("Updating fields", 3);
    EXPECT_TRUE(p->isVisible());
    p->stepIt();
    p->stepIt();
    EXPECT_EQ(p->position(), 2);
    p->stepIt();
    p->stepIt();
    EXPECT_EQ(p->position(), 3);
    p->hide();
}

TEST_P(MainWindowTest, ScreenshotsOfBothPages)
{
    TfrmMain &w = shown({"4", "1", "DOCUMENT", "DEVELOPER"});
    w.resize(900, 600);
    QTest::qWait(50);
    ASSERT_TRUE(w.grab().save(QDir::current().filePath("vellum-document.png")));
    w.pages()->setCurrentWidget(w.fieldsPage());
    QTest::qWait(50);
    ASSERT_TRUE(w.grab().save(QDir::current().filePath("vellum-fields.png")));
}

TARVEL_INSTANTIATE_ENGINES(MainWindowTest);

} // namespace

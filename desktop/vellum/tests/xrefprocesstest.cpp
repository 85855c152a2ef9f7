// The viewer as a user runs it: its own process on a real X server (Xvfb),
// the Notice put away, the letter's references listed from the toolbar, one
// chosen with a click and opened with Enter, left with File, Exit, the list closed and
// the program ended by closing its window.
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/vellum/crossrefcommands.h"
#include "desktop/vellum/tests/viewertest.h"
#include "testsupport/core/missing.h"
#include "testsupport/widgets/xserver.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace vellumtest {
namespace {

using testsupport::XServer;

class XRefProcessTest : public ViewerTest, protected testsupport::XUser
{
protected:
    // The captions of the windows that show, for a failure's message.
    QString shownCaptions() const
    {
        QStringList captions;
        for (const QString &w : windowsNamed(QString()))
            captions << xdotool({QStringLiteral("getwindowname"), w});
        return captions.join(QStringLiteral(" | "));
    }
    bool gone(const QString &caption)
    {
        for (const QDeadlineTimer deadline(10000); !deadline.hasExpired(); QTest::qWait(200)) {
            if (windowsNamed(caption).isEmpty())
                return true;
        }
        return false;
    }
};

TEST_F(XRefProcessTest, TheLettersReferencesAreListedAndEveryWindowCloses)
{
    if (const QString missing = missingTool(); !missing.isEmpty())
        TARVEL_MISSING(missing.toStdString());
    XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb named no display";
    useDisplay(server);
    // As in the viewer's other process test: LeakSanitizer's exit check has
    // crashed a good run of this program.
    m_environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));

    // Where "References" is on the window as designed, at the size it shows,
    // and the first entry on the list it opens.
    const QStringList words{"4", "1", "DOCUMENT"};
    QPoint references;
    QPoint firstEntry;
    {
        vellum::TfrmMain &w = open(words);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QToolButton *button = w.toolButton(QStringLiteral("btnReferences"));
        references = button->mapTo(&w, button->rect().center());
        frametest::ScriptedDialogs windows;
        windows.next([&](QDialog &d) {
            QTreeWidget *list = static_cast<vellum::TfrmCrossRefs &>(d).lvwRefList();
            const QRect first = list->visualItemRect(list->topLevelItem(0));
            firstEntry = list->viewport()->mapTo(&d, first.center());
        });
        w.action(QStringLiteral("btnReferences"))->trigger();
        m_window.reset();
    }

    const QByteArray before = scalar("SELECT Content FROM Document WHERE Id = 4").toBytes();
    QProcess program;
    ASSERT_TRUE(startProgram(program, QStringLiteral(TARVEL_TEST_BIN_DIR "/vellum"), words));
    // The caption's beginning: its brackets would be a pattern's.
    const QString caption = QStringLiteral("Tarvel Vellum - ");
    QString mainWindow = waitFor(caption);
    ASSERT_FALSE(mainWindow.isEmpty()) << "the main window did not show: " << shownCaptions().toStdString();
    // The first activation brings the Notice (no "Show.txt" beside the
    // programs): it goes with Escape.
    if (!waitFor(QStringLiteral("Welcome to the Tarvel suite")).isEmpty()) {
        key(QStringLiteral("Escape"));
        ASSERT_TRUE(gone(QStringLiteral("Welcome to the Tarvel suite")));
        mainWindow = waitFor(caption);
    }

    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), mainWindow, QString::number(references.x()),
             QString::number(references.y()), QStringLiteral("click"), QStringLiteral("1")});
    const QString list = waitFor(QStringLiteral("References"));
    ASSERT_FALSE(list.isEmpty()) << "no reference list: " << shownCaptions().toStdString();
    // A click on the first entry, then Enter: the template at its bookmark.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), list, QString::number(firstEntry.x()),
             QString::number(firstEntry.y()), QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(300);
    key(QStringLiteral("Return"));
    const QString reference = QStringLiteral("Document Reference: Our payment terms.");
    const QString viewer = waitFor(reference);
    ASSERT_FALSE(viewer.isEmpty()) << "no reference viewer: " << shownCaptions().toStdString();
    xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("--window"), viewer, QStringLiteral("60"), QStringLiteral("60")});
    QTest::qWait(200);
    key(QStringLiteral("alt+f"));
    key(QStringLiteral("x"));
    EXPECT_TRUE(gone(reference)) << "the reference viewer stayed";
    // The list closed as a window manager closes it.
    run(testsupport::pythonPath, {QStringLiteral(TARVEL_XCLOSE_SCRIPT), list});
    EXPECT_TRUE(gone(QStringLiteral("References"))) << "the reference list stayed";

    run(testsupport::pythonPath, {QStringLiteral(TARVEL_XCLOSE_SCRIPT), mainWindow});
    ASSERT_TRUE(program.waitForFinished(15000)) << "the program did not end with its window";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // Nothing was edited: the letter stored back as the window closed is
    // what it was.
    EXPECT_EQ(scalar("SELECT Content FROM Document WHERE Id = 4").toBytes(), before);
}

} // namespace
} // namespace vellumtest

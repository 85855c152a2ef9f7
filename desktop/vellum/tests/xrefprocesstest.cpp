// The viewer as a user runs it: its own process on a real X server (Xvfb),
// the Notice put away, the letter's references listed from the toolbar, the
// list closed again and the program ended by closing its window.
#include "desktop/vellum/tests/viewertest.h"
#include "testsupport/core/missing.h"
#include "testsupport/widgets/xserver.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QToolButton>

namespace vellumtest {
namespace {

using testsupport::xdotoolPath;
using testsupport::XServer;
using testsupport::xvfbPath;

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
    for (const QString &tool : {xvfbPath, xdotoolPath})
        if (!QFileInfo(tool).isExecutable())
            TARVEL_MISSING(tool.toStdString() << " is not installed (xvfb, xdotool)");
    XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb named no display";
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("DISPLAY"), server.display());
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));

    // Where "References" is on the window as designed, at the size it shows.
    const QStringList words{"4", "1", "DOCUMENT"};
    QPoint references;
    {
        vellum::TfrmMain &w = open(words);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QToolButton *button = w.toolButton(QStringLiteral("btnReferences"));
        references = button->mapTo(&w, button->rect().center());
        m_window.reset();
    }

    const QByteArray before = scalar("SELECT Content FROM Document WHERE Id = 4").toBytes();
    QProcess program;
    program.setProcessEnvironment(m_environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TARVEL_TEST_BIN_DIR "/vellum"), words);
    ASSERT_TRUE(program.waitForStarted(10000));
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
    // Closed as a window manager closes it; the main window takes over again.
    run(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TARVEL_XCLOSE_SCRIPT), list});
    EXPECT_TRUE(gone(QStringLiteral("References"))) << "the reference list stayed";

    run(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TARVEL_XCLOSE_SCRIPT), mainWindow});
    ASSERT_TRUE(program.waitForFinished(15000)) << "the program did not end with its window";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // Nothing was edited: the letter stored back as the window closed is
    // what it was.
    EXPECT_EQ(scalar("SELECT Content FROM Document WHERE Id = 4").toBytes(), before);
}

} // namespace
} // namespace vellumtest

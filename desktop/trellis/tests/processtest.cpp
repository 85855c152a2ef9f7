// The built program in a process of its own: without words, as a user
// might start it (the one box, then the end), and with the navigator's
// words for an appraisal, on a real X server (Xvfb) driven with xdotool
// through its window and boxes.
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/trellis/tests/trellistest.h"
#include "platform/ado/field.h"
#include "platform/shell/programname.h"
#include "testsupport/core/missing.h"
#include "testsupport/widgets/xserver.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

using trellistest::TrellisTest;

class ProcessTest : public TrellisTest
{};

TEST_F(ProcessTest, WithoutWordsTheProgramSaysSoAndEnds)
{
    const shell::ProgramName program(QStringLiteral("Trellis.exe"));
    ASSERT_TRUE(QFileInfo(program.path()).isExecutable()) << program.path().toStdString();
    QProcess editor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    editor.setProcessEnvironment(env);
    editor.start(program.path(), {});
    ASSERT_TRUE(editor.waitForStarted(10000));
    ASSERT_TRUE(editor.waitForFinished(60000)) << "the editor kept running";
    const QString errors = QString::fromLocal8Bit(editor.readAllStandardError());
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), 0) << errors.toStdString();
    // With no screen to show it on, the box is written to the error output.
    EXPECT_EQ(errors.count(QStringLiteral("This program cannot be run by itself.")), 1) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("Microsoft Word installed"))) << errors.toStdString();
}

class AsAUserRunsIt : public TrellisTest, protected testsupport::XUser
{
protected:
    // A command of the File menu by its underlined letter; the menu is
    // given the time to open.
    void fileMenu(const QString &letter) const
    {
        key(QStringLiteral("alt+f"));
        QTest::qWait(500);
        key(letter);
    }
    // A click at a point of the window, as laid out at its first size
    // (the tabs' row).
    void click(const QString &window, int x, int y) const
    {
        xdotool(
            {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y)});
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QTest::qWait(300);
    }
};

TEST_F(AsAUserRunsIt, EditAppraisalFromTheNavigatorsWordsPreviewedAndCompleted)
{
    if (const QString missing = missingTool(); !missing.isEmpty())
        TARVEL_MISSING(missing.toStdString());
    testsupport::XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb named no display";
    // The organisation the set-up writes, which the document's heading shows.
    frame::WriteRegistryValue(QStringLiteral("Company"), QStringLiteral("Sample Trading Ltd"));
    useDisplay(server);
    // As for the viewer, which loads the same word server: LeakSanitizer's
    // exit check has crashed while the threads wound down; leaks are checked
    // by the in-process tests.
    m_environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));

    QProcess program;
    ASSERT_TRUE(startProgram(program, QStringLiteral(TARVEL_TEST_BIN_DIR "/trellis"),
                             {QStringLiteral("EditAppraisal"), QStringLiteral("9"), QStringLiteral("3")}));
    const QString window = waitFor(QStringLiteral("Edit APpraisal"));
    ASSERT_FALSE(window.isEmpty()) << "the employee window did not show";

    // Completing before the preview: the instruction box, answered. (On
    // the General tab the name control's "&Full Name..." takes Alt+F.)
    QTest::qWait(500);
    click(window, 104, 71);
    fileMenu(QStringLiteral("s"));
    const QString box = waitFor(QStringLiteral("Trellis"), {window});
    ASSERT_FALSE(box.isEmpty()) << "no instruction box";
    key(QStringLiteral("Return"));
    for (const QDeadlineTimer deadline(10000);
         windowsNamed(QStringLiteral("Trellis")).size() > 0 && !deadline.hasExpired();)
        QTest::qWait(200);
    // The Preview tab (the last), then complete.
    click(window, 478, 71);
    const auto status = [this] {
        return m_source->open()
            ->Execute(QStringLiteral("SELECT Status FROM Appraisal WHERE Id = 9"), {})
            ->Fields(0)
            .Value()
            .toInt32();
    };
    for (const QDeadlineTimer deadline(20000); status() != 2 && !deadline.hasExpired();) {
        fileMenu(QStringLiteral("s"));
        QTest::qWait(500);
        if (!windowsNamed(QStringLiteral("Trellis")).isEmpty())
            key(QStringLiteral("Return"));
    }
    EXPECT_EQ(status(), 2);
    EXPECT_FALSE(m_source->open()
                     ->Execute(QStringLiteral("SELECT Content FROM Appraisal WHERE Id = 9"), {})
                     ->Fields(0)
                     .Value()
                     .toBytes()
                     .isEmpty());

    fileMenu(QStringLiteral("x"));
    ASSERT_TRUE(program.waitForFinished(15000)) << "the program did not end with Exit";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace

// The built program started as the navigator starts it, in a process of its
// own: an item that is not in its list ends the program without a window.
#include "desktop/vellum/tests/viewertest.h"
#include "platform/shell/programname.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

using vellumtest::ViewerTest;

class ProcessTest : public ViewerTest
{};

TEST_F(ProcessTest, AnItemNotInTheListEndsTheProgramWithoutAWindow)
{
    // The program the launcher starts for "Vellum.exe 999 1 DOCUMENT".
    const shell::ProgramName program(QStringLiteral("Vellum.exe"));
    ASSERT_TRUE(QFileInfo(program.path()).isExecutable()) << program.path().toStdString();
    QProcess viewer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // LeakSanitizer's exit check has crashed here (its tracer caught signal 11
    // while the program's threads wound down), ending a good run with code 1;
    // the viewer's code is checked for leaks by the in-process tests.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    viewer.setProcessEnvironment(env);
    viewer.start(program.path(), {QStringLiteral("999"), QStringLiteral("1"), QStringLiteral("DOCUMENT")});
    ASSERT_TRUE(viewer.waitForStarted(10000));
    ASSERT_TRUE(viewer.waitForFinished(60000)) << "the viewer kept running";
    const QString errors = QString::fromLocal8Bit(viewer.readAllStandardError());
    EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(viewer.exitCode(), 0) << errors.toStdString();
    // With no screen to show it on, the box is written to the error output.
    EXPECT_TRUE(errors.contains(
        QStringLiteral("This Document no longer exists. Please refresh the view (F5) in the Lodestar.")))
        << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("Unable to"))) << errors.toStdString();
    // Nothing of the item was loaded, so no document file was made.
    EXPECT_TRUE(tempDocFiles().isEmpty());
}

} // namespace

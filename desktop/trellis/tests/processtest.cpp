// The built program started in a process of its own without words, as a
// user might start it: the one box, then the end.
#include "desktop/trellis/tests/trellistest.h"
#include "platform/shell/programname.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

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

} // namespace

#include "desktop/frame/busy/busystate.h"
#include "desktop/frame/globals/codetables.h"
#include "desktop/frame/globals/shellrequests.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "desktop/frame/widgets/spinedit.h"
#include "platform/shell/desktopopener.h"
#include "platform/shell/launchrecorder.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

using namespace frame;

struct CodeCase
{
    const char *table;
    QString (*name)(int);
    int code;
    const char *text;
};

void PrintTo(const CodeCase &c, std::ostream *os)
{
    *os << c.table << "_" << (c.code < 0 ? "minus" : "") << std::abs(c.code);
}

class CodeTableTest : public ::testing::TestWithParam<CodeCase>
{};

TEST_P(CodeTableTest, GivesTheTextOfACodeAndEmptyTextOutsideTheTable)
{
    EXPECT_EQ(GetParam().name(GetParam().code), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Codes, CodeTableTest,
                         ::testing::Values(CodeCase{"DocumentType", DocumentTypeName, 0, "Document"},
                                           CodeCase{"DocumentType", DocumentTypeName, 1, "Template"},
                                           CodeCase{"DocumentType", DocumentTypeName, 2, ""},
                                           CodeCase{"DocumentStatus", DocumentStatusName, 1, "In Progress"},
                                           CodeCase{"DocumentStatus", DocumentStatusName, 2, "Completed"},
                                           CodeCase{"DocumentStatus", DocumentStatusName, 3, "Deleted"},
                                           CodeCase{"DocumentStatus", DocumentStatusName, 0, ""},
                                           CodeCase{"DocumentStatus", DocumentStatusName, 4, ""},
                                           CodeCase{"TaskStatus", TaskStatusName, TaskStatusCompleted, "Completed"},
                                           CodeCase{"TaskStatus", TaskStatusName, TaskStatusCancelled, "Cancelled"},
                                           CodeCase{"TaskStatus", TaskStatusName, TaskStatusPostponed, "Postponed"},
                                           CodeCase{"TaskStatus", TaskStatusName, TaskStatusInProgress, "In Progress"},
                                           CodeCase{"TaskStatus", TaskStatusName, TaskStatusOverdue, "Overdue"},
                                           CodeCase{"TaskStatus", TaskStatusName, 6, ""},
                                           CodeCase{"TaskPriority", TaskPriorityName, TaskPriorityLow, "Low"},
                                           CodeCase{"TaskPriority", TaskPriorityName, TaskPriorityHigh, "High"},
                                           CodeCase{"TaskPriority", TaskPriorityName, TaskPriorityNone, "None"},
                                           CodeCase{"TaskPriority", TaskPriorityName, TaskPriorityNormal, "Normal"},
                                           CodeCase{"TaskPriority", TaskPriorityName, 0, ""},
                                           CodeCase{"TaskPriority", TaskPriorityName, -1, ""}));

class ShellRequestsTest : public ::testing::Test
{
protected:
    testsupport::TempDir bin;
    testsupport::ScopedEnv binDir{"TARVEL_BIN_DIR", bin.path()};
    frametest::ScriptedMessageBox boxes;

    static void touch(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile(path).open(QIODevice::WriteOnly);
    }
};

TEST_F(ShellRequestsTest, HelpFilePathIsBesideTheProgramWhateverTheCurrentFolder)
{
    testsupport::TempDir elsewhere;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    EXPECT_EQ(HelpFilePath(), bin.filePath(QStringLiteral("Help/KVMANUAL.HLP")));
    touch(bin.filePath(QStringLiteral("help/KvManual.hlp")));
    EXPECT_EQ(HelpFilePath(), bin.filePath(QStringLiteral("help/KvManual.hlp")));
    QDir::setCurrent(previous);
}

TEST_F(ShellRequestsTest, ShowHelpOpensTheFileOrSaysWhereItIs)
{
    ShowHelp();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.texts()[0].contains(bin.filePath(QStringLiteral("Help/KVMANUAL.HLP")))) << boxes.texts()[0];

    touch(bin.filePath(QStringLiteral("Help/KVMANUAL.HLP")));
    {
        shell::DesktopOpener::setCommand({QStringLiteral("/usr/bin/true")});
        shell::LaunchRecorder recorder;
        ShowHelp();
        shell::DesktopOpener::setCommand({});
        ASSERT_EQ(recorder.launches().size(), 1u);
        EXPECT_EQ(recorder.launches()[0].arguments, QStringList{bin.filePath(QStringLiteral("Help/KVMANUAL.HLP"))});
        EXPECT_EQ(boxes.count(), 1) << "no message when the viewer opens it";
    }
    testsupport::ScopedEnv noPath("PATH", QString());
    ShowHelp();
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.texts()[1].contains(bin.filePath(QStringLiteral("Help/KVMANUAL.HLP"))));
}

TEST_F(ShellRequestsTest, MailAndWebAddressesGoToTheDesktopOpener)
{
    shell::DesktopOpener::setCommand({QStringLiteral("/usr/bin/true")});
    shell::LaunchRecorder recorder;
    SendMailTo(QStringLiteral("support@tarvel.example"));
    ShellOpen(QStringLiteral("www.tarvel.example"));
    ShellOpen(QStringLiteral("javascript:alert(1)"));
    shell::DesktopOpener::setCommand({});
    const std::vector<shell::Launch> launches = recorder.launches();
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].arguments, QStringList{"mailto:support@tarvel.example"});
    EXPECT_EQ(launches[1].arguments, QStringList{"http://www.tarvel.example"});
    EXPECT_EQ(boxes.count(), 0) << "failures are ignored quietly";
}

TEST_F(ShellRequestsTest, StartSetupProgramStartsGatewickByItsBareName)
{
    shell::LaunchRecorder recorder;
    StartSetupProgram();
    ASSERT_EQ(recorder.launches().size(), 1u);
    EXPECT_EQ(recorder.launches()[0].text, QStringLiteral("Gatewick"));
    EXPECT_EQ(recorder.launches()[0].program, bin.filePath(QStringLiteral("gatewick")));
    EXPECT_TRUE(recorder.launches()[0].arguments.isEmpty());
}

TEST_F(ShellRequestsTest, AMissingProgramStartsNothingAndSaysNothing)
{
    EXPECT_FALSE(StartProgram(QStringLiteral("Rotafel.exe"), {QStringLiteral("3")}));
    StartSetupProgram();
    EXPECT_EQ(boxes.count(), 0);
}

struct ClampCase
{
    const char *text;
    int minimum;
    int maximum;
    const char *expected;
};

void PrintTo(const ClampCase &c, std::ostream *os)
{
    *os << (*c.text ? c.text : "empty") << "_in_" << c.minimum << "_" << c.maximum;
}

class ClampSpinEditTest : public ::testing::TestWithParam<ClampCase>
{};

TEST_P(ClampSpinEditTest, PutsTheValueWithinTheLimits)
{
    const ClampCase &c = GetParam();
    SpinEdit spin;
    spin.setRange(c.minimum, c.maximum);
    spin.setText(QString::fromUtf8(c.text));
    ClampSpinEdit(&spin);
    EXPECT_EQ(spin.text(), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Values, ClampSpinEditTest,
                         ::testing::Values(ClampCase{"", 1, 10, "1"}, ClampCase{"", 3, 10, "1"},
                                           ClampCase{"15", 1, 10, "10"}, ClampCase{"0", 1, 10, "1"},
                                           ClampCase{"-4", 1, 10, "1"}, ClampCase{"5", 1, 10, "5"},
                                           ClampCase{"10", 1, 10, "10"}, ClampCase{"7", 0, 0, "0"}));

TEST(SpinEditTest, KeepsAnyValueSetByProgramAndStepsWithinItsLimits)
{
    SpinEdit spin;
    spin.setRange(1, 3);
    spin.setValue(7);
    EXPECT_EQ(spin.value(), 7) << "a value set by program is not clamped";
    spin.setValue(2);
    spin.stepBy(5);
    EXPECT_EQ(spin.value(), 3);
    spin.stepBy(-10);
    EXPECT_EQ(spin.value(), 1);
    spin.setRange(0, 0);
    spin.stepBy(-10);
    EXPECT_EQ(spin.value(), -9) << "limits of 0 to 0 are none";
    spin.setText(QString());
    EXPECT_TRUE(spin.isTextEmpty());
    EXPECT_EQ(spin.value(), 0) << "an empty text reads as the minimum";
    QString input = QStringLiteral("12a");
    int pos = 0;
    EXPECT_EQ(spin.validate(input, pos), QValidator::Invalid);
    input.clear();
    EXPECT_EQ(spin.validate(input, pos), QValidator::Acceptable);
}

TEST(BusyStateTest, HasNoNestingTheFirstSetBusyFalseEndsIt)
{
    QWidget form;
    SetBusy(true, &form);
    EXPECT_FALSE(form.isEnabled());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetBusy(true, &form);
    SetBusy(false, &form);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(IsBusy());
}

TEST(BusyStateTest, ClearsEveryOverrideCursorAndEndsWithAFailingScope)
{
    QWidget form;
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    try {
        BusyScope busy(&form);
        EXPECT_TRUE(IsBusy());
        throw std::runtime_error("step failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

#include "platform/shell/programstarter.h"
#include "platform/shell/commandline.h"
#include "platform/shell/error.h"
#include "platform/shell/launchrecorder.h"
#include "platform/shell/programfolder.h"
#include "platform/shell/programname.h"
#include "recordingscript.h"
#include "testsupport/core/casename.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

using namespace shell;
using testsupport::ScopedEnv;
using testsupport::TempDir;

struct NameCase
{
    const char *suiteName;
    const char *executable; // nullptr: refused
};

// Test names in CTest carry the printed case: letters and digits only.
void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << testsupport::caseName(c.suiteName);
}

class ProgramNameTest : public ::testing::TestWithParam<NameCase>
{};

TEST_P(ProgramNameTest, MapsTheSuiteNameToTheExecutable)
{
    const NameCase &c = GetParam();
    if (c.executable) {
        EXPECT_EQ(ProgramName(QString::fromUtf8(c.suiteName)).executableName(), QString::fromUtf8(c.executable));
    } else {
        EXPECT_THROW(ProgramName(QString::fromUtf8(c.suiteName)), Error);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ProgramNameTest,
                         ::testing::Values(NameCase{"Vellum.exe", "vellum"}, NameCase{"Gatewick", "gatewick"},
                                           NameCase{"TABULON.EXE", "tabulon"}, NameCase{"Trellis.Exe", "trellis"},
                                           NameCase{"C:\\Apps\\Intake.exe", "intake"},
                                           NameCase{"/opt/tarvel/Herald.exe", "herald"}, NameCase{"", nullptr},
                                           NameCase{".exe", nullptr}, NameCase{"..", nullptr},
                                           NameCase{"/opt/tarvel/", nullptr}, NameCase{"-rf", nullptr},
                                           NameCase{"a b", nullptr}, NameCase{"sh;rm", nullptr},
                                           NameCase{"v\xc3\xa9llum", nullptr}, NameCase{"$(id)", nullptr}));

TEST(ProgramNameTest, PathIsInTheProgramsFolderWhateverFolderTheNameHad)
{
    TempDir bin;
    ScopedEnv env("TARVEL_BIN_DIR", bin.path());
    EXPECT_EQ(ProgramName(QStringLiteral("C:\\Apps\\Intake.exe")).path(), bin.path() + QStringLiteral("/intake"));
    EXPECT_EQ(programFolder(), bin.path());
}

TEST(ProgramFolderTest, WithoutOverrideIsTheFolderOfTheRunningExecutable)
{
    ScopedEnv env("TARVEL_BIN_DIR", std::nullopt);
    EXPECT_EQ(programFolder(), QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath());
}

TEST(CommandLineTest, ParsesAndWritesTheSuitesText)
{
    const CommandLine line = CommandLine::parse(QStringLiteral("  Vellum.exe 12   5 DOCUMENT "));
    EXPECT_EQ(line.program(), QStringLiteral("Vellum.exe"));
    EXPECT_EQ(line.arguments(), (QStringList{"12", "5", "DOCUMENT"}));
    EXPECT_EQ(line.text(), QStringLiteral("Vellum.exe 12 5 DOCUMENT"));
    EXPECT_EQ(CommandLine(QStringLiteral("Gatewick")).text(), QStringLiteral("Gatewick"));
    EXPECT_TRUE(CommandLine::parse(QStringLiteral("   ")).isEmpty());
}

class ProgramStarterTest : public ::testing::Test
{
protected:
    TempDir bin;
    TempDir work;
    ScopedEnv binDir{"TARVEL_BIN_DIR", bin.path()};

    QString output(const QString &name) const { return work.filePath(name); }
};

TEST_F(ProgramStarterTest, StartsTheProgramFromItsFolderWithItsArgumentsAndTheCallersFolder)
{
    shelltest::writeRecordingScript(bin.filePath(QStringLiteral("vellum")), output(QStringLiteral("vellum.out")));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    QString error;
    const bool started = ProgramStarter::start(QStringLiteral("Vellum.exe 12 5 DOCUMENT"), &error);
    QDir::setCurrent(previous);
    ASSERT_TRUE(started) << error.toStdString();
    const auto lines = shelltest::waitForLines(output(QStringLiteral("vellum.out")));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (QStringList{QFileInfo(work.path()).canonicalFilePath(), "12", "5", "DOCUMENT"}));
}

TEST_F(ProgramStarterTest, ArgumentsReachTheProgramAsTheyAreWithoutAShell)
{
    shelltest::writeRecordingScript(bin.filePath(QStringLiteral("addrex")), output(QStringLiteral("addrex.out")));
    const QString marker = work.filePath(QStringLiteral("touched"));
    const QStringList arguments{QStringLiteral("$(touch %1)").arg(marker), QStringLiteral("a;b c"), QStringLiteral("*")};
    ASSERT_TRUE(ProgramStarter::start(CommandLine(QStringLiteral("Addrex.exe"), arguments)));
    const auto lines = shelltest::waitForLines(output(QStringLiteral("addrex.out")));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->mid(1), arguments);
    EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST_F(ProgramStarterTest, NeverTakesAProgramFromPathOrTheCurrentFolder)
{
    // "sh" is in PATH and a "rotafel" sits in the current folder; neither
    // is in the programs' folder.
    shelltest::writeRecordingScript(work.filePath(QStringLiteral("rotafel")), output(QStringLiteral("rotafel.out")));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    QString error;
    EXPECT_FALSE(ProgramStarter::start(QStringLiteral("Rotafel.exe 3"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(ProgramStarter::start(QStringLiteral("sh -c true")));
    EXPECT_FALSE(ProgramStarter::exists(QStringLiteral("Rotafel.exe")));
    QDir::setCurrent(previous);
}

TEST_F(ProgramStarterTest, ExistsUsesTheSameMapping)
{
    shelltest::writeRecordingScript(bin.filePath(QStringLiteral("tabulon")), output(QStringLiteral("unused")));
    QFile plain(bin.filePath(QStringLiteral("exodon")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_TRUE(ProgramStarter::exists(QStringLiteral("Tabulon.exe")));
    EXPECT_TRUE(ProgramStarter::exists(QStringLiteral("TABULON")));
    EXPECT_FALSE(ProgramStarter::exists(QStringLiteral("Exodon.exe"))) << "not executable";
    EXPECT_FALSE(ProgramStarter::exists(QStringLiteral("Trellis.exe")));
    // Whatever folder a name has in front, only the programs' folder counts.
    EXPECT_TRUE(ProgramStarter::exists(QStringLiteral("/usr/bin/Tabulon.exe")));
    QString error;
    EXPECT_FALSE(ProgramStarter::start(QStringLiteral("Exodon.exe"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ProgramStarterTest, RecorderSeesTheCommandLineAndInterceptsTheStart)
{
    shelltest::writeRecordingScript(bin.filePath(QStringLiteral("vellum")), output(QStringLiteral("vellum.out")));
    LaunchRecorder recorder;
    EXPECT_TRUE(ProgramStarter::start(CommandLine(QStringLiteral("Vellum.exe"), {"12", "5", "DOCUMENT", "DEVELOPER"})));
    EXPECT_TRUE(ProgramStarter::start(QStringLiteral("Gatewick")));
    EXPECT_EQ(recorder.texts(), (QStringList{"Vellum.exe 12 5 DOCUMENT DEVELOPER", "Gatewick"}));
    const std::vector<Launch> launches = recorder.launches();
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].kind, Launch::Kind::Program);
    EXPECT_EQ(launches[0].program, bin.filePath(QStringLiteral("vellum")));
    EXPECT_EQ(launches[1].program, bin.filePath(QStringLiteral("gatewick")));
    QThread::msleep(200);
    EXPECT_FALSE(QFileInfo::exists(output(QStringLiteral("vellum.out"))));
}

TEST_F(ProgramStarterTest, PassThroughRecorderStillStarts)
{
    shelltest::writeRecordingScript(bin.filePath(QStringLiteral("trellis")), output(QStringLiteral("trellis.out")));
    LaunchRecorder recorder(LaunchRecorder::Mode::PassThrough);
    ASSERT_TRUE(ProgramStarter::start(QStringLiteral("Trellis.exe BuildTemplate 4 0")));
    EXPECT_EQ(recorder.texts(), QStringList{"Trellis.exe BuildTemplate 4 0"});
    const auto lines = shelltest::waitForLines(output(QStringLiteral("trellis.out")));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->mid(1), (QStringList{"BuildTemplate", "4", "0"}));
}

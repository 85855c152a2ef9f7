#include "platform/shell/desktopopener.h"
#include "platform/shell/helpfile.h"
#include "platform/shell/launchrecorder.h"
#include "recordingscript.h"
#include "testsupport/core/casename.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace shell;
using testsupport::ScopedEnv;
using testsupport::TempDir;

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// The opener of the test in place of the desktop's, for one test.
class CustomOpener
{
public:
    explicit CustomOpener(const QStringList &command) { DesktopOpener::setCommand(command); }
    ~CustomOpener() { DesktopOpener::setCommand({}); }
};

} // namespace

struct AddressCase
{
    const char *target;
    const char *argument; // nullptr: refused
};

// Test names in CTest carry the printed case: letters and digits only.
void PrintTo(const AddressCase &c, std::ostream *os)
{
    *os << testsupport::caseName(c.target);
}

class OpenerArgumentTest : public ::testing::TestWithParam<AddressCase>
{};

TEST_P(OpenerArgumentTest, AllowsWebAndMailAddressesOnly)
{
    const AddressCase &c = GetParam();
    const std::optional<QString> argument = DesktopOpener::argumentFor(QString::fromUtf8(c.target));
    if (c.argument) {
        ASSERT_TRUE(argument) << c.target;
        EXPECT_EQ(*argument, QString::fromUtf8(c.argument));
    } else {
        EXPECT_FALSE(argument) << c.target << " gave " << argument.value_or(QString()).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, OpenerArgumentTest,
    ::testing::Values(AddressCase{"http://www.example.com/a?b=c", "http://www.example.com/a?b=c"},
                      AddressCase{"HTTPS://Example.com", "https://example.com"},
                      AddressCase{"www.example.com", "http://www.example.com"},
                      AddressCase{"  www.example.com/help  ", "http://www.example.com/help"},
                      AddressCase{"localhost:8080", "http://localhost:8080"},
                      AddressCase{"mailto:support@example.com", "mailto:support@example.com"},
                      AddressCase{"MailTo:Ann Smith <ann@example.com>", "mailto:Ann%20Smith%20%3Cann@example.com%3E"},
                      AddressCase{"mailto:", nullptr}, AddressCase{"", nullptr}, AddressCase{"   ", nullptr},
                      AddressCase{"file:///etc/passwd", nullptr}, AddressCase{"javascript:alert(1)", nullptr},
                      AddressCase{"ftp://example.com", nullptr}, AddressCase{"smb://server/share", nullptr},
                      AddressCase{"http://", nullptr}, AddressCase{"/no/such/file.txt", nullptr},
                      AddressCase{"-rf", nullptr}, AddressCase{"two words", nullptr}));

TEST(DesktopOpenerTest, ExistingLocalFilesArePassedByAbsolutePath)
{
    TempDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.txt"));
    touch(file);
    EXPECT_EQ(DesktopOpener::argumentFor(file), file);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const std::optional<QString> relative = DesktopOpener::argumentFor(QStringLiteral("notes.txt"));
    QDir::setCurrent(previous);
    EXPECT_EQ(relative, QFileInfo(file).absoluteFilePath());
    EXPECT_FALSE(DesktopOpener::argumentFor(dir.path())) << "a folder is not a file";
}

TEST(DesktopOpenerTest, PassesTheTargetAsOneArgumentToTheOpener)
{
    TempDir dir;
    const QString script = dir.filePath(QStringLiteral("opener"));
    shelltest::writeRecordingScript(script, dir.filePath(QStringLiteral("opened")));
    CustomOpener opener({script, QStringLiteral("open")});
    ASSERT_EQ(DesktopOpener::openMailAddress(QStringLiteral("support@example.com")), DesktopOpener::Status::Opened);
    const auto lines = shelltest::waitForLines(dir.filePath(QStringLiteral("opened")));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->mid(1), (QStringList{"open", "mailto:support@example.com"}));
}

TEST(DesktopOpenerTest, RefusedTargetsStartNothing)
{
    LaunchRecorder recorder;
    QString error;
    EXPECT_EQ(DesktopOpener::open(QStringLiteral("file:///etc/passwd"), &error), DesktopOpener::Status::Refused);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(recorder.launches().empty());
}

TEST(DesktopOpenerTest, RecorderSeesTheAddressAsGivenAndAsPassed)
{
    CustomOpener opener({QStringLiteral("/usr/bin/true")});
    LaunchRecorder recorder;
    ASSERT_EQ(DesktopOpener::open(QStringLiteral("www.example.com")), DesktopOpener::Status::Opened);
    const std::vector<Launch> launches = recorder.launches();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].kind, Launch::Kind::Open);
    EXPECT_EQ(launches[0].text, QStringLiteral("www.example.com"));
    EXPECT_EQ(launches[0].arguments, QStringList{"http://www.example.com"});
}

TEST(DesktopOpenerTest, FindsTheDesktopOpenerInAbsolutePathFoldersOnly)
{
    TempDir dir;
    shelltest::writeRecordingScript(dir.filePath(QStringLiteral("xdg-open")), dir.filePath(QStringLiteral("unused")));
    {
        ScopedEnv path("PATH", dir.path());
        EXPECT_EQ(DesktopOpener::command(), QStringList{dir.filePath(QStringLiteral("xdg-open"))});
    }
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    {
        ScopedEnv path("PATH", QStringLiteral(".:relative"));
        EXPECT_TRUE(DesktopOpener::command().isEmpty());
        EXPECT_EQ(DesktopOpener::open(QStringLiteral("www.example.com")), DesktopOpener::Status::NoOpener);
    }
    QDir::setCurrent(previous);
}

TEST(HelpFileTest, ResolvesTheHelpFileWithoutRegardToCase)
{
    TempDir bin;
    touch(bin.filePath(QStringLiteral("help/kvmanual.hlp")));
    EXPECT_EQ(HelpFile::resolve(bin.path(), QStringLiteral("Help\\KVMANUAL.HLP")),
              bin.filePath(QStringLiteral("help/kvmanual.hlp")));
    // The exact spelling wins where both are there.
    touch(bin.filePath(QStringLiteral("Help/KVMANUAL.HLP")));
    EXPECT_EQ(HelpFile::resolve(bin.path(), QStringLiteral("Help\\KVMANUAL.HLP")),
              bin.filePath(QStringLiteral("Help/KVMANUAL.HLP")));
    // Nothing there: the name as spelled, with slashes.
    EXPECT_EQ(HelpFile::resolve(bin.path(), QStringLiteral("Help\\Other.HLP")),
              bin.filePath(QStringLiteral("Help/Other.HLP")));
    EXPECT_EQ(HelpFile::resolve(bin.path(), QStringLiteral("..\\KVMANUAL.HLP")),
              QDir::cleanPath(bin.path() + QStringLiteral("/../KVMANUAL.HLP")));
}

TEST(HelpFileTest, OpensAnExistingFileWithTheViewerAndTellsWhatIsMissing)
{
    TempDir bin;
    const QString help = bin.filePath(QStringLiteral("Help/KVMANUAL.HLP"));
    EXPECT_EQ(HelpFile::open(help), HelpFile::Status::NotFound);
    touch(help);
    {
        CustomOpener opener({QStringLiteral("/usr/bin/true")});
        LaunchRecorder recorder;
        EXPECT_EQ(HelpFile::open(help), HelpFile::Status::Opened);
        ASSERT_EQ(recorder.launches().size(), 1u);
        EXPECT_EQ(recorder.launches()[0].arguments, QStringList{help});
    }
    ScopedEnv path("PATH", QString());
    EXPECT_EQ(HelpFile::open(help), HelpFile::Status::NoViewer);
}

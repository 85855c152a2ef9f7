#include "services/quarry/core/errorlog.h"

#include "platform/automation/error.h"
#include "platform/automation/handlederror.h"
#include "testsupport/core/casename.h"
#include "testsupport/core/filemodes.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/tempdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace quarry {
namespace {

// The log lies in the current folder: each case works in a folder of its own.
class ErrorLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    QByteArray log() const
    {
        QFile f(m_folder.filePath("zyndberror.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void logFailure(const automation::Error &error, const QString &procedure = "Get Connection(Data Source=qelm)")
    {
        const automation::HandledError handling(error);
        ErrorLog::LogError("Quarry->gQELM", procedure);
    }

    testsupport::TempDir m_folder;
    QString m_previous;
};

TEST_F(ErrorLogTest, VersionTextIsMajorMinorRevision)
{
    EXPECT_EQ(ErrorLog::VersionText(), QStringLiteral("%1.%2.%3")
                                           .arg(QUARRY_TEST_VERSION_MAJOR)
                                           .arg(QUARRY_TEST_VERSION_MINOR)
                                           .arg(QUARRY_TEST_VERSION_REVISION));
}

TEST_F(ErrorLogTest, ErrorLocationPutsTheVersionRightAfterTheProcedure)
{
    EXPECT_EQ(ErrorLog::ErrorLocation("Quarry->gQELM", "Get Connection(Data Source=qelm)"),
              "Quarry->gQELM->Get Connection(Data Source=qelm)[Version " + ErrorLog::VersionText() + "]");
}

TEST_F(ErrorLogTest, ABlockIsFiveLinesWithTenCharacterLabels)
{
    logFailure(automation::Error(-2147467259, "Microsoft OLE DB Provider for ODBC Drivers   ",
                                 "[unixODBC][Driver Manager]Data source name not found (IM002)  "));
    const QByteArray expected = "Number :  \t-2147467259\r\n"
                                "Source :  \tMicrosoft OLE DB Provider for ODBC Drivers\r\n"
                                "Module :  \tQuarry->gQELM->Get Connection(Data Source=qelm)[Version "
                                + ErrorLog::VersionText().toUtf8()
                                + "]\r\n"
                                  "Message : \t[unixODBC][Driver Manager]Data source name not found (IM002)\r\n"
                                + QByteArray(59, '=') + "\r\n";
    EXPECT_EQ(log(), expected);
}

TEST_F(ErrorLogTest, TheLogIsAppendedNeverCut)
{
    {
        QFile f(m_folder.filePath("zyndberror.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier line\r\n");
    }
    logFailure(automation::Error(1, "a", "first"));
    logFailure(automation::Error(2, "b", "second"));
    const QList<QByteArray> lines = log().split('\n');
    ASSERT_EQ(lines.size(), 1 + 5 + 5 + 1); // the last split after the final CR LF is empty
    EXPECT_EQ(lines[0], "earlier line\r");
    EXPECT_EQ(lines[1], "Number :  \t1\r");
    EXPECT_EQ(lines[4], "Message : \tfirst\r");
    EXPECT_EQ(lines[6], "Number :  \t2\r");
    EXPECT_EQ(lines[10], QByteArray(59, '=') + '\r');
}

TEST_F(ErrorLogTest, ALogThatCannotBeWrittenFailsTheCaller)
{
    // A folder where the file should be: the open for appending fails.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("zyndberror.txt"));
    EXPECT_THROW(logFailure(automation::Error(1, "a", "b")), automation::Error);
}

// What another user may plant in a shared folder at the log's name: the
// block goes nowhere, the error names the log, and what was there is left.
struct Planted
{
    const char *what;
    void (*plant)(const QString &log, const QString &victim);
};
TARVEL_PRINT_BY_WHAT(Planted)

const Planted planted[] = {
    {"linkToAFileOfTheUser", [](const QString &log, const QString &victim) { ASSERT_TRUE(QFile::link(victim, log)); }},
    {"linkToAMissingFile",
     [](const QString &log, const QString &victim) {
         ASSERT_TRUE(QFile::remove(victim));
         ASSERT_TRUE(QFile::link(victim, log));
     }},
    {"logOfAnotherUser",
     [](const QString &log, const QString &) {
         QFile f(log);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.close();
         ASSERT_EQ(::chown(QFile::encodeName(log).constData(), testsupport::strangerUid, testsupport::strangerUid), 0);
     }},
    {"namedPipe",
     [](const QString &log, const QString &) { ASSERT_EQ(::mkfifo(QFile::encodeName(log).constData(), 0600), 0); }},
};

class ErrorLogPlanted : public ErrorLogTest, public ::testing::WithParamInterface<Planted>
{};

TEST_P(ErrorLogPlanted, IsRefusedAndLeftAsItWas)
{
    const testsupport::TempDir elsewhere;
    const QString victim = elsewhere.filePath("notes.txt");
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's own notes\n");
    }
    const QString logFile = m_folder.filePath("zyndberror.txt");
    GetParam().plant(logFile, victim);
    struct stat before
    {};
    ASSERT_EQ(::lstat(QFile::encodeName(logFile).constData(), &before), 0);

    try {
        logFailure(automation::Error(1, "a", "b"));
        ADD_FAILURE() << "the planted log was written";
    } catch (const automation::Error &e) {
        EXPECT_TRUE(e.description().contains(logFile)) << e.what();
    }
    struct stat after
    {};
    ASSERT_EQ(::lstat(QFile::encodeName(logFile).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    QFile f(victim);
    if (f.open(QIODevice::ReadOnly))
        EXPECT_EQ(f.readAll(), "the user's own notes\n");
    else
        EXPECT_FALSE(QFileInfo::exists(victim)) << "a missing target is not made";
}

INSTANTIATE_TEST_SUITE_P(Cases, ErrorLogPlanted, ::testing::ValuesIn(planted), TARVEL_CASE_NAMES);

TEST_F(ErrorLogTest, ANewLogIsTheUsersAloneWhateverTheUmask)
{
    const testsupport::ScopedUmask umask(0);
    logFailure(automation::Error(1, "a", "b"));
    EXPECT_EQ(testsupport::modeOf(m_folder.filePath("zyndberror.txt")), 0600u);
}

} // namespace
} // namespace quarry

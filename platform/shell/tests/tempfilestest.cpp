#include "platform/shell/tempfiles.h"
#include "platform/shell/error.h"
#include "platform/shell/privatefolder.h"
#include "testsupport/core/filemodes.h"
#include "testsupport/core/missing.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace shell;
using testsupport::ScopedEnv;
using testsupport::TempDir;

using testsupport::modeOf;

namespace {} // namespace

TEST(TempFilesTest, CreatesAnEmptyUniqueFileWithThePrefixAndTmp)
{
    TempDir dir;
    ScopedEnv tmp("TMPDIR", dir.path());
    EXPECT_EQ(TempFiles::folder(), dir.path());
    const QString first = TempFiles::createUnique(QStringLiteral("doc"));
    const QString second = TempFiles::createUnique(QStringLiteral("doc"));
    EXPECT_NE(first, second);
    const QFileInfo info(first);
    EXPECT_EQ(info.absolutePath(), dir.path());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^doc[0-9A-F]{8}\\.TMP$")).match(info.fileName()).hasMatch())
        << info.fileName().toStdString();
    EXPECT_TRUE(info.isFile());
    EXPECT_EQ(info.size(), 0);
    EXPECT_EQ(modeOf(first), mode_t(0600));
}

TEST(TempFilesTest, AFolderWithADotInItsNameStillHoldsTheFile)
{
    TempDir dir;
    const QString dotted = dir.filePath(QStringLiteral("ann.smith"));
    ASSERT_TRUE(QDir().mkdir(dotted));
    ScopedEnv tmp("TMPDIR", dotted);
    const QString file = TempFiles::createUnique(QStringLiteral("ZYN"));
    EXPECT_EQ(QFileInfo(file).absolutePath(), dotted);
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("ZYN")));
}

TEST(TempFilesTest, RefusesPrefixesThatLeaveTheFolderAndReportsAMissingFolder)
{
    TempDir dir;
    ScopedEnv tmp("TMPDIR", dir.path());
    EXPECT_THROW(TempFiles::createUnique(QStringLiteral("../doc")), Error);
    EXPECT_THROW(TempFiles::createUnique(QStringLiteral("a/b")), Error);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
    ScopedEnv gone("TMPDIR", dir.filePath(QStringLiteral("missing")));
    EXPECT_THROW(TempFiles::createUnique(QStringLiteral("doc")), Error);
}

TEST(PrivateFolderTest, UsesTheRuntimeFolderWhenSet)
{
    TempDir runtime;
    ScopedEnv env("XDG_RUNTIME_DIR", runtime.path());
    const QString folder = PrivateFolder::windows();
    EXPECT_EQ(folder, runtime.path() + QStringLiteral("/tarvel/windows"));
    EXPECT_EQ(modeOf(folder), mode_t(0700));
    EXPECT_EQ(modeOf(runtime.path() + QStringLiteral("/tarvel")), mode_t(0700));
}

TEST(PrivateFolderTest, FallsBackToAFolderOfTheUsersOwnInTheTemporaryFolder)
{
    TempDir tmp;
    ScopedEnv runtime("XDG_RUNTIME_DIR", QString());
    ScopedEnv tmpdir("TMPDIR", tmp.path());
    const QString base = tmp.path() + QStringLiteral("/tarvel-%1").arg(::geteuid());
    EXPECT_EQ(PrivateFolder::windows(), base + QStringLiteral("/windows"));
    EXPECT_EQ(modeOf(base), mode_t(0700));
}

TEST(PrivateFolderTest, ClosesAnOpenFolderOfTheUsersOwn)
{
    TempDir tmp;
    const QString folder = tmp.filePath(QStringLiteral("open"));
    ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0777), 0);
    ::chmod(QFile::encodeName(folder).constData(), 0777);
    PrivateFolder::ensure(folder);
    EXPECT_EQ(modeOf(folder), mode_t(0700));
}

TEST(PrivateFolderTest, RefusesALinkAFileAndAStrangersFolder)
{
    TempDir tmp;
    const QString target = tmp.filePath(QStringLiteral("target"));
    ASSERT_TRUE(QDir().mkdir(target));
    const QString link = tmp.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_THROW(PrivateFolder::ensure(link), Error);

    const QString file = tmp.filePath(QStringLiteral("file"));
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_THROW(PrivateFolder::ensure(file), Error);

    if (::geteuid() != 0)
        TARVEL_MISSING("only root can give a folder to another user");
    const QString stranger = tmp.filePath(QStringLiteral("stranger"));
    ASSERT_TRUE(QDir().mkdir(stranger));
    ASSERT_EQ(::chown(QFile::encodeName(stranger).constData(), 65534, 65534), 0);
    EXPECT_THROW(PrivateFolder::ensure(stranger), Error);
}

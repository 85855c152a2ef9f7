#include "desktop/wordhelpers/tempdocfile.h"

#include "platform/shell/error.h"
#include "testsupport/core/filemodes.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>

using wordhelpers::TempDocFile;

using testsupport::modeOf;

namespace {

TEST(TempDocFileTest, ANewPrivateDocInTheTemporaryFolder)
{
    testsupport::TempDir dir;
    testsupport::ScopedEnv tmp("TMPDIR", dir.path());
    const QString first = TempDocFile::TempDocFileName("doc");
    const QString second = TempDocFile::TempDocFileName("doc");
    EXPECT_NE(first, second);
    const QFileInfo info(first);
    EXPECT_EQ(info.absolutePath(), dir.path());
    EXPECT_TRUE(QRegularExpression("^doc[0-9A-F]{8}\\.DOC$").match(info.fileName()).hasMatch()) << first;
    EXPECT_TRUE(info.isFile());
    EXPECT_EQ(info.size(), 0);
    EXPECT_EQ(modeOf(first), mode_t(0600));
    // The system's reservation stays beside it.
    const QString reservation = first.left(first.size() - 3) + "TMP";
    EXPECT_TRUE(QFileInfo(reservation).isFile()) << reservation;
}

TEST(TempDocFileTest, AFolderWithADotInItsPathStillGetsTheName)
{
    testsupport::TempDir dir;
    const QString dotted = dir.filePath("ann.smith");
    ASSERT_TRUE(QDir().mkdir(dotted));
    testsupport::ScopedEnv tmp("TMPDIR", dotted);
    const QString name = TempDocFile::TempDocFileName("ZYN");
    EXPECT_EQ(QFileInfo(name).absolutePath(), dotted);
    EXPECT_TRUE(QFileInfo(name).fileName().startsWith("ZYN"));
    EXPECT_TRUE(name.endsWith(".DOC"));
}

TEST(TempDocFileTest, ExtensionReplacement)
{
    const struct
    {
        QString in, out;
    } cases[] = {
        {"/tmp/doc1A2B3C4D.TMP", "/tmp/doc1A2B3C4D.DOC"},
        {"/home/ann.smith/tmp/doc1.TMP", "/home/ann.smith/tmp/doc1.DOC"},
        {"/home/ann.smith/tmp/doc1", "/home/ann.smith/tmp/doc1"},
        {"noextension", "noextension"},
        {"a.b.c", "a.b.DOC"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TempDocFile::withDocExtension(c.in), c.out);
}

TEST(TempDocFileTest, AFolderWhereNothingCanBeMadeRaisesAnError)
{
    testsupport::TempDir dir;
    testsupport::ScopedEnv tmp("TMPDIR", dir.filePath("missing"));
    EXPECT_THROW(TempDocFile::TempDocFileName("doc"), shell::Error);
    EXPECT_THROW(TempDocFile::TempDocFileName("a/b"), shell::Error);
}

} // namespace

// Replays the seed corpus and every shared RTF fixture through the fuzz
// entry point, so CI checks the same properties the fuzzer does.

#include "testsupport/core/fixtures.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

QStringList filesUnder(const QString &dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

void replay(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
    const QByteArray bytes = f.readAll();
    SCOPED_TRACE(qPrintable(path));
    std::fprintf(stderr, "replaying %s\n", qPrintable(path));
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
}

} // namespace

TEST(RtfFuzzReplay, SeedCorpus)
{
    const QStringList files = filesUnder(QStringLiteral(TARVEL_RTF_CORPUS));
    ASSERT_FALSE(files.isEmpty());
    for (const QString &path : files)
        replay(path);
}

TEST(RtfFuzzReplay, SharedFixtures)
{
    TARVEL_REQUIRE_FIXTURES(dir, QStringLiteral("rtf"));
    const QStringList files = filesUnder(dir);
    int rtf = 0;
    for (const QString &path : files) {
        if (!path.endsWith(QLatin1String(".rtf")))
            continue;
        replay(path);
        ++rtf;
    }
    EXPECT_GT(rtf, 0);
}

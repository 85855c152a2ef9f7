// Replays the seed corpus through the fuzz entry point, so CI checks the
// same properties the fuzzer does.

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// libgsf is built without frame pointers: only full stacks show its frames,
// which the leak suppressions for libgsf match (cmake/lsan.supp).
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

TEST(CompoundFileFuzzReplay, SeedCorpus)
{
    QStringList files;
    QDirIterator it(QStringLiteral(TARVEL_COMPOUNDFILE_CORPUS), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    ASSERT_GE(files.size(), 4);
    for (const QString &path : std::as_const(files)) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
        const QByteArray bytes = f.readAll();
        SCOPED_TRACE(qPrintable(path));
        std::fprintf(stderr, "replaying %s\n", qPrintable(path));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    }
}

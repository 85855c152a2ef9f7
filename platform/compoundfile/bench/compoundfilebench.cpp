// The compound files against libgsf alone: a file of one storage with 1,000
// small streams and a stream of 10 MB, written (the root committed and
// released) and then read back whole.

#include "platform/compoundfile/compoundfile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

namespace {

using namespace compoundfile;

constexpr int SmallStreams = 1000;
constexpr qsizetype LargeSize = 10 * 1024 * 1024;

const QByteArray &large()
{
    static const QByteArray bytes = [] {
        QByteArray b(LargeSize, '\0');
        for (qsizetype i = 0; i < b.size(); ++i)
            b[i] = char(i * 31 % 251);
        return b;
    }();
    return bytes;
}

QByteArray small(int i)
{
    return QByteArray("Field value number ") + QByteArray::number(i) + "\r\n";
}

void writeOurs(const QString &path)
{
    Storage root;
    createFile(path, 0x1012, &root);
    Storage many;
    root.createStorage(QStringLiteral("Fields"), 0x1012, &many);
    qint64 done = 0;
    for (int i = 0; i < SmallStreams; ++i) {
        Stream s;
        many.createStream(QStringLiteral("Field_%1").arg(i), 0x1012, &s);
        const QByteArray b = small(i);
        s.write(b.constData(), b.size(), &done);
    }
    Stream big;
    root.createStream(QStringLiteral("Content"), 0x1012, &big);
    big.write(large().constData(), large().size(), &done);
    root.commit();
}

qint64 readStorage(Storage &storage)
{
    QList<Element> elements;
    storage.elements(&elements);
    qint64 total = 0;
    for (const Element &e : std::as_const(elements)) {
        if (e.type == STGTY_STORAGE) {
            Storage inner;
            storage.openStorage(e.name, STGM_READ | STGM_SHARE_EXCLUSIVE, &inner);
            total += readStorage(inner);
            continue;
        }
        Stream s;
        storage.openStream(e.name, STGM_READ | STGM_SHARE_EXCLUSIVE, &s);
        qint64 size = 0;
        s.size(&size);
        QByteArray bytes(qsizetype(size), Qt::Uninitialized);
        qint64 done = 0;
        s.read(bytes.data(), size, &done);
        total += done;
    }
    return total;
}

qint64 readOurs(const QString &path)
{
    Storage root;
    openFile(path, 0x12, &root);
    return readStorage(root);
}

void writeGsf(const QString &path)
{
    GsfOutput *sink = gsf_output_stdio_new(QFile::encodeName(path).constData(), nullptr);
    GsfOutfile *ole = gsf_outfile_msole_new(sink);
    g_object_unref(sink);
    GsfOutput *many = gsf_outfile_new_child(ole, "Fields", TRUE);
    for (int i = 0; i < SmallStreams; ++i) {
        GsfOutput *s = gsf_outfile_new_child(GSF_OUTFILE(many), QByteArray("Field_" + QByteArray::number(i)), FALSE);
        const QByteArray b = small(i);
        gsf_output_write(s, size_t(b.size()), reinterpret_cast<const guint8 *>(b.constData()));
        gsf_output_close(s);
        g_object_unref(s);
    }
    gsf_output_close(many);
    g_object_unref(many);
    GsfOutput *big = gsf_outfile_new_child(ole, "Content", FALSE);
    gsf_output_write(big, size_t(large().size()), reinterpret_cast<const guint8 *>(large().constData()));
    gsf_output_close(big);
    g_object_unref(big);
    gsf_output_close(GSF_OUTPUT(ole));
    g_object_unref(ole);
}

qint64 readGsfChildren(GsfInfile *infile)
{
    qint64 total = 0;
    for (int i = 0; i < gsf_infile_num_children(infile); ++i) {
        GsfInput *child = gsf_infile_child_by_index(infile, i);
        if (gsf_infile_num_children(GSF_INFILE(child)) >= 0) {
            total += readGsfChildren(GSF_INFILE(child));
        } else {
            const gsf_off_t size = gsf_input_size(child);
            QByteArray bytes(qsizetype(size), Qt::Uninitialized);
            gsf_input_read(child, size_t(size), reinterpret_cast<guint8 *>(bytes.data()));
            total += size;
        }
        g_object_unref(child);
    }
    return total;
}

qint64 readGsf(const QString &path)
{
    GsfInput *input = gsf_input_stdio_new(QFile::encodeName(path).constData(), nullptr);
    GsfInfile *ole = gsf_infile_msole_new(input, nullptr);
    g_object_unref(input);
    const qint64 total = readGsfChildren(ole);
    g_object_unref(ole);
    return total;
}

void BM_CompoundFile_WriteAndRead(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.cfb"));
    for (auto _ : state) {
        writeOurs(path);
        benchmark::DoNotOptimize(readOurs(path));
    }
}
BENCHMARK(BM_CompoundFile_WriteAndRead)->Unit(benchmark::kMillisecond);

void BM_Gsf_WriteAndRead(benchmark::State &state)
{
    gsf_init();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.cfb"));
    for (auto _ : state) {
        writeGsf(path);
        benchmark::DoNotOptimize(readGsf(path));
    }
}
BENCHMARK(BM_Gsf_WriteAndRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

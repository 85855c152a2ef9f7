// Benchmark of the RTF reader and writer on a 200-page document with
// formatted text, 50 tables and 200 form fields, and on the same document as
// LibreOffice writes it (large-libreoffice.rtf beside this file: styles, many
// control words we keep without interpreting). The same run times
// LibreOffice converting the same file (headless, private profile) and
// reading the file's bytes alone, and prints the ratios of the medians at
// the end (run with --benchmark_repetitions=N for steadier ratios).
//
//   rtf_benchmark --save-document=large.rtf   writes the document and stops
//   (to make large-libreoffice.rtf again: soffice --headless --convert-to rtf)

#include "platform/word/bench/benchdocuments.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/rtf/rtfwriter.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace {

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString documentPath()
{
    return workDir().filePath(QStringLiteral("large.rtf"));
}

// About 200 pages: 1000 paragraphs of some 550 characters in runs of plain,
// bold and italic text, a 4 x 3 table after every 20th paragraph and a text
// form field in every 5th.
QByteArray makeDocument()
{
    word::Document doc;
    word::Selection sel(doc);
    int field = 0;
    for (int p = 0; p < 1000; ++p) {
        benchdocuments::typeRuns(sel);
        if (p % 5 == 4) {
            word::FormField ff;
            ff.name = QStringLiteral("b%1").arg(field++, 12, 10, QLatin1Char('0'));
            ff.helpText = ff.name;
            ff.defaultText = QStringLiteral("Value");
            sel.insertFormField(ff, QStringLiteral("Value %1").arg(field));
        }
        sel.insertParagraph();
        if (p % 20 == 19) {
            sel.insertTable(4, 3, 9000);
            for (int c = 0; c < 12; ++c) {
                sel.insertText(QStringLiteral("Cell %1").arg(c));
                sel.moveCells(1);
            }
            sel.moveToStoryEnd();
        }
    }
    return word::RtfWriter::write(doc);
}

const QByteArray &documentBytes()
{
    static const QByteArray bytes = [] {
        const QByteArray b = makeDocument();
        QFile f(documentPath());
        if (f.open(QIODevice::WriteOnly))
            f.write(b);
        return b;
    }();
    return bytes;
}

void BM_ReadBytes(benchmark::State &state)
{
    documentBytes();
    for (auto _ : state) {
        QFile f(documentPath());
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
    state.SetBytesProcessed(state.iterations() * documentBytes().size());
}

// Reading and writing a file's bytes: the benchmark document's, or
// LibreOffice's RTF of it.
void timeRead(benchmark::State &state, const QByteArray &bytes)
{
    if (bytes.isEmpty()) {
        state.SkipWithError("large-libreoffice.rtf is missing");
        return;
    }
    for (auto _ : state) {
        word::RtfReader reader;
        auto doc = reader.read(bytes);
        benchmark::DoNotOptimize(doc.get());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void timeWrite(benchmark::State &state, const QByteArray &bytes)
{
    if (bytes.isEmpty()) {
        state.SkipWithError("large-libreoffice.rtf is missing");
        return;
    }
    word::RtfReader reader;
    auto doc = reader.read(bytes);
    word::RtfWriter::Options options;
    options.regenerate = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(word::RtfWriter::write(*doc, options));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_Read(benchmark::State &state)
{
    timeRead(state, documentBytes());
}
void BM_Write(benchmark::State &state)
{
    timeWrite(state, documentBytes());
}

void BM_ReadAndWrite(benchmark::State &state)
{
    const QByteArray &bytes = documentBytes();
    word::RtfWriter::Options options;
    options.regenerate = true;
    for (auto _ : state) {
        QFile f(documentPath());
        f.open(QIODevice::ReadOnly);
        word::RtfReader reader;
        auto doc = reader.read(f.readAll());
        benchmark::DoNotOptimize(word::RtfWriter::write(*doc, options));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

const QByteArray &officeBytes()
{
    static const QByteArray bytes = [] {
        QFile f(QStringLiteral(TARVEL_BENCH_DIR "/large-libreoffice.rtf"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    return bytes;
}

void BM_ReadLibreOffice(benchmark::State &state)
{
    timeRead(state, officeBytes());
}
void BM_WriteLibreOffice(benchmark::State &state)
{
    timeWrite(state, officeBytes());
}

bool runSoffice(const QString &outDir)
{
    static const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QProcess p;
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + workDir().filePath(QStringLiteral("profile")),
                      QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                      QStringLiteral("rtf"), QStringLiteral("--outdir"), outDir, documentPath()});
    return p.waitForFinished(300000) && p.exitCode() == 0;
}

void BM_LibreOfficeConvert(benchmark::State &state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) {
        state.SkipWithError("soffice is not installed");
        return;
    }
    documentBytes();
    runSoffice(workDir().filePath(QStringLiteral("warm"))); // profile made outside the timing
    for (auto _ : state) {
        if (!runSoffice(workDir().filePath(QStringLiteral("out")))) {
            state.SkipWithError("soffice failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * documentBytes().size());
}

BENCHMARK(BM_ReadBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLibreOffice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLibreOffice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibreOfficeConvert)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Keeps the real time of every repetition of each benchmark, so that the
// ratios compare medians rather than whichever repetition ran last.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            if (r.error_occurred)
                continue;
            if (r.run_type == Run::RT_Iteration) {
                times[r.benchmark_name()].push_back(r.GetAdjustedRealTime());
            } else if (r.aggregate_name == "median") {
                // Only the aggregates come with --benchmark_report_aggregates_only.
                std::string name = r.benchmark_name();
                name.resize(name.size() - std::min(name.size(), std::string("_median").size()));
                medians[name] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double median(const std::string &name) const
    {
        const auto it = times.find(name);
        if (it == times.end() || it->second.empty()) {
            const auto m = medians.find(name);
            return m == medians.end() ? 0.0 : m->second;
        }
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        const size_t m = v.size() / 2;
        return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
    }
    std::map<std::string, std::vector<double>> times;
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--save-document=", 16) == 0) {
            QFile f(QString::fromLocal8Bit(argv[i] + 16));
            return f.open(QIODevice::WriteOnly) && f.write(makeDocument()) > 0 ? 0 : 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    std::fprintf(stderr, "document: %lld bytes\n", static_cast<long long>(documentBytes().size()));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto t = [&](const char *name) { return reporter.median(name); };
    const double bytes = t("BM_ReadBytes");
    const double ours = t("BM_ReadAndWrite");
    const double office = t("BM_LibreOfficeConvert/iterations:3/real_time");
    if (bytes > 0 && ours > 0)
        std::printf("read and write / read bytes alone: %.1f\n", ours / bytes);
    if (ours > 0 && office > 0)
        std::printf("LibreOffice conversion / our read and write: %.1f\n", office / ours);
    benchmark::Shutdown();
    return 0;
}

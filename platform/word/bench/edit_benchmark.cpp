// Benchmark of editing: one character typed, and one deleted, in the middle
// of documents of 20, 200 and 2,000 pages (an edit should cost what its paragraph costs,
// whatever the document's size), and documents of 1,000 and 4,000
// paragraphs built by typing through Selection, as the programs build them.

#include "platform/word/bench/benchdocuments.h"
#include "platform/word/rtf/rtfreader.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TypeCharacter(benchmark::State &state)
{
    word::RtfReader reader;
    auto doc = reader.read(benchdocuments::pages(int(state.range(0))));
    word::Selection sel(*doc);
    sel.setPosition(benchdocuments::middleOfText(*doc));
    const QString x = QStringLiteral("x");
    for (auto _ : state)
        sel.insertText(x);
    state.counters["code units"] = doc->length();
}

void BM_DeleteCharacter(benchmark::State &state)
{
    word::RtfReader reader;
    auto doc = reader.read(benchdocuments::pages(int(state.range(0))));
    word::Selection sel(*doc);
    sel.setPosition(benchdocuments::middleOfText(*doc));
    const QString x = QStringLiteral("x");
    // Each deletion takes back a character typed just before, as a user
    // correcting a typo does; the pair is measured against typing alone.
    for (auto _ : state) {
        sel.insertText(x);
        sel.deleteCharacter(false);
    }
    state.counters["code units"] = doc->length();
}

void BM_TypeParagraphs(benchmark::State &state)
{
    for (auto _ : state) {
        word::Document doc;
        benchdocuments::typeParagraphs(doc, int(state.range(0)));
        benchmark::DoNotOptimize(doc.length());
    }
}

BENCHMARK(BM_TypeCharacter)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteCharacter)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeParagraphs)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

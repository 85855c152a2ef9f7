// Highlighting 100 linked terms over a 50-page document against the engine's
// own find-and-mark of the same terms in the same file, and opening a cross
// reference into a 200-page template against the transfer library's write,
// the engine's read and first layout:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target vellum_glossary_bench
//   QT_QPA_PLATFORM=offscreen taskset -c 4 build/bench/bin/vellum_glossary_bench
//       --benchmark_filter='Highlight|Reload|EngineFindAndMark100' --benchmark_repetitions=5
// On a busy machine, count instructions instead: the highlighting with the
// paint after it, against the engine's pass, each divided by its calls
// (one command line each):
//   QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no
//       --toggle-collect='vellum::GlossaryCommands::highlight*'
//       --toggle-collect='QCoreApplication::processEvents*' build/bench/bin/vellum_glossary_bench
//       --benchmark_filter=BM_ViewerHighlight100Terms --benchmark_min_time=6
//   the same with --toggle-collect='*findAndMark*' and --benchmark_filter=BM_EngineFindAndMark100Terms
#include "desktop/vellum/bench/benchworld.h"
#include "desktop/vellum/glossarycommands.h"
#include "desktop/vellum/tfrmjump.h"
#include "desktop/vellum/tfrmmain.h"
#include "platform/ado/recordset.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/object.h"
#include "platform/automation/serverlibrary.h"
#include "platform/word/bench/benchdocuments.h"
#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/rtf/rtfwriter.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "services/quarry/core/identifiers.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"
#include "testsupport/database/schemadatasource.h"
#include "testsupport/registry/tempregistry.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using automation::Object;

constexpr int TermCount = 100;

QString term(int i)
{
    return QStringLiteral("keyterm%1").arg(i, 3, 10, QLatin1Char('0'));
}

// Fifty pages of five paragraphs of some 550 characters, the terms spread
// over them.
QByteArray termsDocument()
{
    word::Document doc;
    word::Selection sel(doc);
    const QString words = QStringLiteral("The appraisal covers the period under review and records the objectives ");
    for (int p = 0; p < 250; ++p) {
        for (int run = 0; run < 7; ++run)
            sel.insertText(run == 3 ? term((p * 7 + run) % TermCount) + u' ' : words);
        sel.insertParagraph();
    }
    return word::RtfWriter::write(doc);
}

// A 200-page template with a bookmark in its middle.
QByteArray bookmarkedTemplate()
{
    word::RtfReader reader;
    const auto doc = reader.read(benchdocuments::pages(200));
    const int middle = benchdocuments::middleOfText(*doc);
    doc->addBookmark(QStringLiteral("Middle"), middle, middle + 5);
    return word::RtfWriter::write(*doc);
}

struct World : vellumbench::ViewerWorld
{
    testsupport::TempDir current;

    World()
    {
        const ado::ConnectionPtr c = connection();
        c->Execute(QStringLiteral("UPDATE Document SET Content = ? WHERE Id = 4"), {termsDocument()});
        c->Execute(QStringLiteral("DELETE FROM DocGlossary WHERE Document = 4"));
        for (int i = 0; i < TermCount; ++i) {
            c->Execute(QStringLiteral("INSERT INTO Glossary (Id, Title, Content) VALUES (?, ?, '')"),
                       {1000 + i, term(i)});
            c->Execute(QStringLiteral("INSERT INTO DocGlossary (Id, Document) VALUES (?, 4)"), {1000 + i});
        }
        c->Execute(QStringLiteral("INSERT INTO Document (Id, Title, Type, Status, Version, Author, LastUpdatedBy, "
                                  "Parent, Content) VALUES (20, 'Bench template', 1, 1, 1, 3, 3, 2, ?)"),
                   {bookmarkedTemplate()});
        QDir::setCurrent(current.path());
    }
};

World &world()
{
    static World w;
    return w;
}

void BM_ViewerHighlight100Terms(benchmark::State &state)
{
    world();
    vellum::TfrmMain w({QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("DOCUMENT")});
    w.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w.glossaryCommands()->highlight(4);
        QCoreApplication::processEvents();
    }
    if (world().boxes.count() > 0)
        state.SkipWithError(world().boxes.texts().join(u'|').toLocal8Bit().constData());
}
BENCHMARK(BM_ViewerHighlight100Terms)->Unit(benchmark::kMillisecond);

// Of that, the view's reload from the file alone.
void BM_ViewerReload(benchmark::State &state)
{
    world();
    vellum::TfrmMain w({QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("DOCUMENT")});
    w.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w.reload();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ViewerReload)->Unit(benchmark::kMillisecond);

// The engine's own pass over the file: read, mark the first match of each
// term after the cursor, write.
void findAndMark(const QString &file)
{
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    word::RtfReader reader;
    const auto doc = reader.read(in.readAll());
    in.close();
    word::Selection sel(*doc);
    const int yellow = doc->ensureColor(QColor(Qt::yellow));
    for (int i = 0; i < TermCount; ++i) {
        if (sel.find(term(i)))
            sel.applyCharFormat([&](word::CharFormat &f) { f.highlight = yellow; });
    }
    word::RtfWriter::writeFile(*doc, file);
}

// The engine alone on the same file.
void BM_EngineFindAndMark100Terms(benchmark::State &state)
{
    world();
    const QString file = world().tmp.filePath(QStringLiteral("engine.DOC"));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(termsDocument());
    out.close();
    for (auto _ : state) {
        findAndMark(file);
    }
}
BENCHMARK(BM_EngineFindAndMark100Terms)->Unit(benchmark::kMillisecond);

// The same, then the marked file shown in a view (read and first layout),
// as the viewer's pass ends.
void BM_EngineFindAndMarkAndShow100Terms(benchmark::State &state)
{
    world();
    const QString file = world().tmp.filePath(QStringLiteral("shown.DOC"));
    word::RtfWriter::writeFile(*word::RtfReader().read(termsDocument()), file);
    word::DocumentContainer container;
    container.resize(768, 429);
    container.show();
    for (auto _ : state) {
        findAndMark(file);
        container.destroyObject();
        container.createObjectFromFile(file);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_EngineFindAndMarkAndShow100Terms)->Unit(benchmark::kMillisecond);

void BM_OpenReference200Pages(benchmark::State &state)
{
    world();
    const Object aids = Object::create(QStringLiteral("Auxlink.QELMAids"));
    vellum::TfrmJump jump(aids);
    jump.resize(768, 429);
    jump.setReference(20, QStringLiteral("Middle"));
    for (auto _ : state) {
        jump.show();
        QCoreApplication::processEvents();
        jump.hide();
    }
}
BENCHMARK(BM_OpenReference200Pages)->Unit(benchmark::kMillisecond);

void BM_DirectOpen200Pages(benchmark::State &state)
{
    world();
    const Object tmpl = Object::create(quarry::clsid::clsTemplate);
    tmpl.call("CreateStandAlone", {qint32(20)});
    const Object aids = Object::create(QStringLiteral("Auxlink.QELMAids"));
    word::DocumentContainer container;
    container.resize(768, 429);
    container.show();
    const QString file = world().tmp.filePath(QStringLiteral("direct.DOC"));
    for (auto _ : state) {
        aids.call("DocFromVariant", {tmpl.get("Content"), file});
        container.destroyObject();
        container.createObjectFromFile(file);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_DirectOpen200Pages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

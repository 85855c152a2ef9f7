// The appraisal editor's preview of 10 competencies of 5 questions (the
// document built and shown) against the same WordBasic calls made alone
// on the word server and the same file shown; and NewAppraisal from its
// start to the window shown against AddAppraisal alone, on the sample data:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target trellis_appraisal_bench
//   QT_QPA_PLATFORM=offscreen build/bench/bin/trellis_appraisal_bench
#include "database/datasource/sampledata.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "desktop/trellis/appraisaldocument.h"
#include "desktop/trellis/programstart.h"
#include "desktop/wordhelpers/wordinstallation.h"
#include "platform/ado/recordset.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/object.h"
#include "platform/automation/serverlibrary.h"
#include "platform/registry/registry.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "services/quarry/core/identifiers.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"
#include "testsupport/database/schemadatasource.h"
#include "testsupport/registry/tempregistry.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using automation::Object;
using trellis::AppraisalDocument;
using wordhelpers::WordInstallation;

// The registry, data source with the sample data, and temporary folder every
// benchmark shares.
struct World
{
    testsupport::TempRegistry registry;
    testsupport::TempDir tmp;
    testsupport::ScopedEnv tmpdir{"TMPDIR", tmp.path()};
    std::unique_ptr<testsupport::SchemaDataSource> source;
    frametest::ScriptedMessageBox boxes;

    World()
    {
        for (const char *library : {"libquarry.so", "libhearth.so", "libtessel.so", "libauxlink.so", "libwordserver.so"})
            automation::registerServerLibrary(automation::LibraryLoader::programsFolder() + u'/'
                                              + QString::fromLatin1(library));
        const auto r = registry.registry();
        const QString classes = QStringLiteral("SOFTWARE\\Classes\\");
        r.writeValue(registry::Hive::LocalMachine, classes + QStringLiteral(".doc"), QString(),
                     QStringLiteral("Word.Document.8"));
        r.writeValue(registry::Hive::LocalMachine,
                     classes + QStringLiteral("Word.Document.8\\protocol\\StdFileEditing\\Server"), QString(),
                     automation::LibraryLoader::programsFolder() + QStringLiteral("/libwordserver.so"));
        frame::WriteRegistryValue(QStringLiteral("Company"), QStringLiteral("Sample Trading Ltd"));
        source = std::make_unique<testsupport::SchemaDataSource>();
        source->insertSampleData();
    }
};

World &world()
{
    static World w;
    return w;
}

// Ten competencies of five rated questions, each with five level texts.
std::unique_ptr<trellis::TAppraisal> tenByFive()
{
    auto model = std::make_unique<trellis::TAppraisal>(QStringLiteral("Staff Appraisal"), 10);
    for (int i = 1; i <= 10; ++i) {
        trellis::TCompetencyItem &c = *model->item(i);
        c.title = QStringLiteral("Competency %1").arg(i);
        c.weighting = 10;
        c.questionCount = 5;
        for (int q = 0; q < 5; ++q) {
            c.questions[std::size_t(q)].title = QStringLiteral("Question %1 of %2").arg(q + 1).arg(i);
            for (int k = 0; k < 5; ++k)
                c.questions[std::size_t(q)].levels[std::size_t(k)] =
                    QStringLiteral("#n meets level %1 of question %2, as #h says of #g work").arg(k + 1).arg(q + 1);
            c.questions[std::size_t(q)].setRating((i + q) % 6);
        }
    }
    return model;
}

trellis::AppraisalDocumentInputs inputs()
{
    trellis::AppraisalDocumentInputs in;
    in.organisation = QStringLiteral("Sample Trading Ltd");
    in.fullName = QStringLiteral("John Smith");
    in.jobTitle = QStringLiteral("Analyst");
    in.department = QStringLiteral("Sales Department");
    in.appraiser = QStringLiteral("Mary Jones");
    in.periodFrom = QStringLiteral("01/01/2026");
    in.periodTo = QStringLiteral("31/12/2026");
    in.file = world().tmp.filePath(QStringLiteral("AppraisalBENCH.DOC"));
    in.pronouns = {QStringLiteral("John"), trellis::PronounInputs::Male};
    return in;
}

void show(word::DocumentContainer &container, const QString &file)
{
    container.destroyObject();
    container.createObjectFromFile(file);
    QCoreApplication::processEvents();
}

// The preview of the employee window: the document built, then shown.
void BM_PreviewBuilt(benchmark::State &state)
{
    world();
    const QString version = state.range(0) == 95 ? WordInstallation::Word95 : WordInstallation::Word97;
    auto model = tenByFive();
    const trellis::AppraisalDocumentInputs in = inputs();
    word::DocumentContainer container;
    container.resize(760, 480);
    container.show();
    for (auto _ : state) {
        AppraisalDocument::CreatePreviewDocument(*model, in, version, nullptr);
        show(container, in.file);
    }
}
BENCHMARK(BM_PreviewBuilt)->Arg(95)->Arg(97)->Unit(benchmark::kMillisecond);

// The same WordBasic calls, recorded once from the builder, made alone on a
// new word server, and the same file shown.
void BM_PreviewCallsAlone(benchmark::State &state)
{
    world();
    auto model = tenByFive();
    const trellis::AppraisalDocumentInputs in = inputs();
    AppraisalDocument::CallRecord calls;
    AppraisalDocument::setCallRecord(&calls);
    AppraisalDocument::CreatePreviewDocument(*model, in, WordInstallation::Word95, nullptr);
    AppraisalDocument::setCallRecord(nullptr);
    word::DocumentContainer container;
    container.resize(760, 480);
    container.show();
    for (auto _ : state) {
        const Object wb = Object::create(QStringLiteral("Word.Basic"));
        for (const auto &[name, args] : calls)
            wb->call(name, std::span<const automation::Argument>(args));
        show(container, in.file);
    }
    state.counters["calls"] = double(calls.size());
}
BENCHMARK(BM_PreviewCallsAlone)->Unit(benchmark::kMillisecond);

// NewAppraisal from the start to the window shown, its first showing done.
void BM_NewAppraisalShown(benchmark::State &state)
{
    world();
    for (auto _ : state) {
        wordhelpers::WordInstallation::reset();
        trellis::ProgramStart start;
        start.start({QStringLiteral("NewAppraisal"), QStringLiteral("3"), QStringLiteral("4")});
        start.mainWindow()->show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_NewAppraisalShown)->Unit(benchmark::kMillisecond);

// Its parts: the lists of the verb loaded, and the window made with its
// controls (not yet shown).
void BM_NewAppraisalLists(benchmark::State &state)
{
    world();
    const trellis::CommandLine line = trellis::CommandLine::parse(
        {QStringLiteral("NewAppraisal"), QStringLiteral("3"), QStringLiteral("4")});
    for (auto _ : state) {
        trellis::ProgramLists lists;
        lists.LoadTemplateLists(line);
    }
}
BENCHMARK(BM_NewAppraisalLists)->Unit(benchmark::kMillisecond);

void BM_EmployeeWindowMade(benchmark::State &state)
{
    world();
    const trellis::CommandLine line = trellis::CommandLine::parse({QStringLiteral("EditEmployee"), QStringLiteral("3")});
    for (auto _ : state) {
        trellis::TMainForm form(line, nullptr, WordInstallation::Word97);
        benchmark::DoNotOptimize(&form);
    }
}
BENCHMARK(BM_EmployeeWindowMade)->Unit(benchmark::kMillisecond);

// AddAppraisal alone: the template's copy for the employee, its lines with it.
void BM_AddAppraisal(benchmark::State &state)
{
    world();
    const Object list = Object::create(quarry::clsid::clsAppraisalList);
    list.call("Create");
    list.let("ListType", qint32(1));
    list.let("LoadAll", true);
    list.call("Load");
    const Object staff(list.call("ItemWithId", {qint32(4)}));
    for (auto _ : state) {
        const Object made(staff.call("AddAppraisal", {staff.get("Title"), qint32(3), qint32(1)}));
        made.let("Status", qint32(0));
    }
    list.call("Destroy");
}
BENCHMARK(BM_AddAppraisal)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    world();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

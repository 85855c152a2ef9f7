// The template builder's RefreshGroupLists over pools of 500 groups: 50
// templates of 10 groups, each group with two questions. The window shows
// template 1 (its 10 groups attached, the other 490 offered). Timed:
//   - the pools' loads alone (ReloadGroupPools: the section and question
//     pools destroyed and read again), as the window does after Remove;
//   - the same loads followed by RefreshGroupLists, so that every offered
//     group reads its text and its template's title afresh;
//   - RefreshGroupLists alone on pools already shown once.
//
// Build and run (Release, no sanitizers):
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target trellis_bench
//   build/bench/bin/trellis_bench
// On a busy machine the times swing; the instructions of one reload and one
// refresh inside the loop (the callers' lines of the two functions) do not:
//   valgrind --tool=callgrind --callgrind-out-file=cg.out build/bench/bin/trellis_bench
//       --benchmark_filter=PoolLoadsAndRefresh --benchmark_min_time=1.5   (one line)
//   callgrind_annotate --inclusive=yes --tree=caller cg.out | grep -B3 -E '\* .*(ReloadGroupPools|RefreshGroupLists)\(\)'
#include "desktop/trellis/commandline.h"
#include "desktop/trellis/programlists.h"
#include "desktop/trellis/ttemplateform.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/serverlibrary.h"
#include "services/quarry/bench/benchdatasource.h"

#include <QApplication>
#include <QDate>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kTemplates = 50;
constexpr int kGroups = 10;
constexpr int kQuestions = 2;

struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        automation::registerServerLibrary(automation::LibraryLoader::programsFolder() + QStringLiteral("/libquarry.so"));
        connection->Execute(QStringLiteral("Insert Into Party (Id, Type, Name, Status) Values (42, 3, 'Ada', 1)"));
        connection->BeginTrans();
        qint32 text = 0;
        qint32 line = 0;
        const auto addText = [&](qint32 kind, const QString &content) {
            connection->Execute(QStringLiteral(
                                    "Insert Into AppraisalSource (Id, Type, ReadOnly, Content) Values (?, ?, 0, ?)"),
                                {++text, kind, content});
            return text;
        };
        for (qint32 t = 1; t <= kTemplates; ++t) {
            connection->Execute(QStringLiteral("Insert Into Appraisal (Id, Title, Type, ReadOnly, Parent, PartyId, "
                                               "Author, Version, Status, AppraisalFrom, AppraisalTo, LastUpdatedBy) "
                                               "Values (?, ?, 1, 0, 1, -1, 42, 1, 0, ?, ?, 42)"),
                                {t, QStringLiteral("Template %1").arg(t), QDate(2026, 1, 1), QDate(2026, 12, 31)});
            const auto addLine = [&](qint32 source, qint32 parent, qint32 ordering) {
                connection->Execute(QStringLiteral("Insert Into AppraisalDetail (Id, Appraisal, Source, Parent, "
                                                   "Ordering, Weighting, Score) Values (?, ?, ?, ?, ?, 10, 0)"),
                                    {++line, t, source, parent, ordering});
                return line;
            };
            for (int g = 1; g <= kGroups; ++g) {
                const qint32 group = addLine(addText(1, QStringLiteral("Competency group %1 of %2").arg(g).arg(t)), 0,
                                             g);
                for (int q = 1; q <= kQuestions; ++q)
                    addLine(addText(2, QStringLiteral("Question %1 of group %2 of %3").arg(q).arg(g).arg(t)), group, q);
            }
        }
        connection->CommitTrans();
        commandLine = trellis::CommandLine::parse(
            {QStringLiteral("BuildTemplate"), QStringLiteral("1"), QStringLiteral("0")});
        lists.LoadTemplateLists(commandLine);
        window = std::make_unique<trellis::TTemplateForm>(commandLine, lists);
    }
    bool shownWhole() const
    {
        return window->attachedGroups()->topLevelItemCount() == kGroups
               && window->availableGroups()->topLevelItemCount() == (kTemplates - 1) * kGroups;
    }

    trellis::CommandLine commandLine;
    trellis::ProgramLists lists;
    std::unique_ptr<trellis::TTemplateForm> window;
};

// Made on first use, gone before the application object.
std::unique_ptr<Data> made;

Data &data()
{
    if (!made)
        made = std::make_unique<Data>();
    return *made;
}

void BM_PoolLoads(benchmark::State &state)
{
    Data &d = data();
    for (auto _ : state)
        d.lists.ReloadGroupPools();
    if (d.lists.sectionPool.get("Count").toInt32() != kTemplates * kGroups)
        state.SkipWithError("the section pool does not hold every group");
}
BENCHMARK(BM_PoolLoads)->Unit(benchmark::kMillisecond);

void BM_PoolLoadsAndRefreshGroupLists(benchmark::State &state)
{
    Data &d = data();
    for (auto _ : state) {
        d.lists.ReloadGroupPools();
        d.window->RefreshGroupLists();
    }
    if (!d.shownWhole())
        state.SkipWithError("the lists do not show every group");
}
BENCHMARK(BM_PoolLoadsAndRefreshGroupLists)->Unit(benchmark::kMillisecond);

void BM_RefreshGroupListsAlone(benchmark::State &state)
{
    Data &d = data();
    d.lists.ReloadGroupPools();
    d.window->RefreshGroupLists();
    for (auto _ : state)
        d.window->RefreshGroupLists();
    if (!d.shownWhole())
        state.SkipWithError("the lists do not show every group");
}
BENCHMARK(BM_RefreshGroupListsAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    made.reset();
    return 0;
}

// What the controls add to the service calls they stand on, by class id
// from the registered libraries as hosts reach them, on one SQLite data
// source:
//   - a Group write of ctlMasterList on a group of 5,000 entries (load, fill
//     the drop-down, build ListContents) against clsTypeList's Load and a
//     walk over ItemWithIndex alone;
//   - an Id write of ctlName among 10,000 employees (the party list rebuilt,
//     the party taken, its name shown) against the party list's Load alone.
// Each iteration switches between two groups, or two employees, so that
// every write loads afresh.
//
// Build and run (Release, no sanitizers):
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target tessel_bench
//   build/bench/bin/tessel_bench
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"

#include "platform/automation/object.h"
#include "services/hearth/core/identifiers.h"
#include "services/hearth/parties/_clsparty.h"
#include "services/quarry/bench/benchdatasource.h"
#include "services/quarry/core/identifiers.h"
#include "services/quarry/masterlists/_clstypelist.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint32 kGroups[2] = {1015, 1016}; // cities, counties
constexpr int kEntries = 5000;
constexpr int kEmployees = 10000;
constexpr automation::DispId kNameId = tessel::dispId(29);
constexpr automation::DispId kNamePartyType = tessel::dispId(24);

// The schema, two groups of 5,000 entries and 10,000 employees, made from a
// table of the ten digits; the three libraries registered.
struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        const QString numbers = this->numbers();
        for (const qint32 group : kGroups)
            connection->Execute(QStringLiteral("Insert Into Type (Id, Grp, Title, Code) Select n + (Case When n >= %2 "
                                               "Then 1 Else 0 End), %2, 'Place number ' || n, 'P' || n From %3 "
                                               "Where n <= %1")
                                    .arg(kEntries)
                                    .arg(group)
                                    .arg(numbers));
        addEmployees(kEmployees);
        registerLibraries({"libquarry.so", "libhearth.so", "libtessel.so"});
    }
};

Data &data()
{
    static Data d;
    return d;
}

void BM_TypeListLoadAndWalk(benchmark::State &state)
{
    data();
    qint64 sum = 0;
    int turn = 0;
    for (auto _ : state) {
        const auto list = automation::Object::create(quarry::clsid::clsTypeList).as<quarry::_clsTypeList>();
        list->Create();
        list->letGroupId(kGroups[turn++ % 2]);
        list->letReadOnly(false); // as the drop-down builds it, editable
        list->Load();
        const qint32 count = list->Count();
        for (qint32 i = 1; i <= count; ++i) {
            const auto entry = list->ItemWithIndex(qint16(i));
            sum += entry->Id() + entry->Title().size();
        }
        if (count != kEntries)
            state.SkipWithError("the list did not load every entry");
        list->Destroy();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_TypeListLoadAndWalk)->Unit(benchmark::kMillisecond);

void BM_MasterListGroupWrite(benchmark::State &state)
{
    data();
    QWidget window;
    tessel::ControlSite site(tessel::clsid::ctlMasterList, &window);
    site.hosted().initNew();
    int turn = 0;
    for (auto _ : state) {
        site.let(tessel::masterlist::Group, kGroups[turn++ % 2]);
        if (site.get(tessel::masterlist::ListCount).toInt32() != kEntries)
            state.SkipWithError("the drop-down did not hold every entry");
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_MasterListGroupWrite)->Unit(benchmark::kMillisecond);

void BM_PartyListLoad(benchmark::State &state)
{
    data();
    for (auto _ : state) {
        const auto list = automation::Object::create(hearth::clsid::clsPartyList).as<hearth::_clsPartyList>();
        list->Create();
        list->letPartyType(3);
        list->Load();
        if (list->Count() != kEmployees)
            state.SkipWithError("the list did not load every employee");
        list->Destroy();
    }
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_PartyListLoad)->Unit(benchmark::kMillisecond);

void BM_NameIdWrite(benchmark::State &state)
{
    data();
    QWidget window;
    tessel::ControlSite site(tessel::clsid::ctlName, &window);
    site.hosted().initNew();
    site.let(kNamePartyType, qint32(3));
    const qint32 ids[2] = {17, kEmployees - 17};
    int turn = 0;
    for (auto _ : state) {
        const qint32 id = ids[turn++ % 2];
        site.let(kNameId, id);
        if (site.object().get("LastName").toString() != QStringLiteral("N%1").arg(id))
            state.SkipWithError("the control did not load the employee");
    }
    state.SetItemsProcessed(state.iterations() * kEmployees);
}
BENCHMARK(BM_NameIdWrite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

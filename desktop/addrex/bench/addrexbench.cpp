// What the contact editor adds to the calls it stands on, among 10,000
// employees on one SQLite data source, the libraries registered as the
// program finds them:
//   - "EditEmployee <id>" from the window's making to its being shown,
//     against the party list's Load alone;
//   - one step of Next (and back, in turn), against the name control's Id
//     write and the Party writes of the address, telephone, communication-
//     path, bank and skill-list controls alone.
//
// Build and run (Release, no sanitizers):
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target addrex_bench
//   build/bench/bin/addrex_bench
#include "desktop/addrex/frmmain.h"

#include "controls/tessel/address/_ctladdress.h"
#include "controls/tessel/bank/_ctlbank.h"
#include "controls/tessel/commpath/_ctlcommpath.h"
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/skilllist/_ctlskilllist.h"
#include "controls/tessel/telephone/_ctltelephone.h"
#include "platform/automation/object.h"
#include "services/hearth/core/identifiers.h"
#include "services/hearth/parties/_clsparty.h"
#include "services/quarry/bench/benchdatasource.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kEmployees = 10000;
constexpr automation::DispId kNameId = tessel::dispId(29);
constexpr automation::DispId kNamePartyType = tessel::dispId(24);

// The schema and 10,000 employees, made from a table of the ten digits;
// the three libraries registered.
struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        const QString numbers = this->numbers();
        addEmployees(kEmployees);
        registerLibraries({"libquarry.so", "libhearth.so", "libtessel.so"});
    }
};

Data &data()
{
    static Data d;
    return d;
}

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
}
BENCHMARK(BM_PartyListLoad)->Unit(benchmark::kMillisecond);

void BM_EditEmployeeStartToShown(benchmark::State &state)
{
    data();
    for (auto _ : state) {
        addrex::FrmMain window;
        if (!window.start(QStringLiteral("EditEmployee %1").arg(kEmployees / 2)))
            state.SkipWithError("the editor did not start");
        window.show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditEmployeeStartToShown)->Unit(benchmark::kMillisecond);

void BM_NameAndPartyWrites(benchmark::State &state)
{
    data();
    QWidget window;
    tessel::ControlSite name(tessel::clsid::ctlName, &window);
    name.hosted().initNew();
    name.let(kNamePartyType, qint32(3));
    std::vector<std::pair<std::unique_ptr<tessel::ControlSite>, automation::DispId>> parts;
    for (const auto &[classId, party] : {std::pair{tessel::clsid::ctlAddress, tessel::address::Party},
                                         {tessel::clsid::ctlTelephone, tessel::telephone::Party},
                                         {tessel::clsid::ctlCommPath, tessel::commpath::Party},
                                         {tessel::clsid::ctlBank, tessel::bank::Party},
                                         {tessel::clsid::ctlSkillList, tessel::skilllist::Party},
                                         {tessel::clsid::ctlSkillList, tessel::skilllist::Party}}) {
        parts.emplace_back(std::make_unique<tessel::ControlSite>(classId, &window), party);
        parts.back().first->hosted().initNew();
    }
    qint32 id = 1;
    int direction = 1;
    for (auto _ : state) {
        if (id + direction < 1 || id + direction > kEmployees)
            direction = -direction;
        id += direction;
        for (auto &[site, party] : parts)
            site->let(party, qint32(0));
        name.let(kNameId, id);
        for (auto &[site, party] : parts)
            site->let(party, id);
    }
}
BENCHMARK(BM_NameAndPartyWrites)->Unit(benchmark::kMillisecond);

void BM_NextStep(benchmark::State &state)
{
    data();
    addrex::FrmMain window;
    if (!window.start(QStringLiteral("EditEmployee 1")))
        state.SkipWithError("the editor did not start");
    window.show();
    int direction = 1;
    for (auto _ : state) {
        const qint32 next = window.position() + direction;
        if (next < 1 || next > kEmployees)
            direction = -direction;
        if (direction > 0)
            window.next();
        else
            window.previous();
    }
}
BENCHMARK(BM_NextStep)->Unit(benchmark::kMillisecond);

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

// A party's six detail lists (Load and a walk over Item by position) for one
// party after another, as the contact editor opens them for each contact,
// with 100 parties in the tables and then with 10,000, ten rows in each list
// of each party: the cost of one party's lists should not grow with the
// number of other parties. Each size runs without the schema's indexes
// (dropped for the case) and with them, in one run on one SQLite data
// source; the run ends with the median times and the ratio of 10,000 to 100
// parties, without and with the indexes.
//
// Build and run (Release, no sanitizers), pinned to one processor:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target hearth_owner_scale_bench
//   taskset -c 6 build/bench/bin/hearth_owner_scale_bench
// The cases grow the tables as they go, so they run in their order: a
// filter must keep the 100-party cases before the 10,000-party ones.
#include "database/schema/schema.h"
#include "services/hearth/bench/sixlists.h"
#include "services/quarry/bench/benchdatasource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

using hearth::bench::sixLists;

constexpr qint32 kFew = 100;
constexpr qint32 kMany = 10000;
constexpr int kRows = 10; // rows of each list of each party: one for each digit

// Row n of a table belongs to party 1 + (n - 1) / kRows.
struct Data : quarrybench::BenchDataSource
{
    qint32 parties = 0;
    bool indexed = true;

    Data()
    {
        // The skills the skill lists name.
        hearth::bench::insertSkillTypes(connection);
    }

    // Adds the rows of the parties after the last one up to count.
    void growTo(qint32 count)
    {
        if (count <= parties)
            return;
        // Every party of the range, once for each digit.
        const QString from =
            QStringLiteral(" From %1, Digit r Where s.n > %2 And s.n <= %3").arg(numbers()).arg(parties).arg(count);
        const QString id = QStringLiteral("(s.n - 1) * %1 + r.D + 1").arg(kRows);
        const auto run = [&](const QString &insert, const QString &values, const QList<automation::Variant> &params) {
            connection->Execute(insert + QStringLiteral(" Select ") + id + QStringLiteral(", s.n, ") + values + from,
                                params);
        };
        run(QStringLiteral("Insert Into Account (Id, PartyId, Type, Heldat, HeldWith, Title, Accountnumber, Sortcode)"),
            QStringLiteral("1 + r.D % 3, 0, 0, 'Current', '1234', '10-20'"), {});
        run(QStringLiteral("Insert Into Phone (Id, PartyId, Type, AreaCode, LocalNumber, Extension, "
                           "InternationalCode)"),
            QStringLiteral("1 + r.D % 3, '020', '7946 0000', '1', '+44'"), {});
        run(QStringLiteral("Insert Into CommPath (Id, PartyId, Type, Title)"),
            QStringLiteral("1 + r.D % 3, 'someone@example.org'"), {});
        run(QStringLiteral("Insert Into Employment (Id, PartyId, Status, StartDate, EndDate, Salary, PayFrequency, "
                           "Grade, Holidays, DrivingLicence, AppraisalFrequency, AppraisalDate)"),
            QStringLiteral("1, ?, ?, 25000, 1, 1, 20, 1, 1, ?"),
            {automation::Variant::date(40000), automation::Variant::date(41000), automation::Variant::date(42000)});
        run(QStringLiteral("Insert Into Address (Id, PartyId, Type, Mailing, PostCode, Country, City, County, "
                           "AddressText)"),
            QStringLiteral("1 + r.D % 3, 0, 'AB1 2CD', 1, 1, 1, '1 High Street'"), {});
        run(QStringLiteral("Insert Into Skill (Id, PartyId, Type, SkillList)"), QStringLiteral("1032, '1,2'"), {});
        parties = count;
    }

    void setIndexed(bool on)
    {
        if (on == indexed)
            return;
        for (const database::IndexDef &index : database::Schema::indexes()) {
            connection->Execute(on ? database::Schema::createIndex(index, ado::Engine::SQLite)
                                   : QStringLiteral("Drop Index ") + index.name);
        }
        indexed = on;
    }
};

Data &data()
{
    static Data d;
    return d;
}

// The median time of the six lists, by (parties, indexed).
std::map<std::pair<qint32, bool>, double> &medians()
{
    static std::map<std::pair<qint32, bool>, double> m;
    return m;
}

void BM_SixListsOfSuccessiveParties(benchmark::State &state)
{
    const auto parties = qint32(state.range(0));
    const bool indexed = state.range(1) != 0;
    Data &d = data();
    if (parties < d.parties) {
        state.SkipWithError("the tables hold more parties already: run the cases in their order");
        return;
    }
    d.growTo(parties);
    d.setIndexed(indexed);
    // One before the timing: the catalogue of the tables, the caches.
    sixLists(parties);

    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    qint64 iteration = 0;
    for (auto _ : state) {
        const qint32 party = qint32(1 + iteration++ % parties);
        const auto t0 = Clock::now();
        const qint64 rows = sixLists(party);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        if (rows != 6 * kRows)
            state.SkipWithError("a list did not read every row of its party");
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    state.counters["lists_us"] = median;
    state.SetItemsProcessed(state.iterations() * 6 * kRows);
    medians()[{parties, indexed}] = median;
}
BENCHMARK(BM_SixListsOfSuccessiveParties)
    ->ArgNames({"parties", "indexed"})
    ->Args({kFew, 0})
    ->Args({kFew, 1})
    ->Args({kMany, 0})
    ->Args({kMany, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const bool indexed : {false, true}) {
        const auto few = medians().find({kFew, indexed});
        const auto many = medians().find({kMany, indexed});
        if (few == medians().end() || many == medians().end())
            continue;
        std::printf("%s the indexes: %d parties %.1f us, %d parties %.1f us, ratio %.2f\n",
                    indexed ? "with" : "without", kFew, few->second, kMany, many->second, many->second / few->second);
    }
    return 0;
}

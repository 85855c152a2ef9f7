// clsTypeList.Load of a group of 10,000 entries and a walk over
// ItemWithIndex, against opening and walking the same rows with a plain
// SELECT through the database layer (fields by name on every row, as
// callers usually write it, and fields looked up once), in one run on one
// SQLite data source.
//
// Build and run (Release, no sanitizers):
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target quarry_bench
//   build/bench/bin/quarry_bench
#include "services/quarry/bench/benchdatasource.h"
#include "services/quarry/core/threadstate.h"
#include "services/quarry/masterlists/clstypelist.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint32 kGroup = 1015; // the city list
constexpr int kEntries = 10000;
const QString kSql = QStringLiteral("SELECT * FROM Type Where Grp = 1015 AND Grp <> Id ORDER By Title");

// The data source of the run: the suite's schema and a city list of 10,000
// entries (their ids skip the group's own).
struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        // Entries 1 to 10,000.
        connection->Execute(
            QStringLiteral("Insert Into Type (Id, Grp, Title, Code) "
                           "Select n + (Case When n >= %2 Then 1 Else 0 End), %2, 'City number ' || n, 'C' || n From "
                           "%3 Where n <= %1")
                .arg(kEntries)
                .arg(kGroup)
                .arg(numbers()));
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
    qint64 characters = 0;
    for (auto _ : state) {
        auto list = std::make_shared<quarry::clsTypeList>();
        list->Create();
        list->letGroupId(kGroup);
        list->Load();
        const qint32 count = list->Count();
        for (qint32 i = 1; i <= count; ++i) {
            const auto entry = list->ItemWithIndex(qint16(i));
            characters += entry->Title().size() + entry->Code().size() + entry->Id();
        }
        if (count != kEntries)
            state.SkipWithError("the list did not load every entry");
        list->Destroy();
    }
    benchmark::DoNotOptimize(characters);
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_TypeListLoadAndWalk)->Unit(benchmark::kMillisecond);

void BM_PlainSelectAndWalk(benchmark::State &state)
{
    data().timePlainSelect(state, kSql, ado::adOpenForwardOnly, ado::adLockReadOnly, kEntries, [](ado::Recordset &rs) {
        return [&rs] {
            return rs.Fields(QStringLiteral("Title")).Value().toString().size()
                   + rs.Fields(QStringLiteral("Code")).Value().toString().size()
                   + rs.Fields(QStringLiteral("Id")).Value().toInt32()
                   + rs.Fields(QStringLiteral("Grp")).Value().toInt32();
        };
    });
}
BENCHMARK(BM_PlainSelectAndWalk)->Unit(benchmark::kMillisecond);

// The same walk with each field looked up once, the fastest use of the layer.
void BM_PlainSelectFieldsOnce(benchmark::State &state)
{
    data().timePlainSelect(state, kSql, ado::adOpenForwardOnly, ado::adLockReadOnly, kEntries, [](ado::Recordset &rs) {
        return [&id = rs.Fields(QStringLiteral("Id")), &grp = rs.Fields(QStringLiteral("Grp")),
                &title = rs.Fields(QStringLiteral("Title")), &code = rs.Fields(QStringLiteral("Code"))] {
            return title.Value().toString().size() + code.Value().toString().size() + id.Value().toInt32()
                   + grp.Value().toInt32();
        };
    });
}
BENCHMARK(BM_PlainSelectFieldsOnce)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

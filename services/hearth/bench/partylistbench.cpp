// A party list of 10,000 individuals selected by type (Load and a walk over
// Item by position), against opening and walking the same rows of Party and
// Individual with plain SELECTs through the database layer, on one SQLite
// data source; and the SQL statements one load runs.
#include "services/common/bench/statementcount.h"
#include "services/hearth/core/enumerations.h"
#include "services/hearth/parties/clspartylist.h"
#include "services/quarry/bench/benchdatasource.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kParties = 10000;

struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        const auto date = automation::Variant::date(40000);
        for (qint32 id = 1; id <= kParties; ++id) {
            connection->Execute(QStringLiteral("Insert Into Party (Id, Type, Name, Status, DateCreated, CreatedBy, "
                                               "LastUpdated, LastUpdatedBy) Values (?, 2, 'Ann Lee', 1, ?, 1, ?, 1)"),
                                {id, date, date});
            connection->Execute(QStringLiteral("Insert Into Individual (Id, Type, FirstName, LastName, Gender, "
                                               "Nationality, DOB, Title, JobTitle, MaritalStatus) Values "
                                               "(?, 0, 'Ann', 'Lee', 1, 1, ?, 1, 1, 1)"),
                                {id, date});
        }
    }
};

Data &data()
{
    static Data d;
    return d;
}

qint64 loadAndWalk()
{
    const auto list = std::make_shared<hearth::clsPartyList>();
    list->Create();
    list->letPartyType(hearth::envZYNIndividualType);
    list->Load();
    qint64 sum = 0;
    const qint32 count = list->Count();
    for (qint32 i = 1; i <= count; ++i)
        sum += list->Item(automation::Variant(qint16(i)))->Id();
    if (count != kParties)
        std::fprintf(stderr, "the list did not load every party\n");
    list->Destroy();
    return sum;
}

void BM_PartyListByType(benchmark::State &state)
{
    data();
    qint64 sum = 0;
    for (auto _ : state)
        sum += loadAndWalk();
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kParties);
}
BENCHMARK(BM_PartyListByType)->Unit(benchmark::kMillisecond);

// The same rows: the list's party statement and the Individual rows, every
// column read by name on every row, with keyset cursors like the list's.
void BM_PlainSelectsOfTheParties(benchmark::State &state)
{
    const Data &d = data();
    qint64 sum = 0;
    for (auto _ : state) {
        for (const char *sql : {"SELECT * FROM Party Where Type = 2 And Id In ( Select Id From Individual ) And "
                                "Status <> 3 ORDER by Id",
                                "SELECT * FROM Individual ORDER by Id"}) {
            const auto rs = d.openRows(QString::fromLatin1(sql), ado::adOpenKeyset, ado::adLockOptimistic);
            const int columns = rs->FieldCount();
            for (; !rs->Eof(); rs->MoveNext()) {
                for (int c = 0; c < columns; ++c)
                    sum += rs->Fields(c).Value().isNull() ? 0 : 1;
            }
            rs->Close();
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kParties);
}
BENCHMARK(BM_PlainSelectsOfTheParties)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    data();
    loadAndWalk(); // the database layer's one-time catalogue reads are not counted
    std::printf("SQL statements of one load of a list of %d parties: %d\n", kParties,
                service::bench::countStatements(hearth::gHearth::OpenConnection(), [] { loadAndWalk(); }));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

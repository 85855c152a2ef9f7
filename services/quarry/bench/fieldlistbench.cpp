// clsFieldList.Load of a document with 200 fields whose definitions come
// from the thread's definition cache (loaded before the timing starts), and
// a walk over the fields, against opening and walking the same rows with a
// plain SELECT through the database layer in the list's own cursor mode, in
// one run on one SQLite data source. A pass before the timings counts the
// SQL statements that one load runs, from the ODBC trace of the service's
// connection.
//
// Build and run (Release, no sanitizers):
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target quarry_fields_bench
//   build/bench/bin/quarry_fields_bench
#include "services/common/bench/statementcount.h"
#include "services/quarry/bench/benchdatasource.h"
#include "services/quarry/bench/fieldlistwalk.h"
#include "services/quarry/core/gqelm.h"
#include "services/quarry/core/threadstate.h"
#include "services/quarry/documentmodel/clsavailablefieldlist.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr qint32 kDocument = 1;
constexpr int kFields = 200;
constexpr int kDefinitions = 20;
const QString kSql = QStringLiteral("SELECT * FROM Field Where DocumentId = 1 ORDER by Id");

// The data source of the run: the suite's schema, a party with an address,
// 20 definitions (half typed by the user, half reading columns of the
// party and address tables) and one document with 200 fields using them.
struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        connection->Execute(QStringLiteral("Insert Into Party (Id, Type, Name, Status) Values (42, 2, 'Ada', 1)"));
        const QString table = connection->quoteIdentifier(QStringLiteral("AvailableField"), QStringLiteral("Table"));
        const QString name = connection->quoteIdentifier(QStringLiteral("AvailableField"), QStringLiteral("Name"));
        for (qint32 id = 1; id <= kDefinitions; ++id) {
            const bool readsTable = id % 2 == 0;
            const qint32 tableGroup = id % 4 == 0 ? 2012 : 2001; // Party, Address
            connection->Execute(QStringLiteral("Insert Into AvailableField (Id, Type, Source, %1, Delimiter, %2, Size, "
                                               "InitialDisplay, Comment) Values (?, 1, ?, ?, ' ', ?, 20, ?, ?)")
                                    .arg(table, name),
                                {id, readsTable ? 2 : 1, readsTable ? tableGroup : 0,
                                 readsTable ? QStringLiteral("3,5") : QString(), QStringLiteral("Prompt %1").arg(id),
                                 QStringLiteral("Comment %1").arg(id)});
        }
        for (qint32 id = 1; id <= kFields; ++id)
            connection->Execute(QStringLiteral("Insert Into Field (Id, DocumentId, AvailableFieldId, IsMaster, "
                                               "IsMultiLine, MasterRecordId, PartyId, Prompt, Comment, Bookmark, "
                                               "Value, Parent) Values (?, ?, ?, 0, 0, 0, 42, '', '', ?, ?, 0)"),
                                {id, kDocument, 1 + (id - 1) % kDefinitions, QStringLiteral("bm%1").arg(id),
                                 QStringLiteral("Value of field %1").arg(id)});
    }
};

Data &data()
{
    static Data d;
    return d;
}

qint64 walkList()
{
    const quarrybench::FieldListWalk walk = quarrybench::walkFieldList(kDocument);
    return walk.fields == kFields ? walk.characters : -1;
}

// The SQL statements one load runs, with the definition cache warm and
// cold, counted from the ODBC trace of the service's connection.
void countStatements()
{
    data();
    const auto connection = quarry::ThreadState::qelm().Connection();
    // A first load, so that the database layer's one-time catalogue reads
    // of the tables are not counted.
    walkList();
    const auto count = [&](bool cold) {
        if (cold)
            quarry::clsAvailableFieldList::ReleaseAvailableFieldCache();
        return service::bench::countStatements(connection, [] { walkList(); });
    };
    const int cold = count(true);
    const int warm = count(false);
    std::printf("SQL statements of one load of %d fields: %d with the definition cache loaded, %d with it empty "
                "(%d definitions, %d of them reading a table)\n",
                kFields, warm, cold, kDefinitions, kDefinitions / 2);
}

void BM_FieldListLoadFromCache(benchmark::State &state)
{
    data();
    walkList(); // fills the thread's definition cache
    qint64 characters = 0;
    for (auto _ : state) {
        const qint64 walked = walkList();
        if (walked < 0)
            state.SkipWithError("the list did not load every field");
        characters += walked;
    }
    benchmark::DoNotOptimize(characters);
    state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_FieldListLoadFromCache)->Unit(benchmark::kMicrosecond);

// The same rows in the list's mode (keyset, optimistic, client cursor),
// each of the twelve columns read once per row, fields looked up once.
void BM_PlainSelectOfTheRows(benchmark::State &state)
{
    const QStringList columns{"Id",      "DocumentId", "AvailableFieldId", "IsMaster", "IsMultiLine", "MasterRecordId",
                              "PartyId", "Prompt",     "Comment",          "Bookmark", "Value",       "Parent"};
    data().timePlainSelect(state, kSql, ado::adOpenKeyset, ado::adLockOptimistic, kFields,
                           [&columns](ado::Recordset &rs) {
                               std::vector<ado::Field *> fields;
                               for (const QString &c : columns)
                                   fields.push_back(&rs.Fields(c));
                               return [fields = std::move(fields)] {
                                   qint64 characters = 0;
                                   for (ado::Field *f : fields) {
                                       const automation::Variant v = f->Value();
                                       characters += v.isNull() ? 0 : v.toString().size();
                                   }
                                   return characters;
                               };
                           });
}
BENCHMARK(BM_PlainSelectOfTheRows)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    countStatements();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

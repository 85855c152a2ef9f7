// clsFieldList.Load (and a walk over the fields) of one document after
// another, as the viewer opens each document in turn, against the sqlite3 C
// API running the same query for the same document (the text prepared
// afresh, every column of every row read), in one run on one SQLite data
// source. 80 documents of 10 fields and 80 of 100; the documents are taken
// in turn, so no document's list was loaded just before. The definitions
// come from the thread's definition cache, filled before the timing.
//
// Both sides run back to back in every iteration; "ratio" is the median time
// of the list over the median time of sqlite3.
//
// Build and run (Release, no sanitizers), pinned to one processor:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target quarry_owner_fields_bench
//   taskset -c 3 build/bench/bin/quarry_owner_fields_bench
// Instructions of the timed calls alone:
//   valgrind --tool=callgrind --toggle-collect='*timedList*' build/bench/bin/quarry_owner_fields_bench
//       --benchmark_filter='/10$'
//   (and '*timedNative*'), each count divided by the iterations the run printed.
#include "services/common/bench/nativelist.h"
#include "services/quarry/bench/benchdatasource.h"
#include "services/quarry/bench/fieldlistwalk.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint32 kDocuments = 80;
constexpr int kDefinitions = 20;

// The first document of the documents with that many fields each.
qint32 firstDocument(int fields)
{
    return fields == 10 ? 1 : 1001;
}

// A party, 20 definitions typed by the user and, for 10 and for 100 fields
// each, kDocuments documents with their fields.
struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        connection->Execute(QStringLiteral("Insert Into Party (Id, Type, Name, Status) Values (42, 2, 'Ada', 1)"));
        const QString table = connection->quoteIdentifier(QStringLiteral("AvailableField"), QStringLiteral("Table"));
        const QString name = connection->quoteIdentifier(QStringLiteral("AvailableField"), QStringLiteral("Name"));
        for (qint32 id = 1; id <= kDefinitions; ++id)
            connection->Execute(QStringLiteral("Insert Into AvailableField (Id, Type, Source, %1, Delimiter, %2, Size, "
                                               "InitialDisplay, Comment) Values (?, 1, 1, 0, ' ', '', 20, ?, ?)")
                                    .arg(table, name),
                                {id, QStringLiteral("Prompt %1").arg(id), QStringLiteral("Comment %1").arg(id)});
        const QString rows = numbers();
        for (const int fields : {10, 100}) {
            const qint32 first = firstDocument(fields);
            connection->Execute(QStringLiteral("Insert Into Field (Id, DocumentId, AvailableFieldId, IsMaster, "
                                               "IsMultiLine, MasterRecordId, PartyId, Prompt, Comment, Bookmark, "
                                               "Value, Parent) Select %1 * 100 + n, %1 + (n - 1) / %2, 1 + n % %3, "
                                               "0, 0, 0, 42, '', '', 'bm' || n, 'Value of field ' || n, 0 From %4 "
                                               "Where n <= %5")
                                    .arg(first)
                                    .arg(fields)
                                    .arg(kDefinitions)
                                    .arg(rows)
                                    .arg(kDocuments * fields));
        }
    }
};

Data &data()
{
    static Data d;
    return d;
}

// The fields of one document's list, walked; gives the rows it read.
qint64 fieldList(qint32 document)
{
    const quarrybench::FieldListWalk walk = quarrybench::walkFieldList(document);
    benchmark::DoNotOptimize(walk.characters);
    return walk.fields;
}

// The timed calls, apart from the warm-up ones so that callgrind counts
// the instructions of the timed iterations alone.
[[gnu::noinline]] qint64 timedList(qint32 document)
{
    return fieldList(document);
}

[[gnu::noinline]] qint64 timedNative(const service::bench::NativeDatabase &db, const QByteArray &sql, qint32 document)
{
    return db.rows(sql, {document});
}

void BM_FieldListsOfSuccessiveDocuments(benchmark::State &state)
{
    const int fields = int(state.range(0));
    const qint32 first = firstDocument(fields);
    const Data &d = data();
    const service::bench::NativeDatabase db(d.source.databasePath());
    const QByteArray sql = QByteArrayLiteral("SELECT * FROM Field Where DocumentId = ? ORDER by Id");
    // One of each before the timing: the catalogue of the table, the
    // definition cache, the caches of both.
    fieldList(first + kDocuments - 1);
    db.rows(sql, {first + kDocuments - 1});
    const auto documentOf = [first](qint64 iteration) { return qint32(first + iteration % kDocuments); };
    service::bench::timePaired(
        state, fields, [&](qint64 i) { return timedNative(db, sql, documentOf(i)); },
        [&](qint64 i) { return timedList(documentOf(i)); });
}
BENCHMARK(BM_FieldListsOfSuccessiveDocuments)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

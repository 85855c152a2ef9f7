// Opening the small row sets every list of the suite opens, against the
// sqlite3 C API running the same query, in one run: 10 and 200 rows of a
// table shaped like the suite's lists (twelve columns: integers, yes/no
// columns and four VARCHAR(255) texts), opened with a client cursor in the
// lists' mode (keyset, optimistic), every field of every row read; sqlite3
// prepares, steps and reads each column into the same Qt types.
//
// openList opens the same text every time, as a list opens again for the
// same owner (the connection then runs the statement it kept prepared);
// openNewList a text not opened before on the connection every time, as a
// list opens for each new owner whose id is written into the text.
//
// Each benchmark runs both sides back to back in every iteration, so that a
// busy machine slows them alike; "ratio" is the median time of the row set
// over the median time of sqlite3.
//
// Build and run (Release, no sanitizers):
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target ado_list_bench
//   build/bench/bin/ado_list_bench
#include "platform/ado/ado.h"
#include "platform/ado/bench/benchdatabase.h"
#include "platform/ado/bench/nativerows.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using automation::Variant;

constexpr int kTableRows = 200;

// The table of the run.
BenchDatabase &database()
{
    static BenchDatabase
        db("CREATE TABLE Item (Id INTEGER NOT NULL PRIMARY KEY, DocumentId INTEGER, Definition INTEGER, "
           "IsMaster YESNO, IsMultiLine YESNO, MasterRecordId INTEGER, PartyId INTEGER, Prompt VARCHAR(255), "
           "Comment VARCHAR(255), Bookmark VARCHAR(255), Value VARCHAR(255), Parent INTEGER)",
           "INSERT INTO Item VALUES (?, 1, ?, 0, 1, 0, 42, ?, '', ?, ?, 0)", kTableRows,
           [](sqlite3_stmt *insert, int i) {
               const std::string prompt = "Prompt " + std::to_string(i % 20);
               const std::string bookmark = "bm" + std::to_string(i);
               const std::string value = "Value of field " + std::to_string(i);
               sqlite3_bind_int(insert, 1, i);
               sqlite3_bind_int(insert, 2, 1 + i % 20);
               sqlite3_bind_text(insert, 3, prompt.c_str(), -1, SQLITE_TRANSIENT);
               sqlite3_bind_text(insert, 4, bookmark.c_str(), -1, SQLITE_TRANSIENT);
               sqlite3_bind_text(insert, 5, value.c_str(), -1, SQLITE_TRANSIENT);
           });
    return db;
}

// The text of a list of rows; each different owner gives a different text
// for the same rows.
QString query(int rows, qint64 owner = 0)
{
    return QStringLiteral("SELECT * FROM Item WHERE Id <= %1 AND PartyId <> %2 ORDER BY Id").arg(rows).arg(-owner);
}

// Every field of every row, as a list's Load reads them.
qint64 adoOnce(const ado::ConnectionPtr &connection, const QString &sql)
{
    auto rs = ado::Recordset::create();
    rs->setCursorLocation(ado::adUseClient);
    rs->Open(sql, connection, ado::adOpenKeyset, ado::adLockOptimistic, -1);
    std::vector<ado::Field *> fields;
    for (int i = 0; i < rs->FieldCount(); ++i)
        fields.push_back(&rs->Fields(i));
    qint64 rows = 0;
    while (!rs->Eof()) {
        for (ado::Field *f : fields) {
            const Variant v = f->Value();
            benchmark::DoNotOptimize(v);
        }
        ++rows;
        rs->MoveNext();
    }
    rs->Close();
    return rows;
}

qint64 nativeOnce(sqlite3 *db, const QByteArray &sql)
{
    return nativeRows(db, sql);
}

// The timed calls, kept apart from the warm-up ones so that instructions
// can be counted for them alone:
//   valgrind --tool=callgrind --toggle-collect='*timedAdo*' build/bench/bin/ado_list_bench
//       --benchmark_filter='openList/10$'
// and the collected count divided by the calls of timedAdo in the output file.
[[gnu::noinline]] qint64 timedAdo(const ado::ConnectionPtr &connection, const QString &sql)
{
    return adoOnce(connection, sql);
}

[[gnu::noinline]] qint64 timedNative(sqlite3 *db, const QByteArray &sql)
{
    return nativeOnce(db, sql);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void openLists(benchmark::State &state, bool newText)
{
    const int rows = int(state.range(0));
    QString sql = query(rows);
    QByteArray nativeSql = sql.toUtf8();
    auto connection = ado::Connection::create();
    connection->Open(database().connectionString());
    sqlite3 *db = database().openNative();
    // One of each before the timing: the catalogue of the table, the caches of both.
    adoOnce(connection, sql);
    nativeOnce(db, nativeSql);

    std::vector<double> adoTimes;
    std::vector<double> nativeTimes;
    qint64 owner = 0;
    for (auto _ : state) {
        if (newText) {
            sql = query(rows, ++owner);
            nativeSql = sql.toUtf8();
        }
        const auto t0 = std::chrono::steady_clock::now();
        const qint64 native = timedNative(db, nativeSql);
        const auto t1 = std::chrono::steady_clock::now();
        const qint64 read = timedAdo(connection, sql);
        const auto t2 = std::chrono::steady_clock::now();
        if (native != rows || read != rows)
            state.SkipWithError("a side did not read every row");
        nativeTimes.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        adoTimes.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    sqlite3_close(db);
    const double adoMedian = median(adoTimes);
    const double nativeMedian = median(nativeTimes);
    state.counters["ado_us"] = adoMedian;
    state.counters["sqlite3_us"] = nativeMedian;
    state.counters["ratio"] = adoMedian / nativeMedian;
}
void openList(benchmark::State &state)
{
    openLists(state, false);
}
BENCHMARK(openList)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

void openNewList(benchmark::State &state)
{
    openLists(state, true);
}
BENCHMARK(openNewList)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// The client-side cursor over ODBC against the sqlite3 C API, in one run:
//
//   - opening a row set of 100,000 rows (Id, Title, an 80-byte text) and
//     walking it, every value read, against stepping through the same rows
//     with sqlite3 and reading each value into the same Qt types;
//   - a 10 MB long column written and read back in 16384-byte pieces
//     (AppendChunk / Update, GetChunk) against sqlite3's incremental blob
//     API in the same pieces, and against binding and reading it whole.
//
// Build and run (Release, no sanitizers):
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target ado_bench
//   build/bench/bin/ado_bench
#include "platform/ado/ado.h"
#include "platform/ado/bench/benchdatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

using automation::Variant;

constexpr int kRows = 100000;
constexpr qsizetype kLong = 10 * 1024 * 1024;
constexpr qint64 kPiece = 16384;

// On a shared machine the fastest of several runs is the steadiest figure.
double fastest(const std::vector<double> &v)
{
    return *std::min_element(v.begin(), v.end());
}

// One database for the run.
BenchDatabase &database()
{
    static const std::string body(80, 'b');
    static BenchDatabase db("CREATE TABLE Big (Id INTEGER NOT NULL PRIMARY KEY, Title VARCHAR(100), Body VARCHAR(100));"
                            "CREATE TABLE Doc (Id INTEGER NOT NULL PRIMARY KEY, Content BLOB);"
                            "INSERT INTO Doc VALUES (1, NULL); INSERT INTO Doc VALUES (2, NULL)",
                            "INSERT INTO Big VALUES (?, ?, ?)", kRows, [](sqlite3_stmt *insert, int i) {
                                const std::string title = "Document title number " + std::to_string(i);
                                sqlite3_bind_int(insert, 1, i);
                                sqlite3_bind_text(insert, 2, title.c_str(), -1, SQLITE_TRANSIENT);
                                sqlite3_bind_text(insert, 3, body.c_str(), -1, SQLITE_STATIC);
                            });
    return db;
}

QByteArray longValue()
{
    QByteArray data(kLong, Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char((i * 131) & 0xFF);
    return data;
}

// One run of each side, for the paired comparison below.
void walkOnce(const ado::ConnectionPtr &connection, ado::CursorType cursorType, ado::LockType lockType, qint64 &sum)
{
    auto rs = ado::Recordset::create();
    rs->setCursorLocation(ado::adUseClient);
    rs->Open(QStringLiteral("SELECT * FROM Big"), connection, cursorType, lockType, -1);
    ado::Field &id = rs->Fields(QStringLiteral("Id"));
    ado::Field &title = rs->Fields(QStringLiteral("Title"));
    ado::Field &body = rs->Fields(QStringLiteral("Body"));
    while (!rs->Eof()) {
        sum += id.Value().rawInteger();
        const Variant t = title.Value();
        const Variant b = body.Value();
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(b);
        rs->MoveNext();
    }
    rs->Close();
}

void nativeOnce(sqlite3 *db, qint64 &sum)
{
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM Big", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
        sum += sqlite3_column_int(select, 0);
        const QString t(static_cast<const QChar *>(sqlite3_column_text16(select, 1)),
                        sqlite3_column_bytes16(select, 1) / 2);
        const QString b(static_cast<const QChar *>(sqlite3_column_text16(select, 2)),
                        sqlite3_column_bytes16(select, 2) / 2);
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(b);
    }
    sqlite3_finalize(select);
}

void openAndWalk(benchmark::State &state, ado::CursorType cursorType, ado::LockType lockType)
{
    auto connection = ado::Connection::create();
    connection->Open(database().connectionString());
    qint64 sum = 0;
    for (auto _ : state)
        walkOnce(connection, cursorType, lockType, sum);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kRows);
}

void adoOpenAndWalkKeyset(benchmark::State &state)
{
    openAndWalk(state, ado::adOpenKeyset, ado::adLockOptimistic);
}
BENCHMARK(adoOpenAndWalkKeyset)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

void adoOpenAndWalkReadOnly(benchmark::State &state)
{
    openAndWalk(state, ado::adOpenForwardOnly, ado::adLockReadOnly);
}
BENCHMARK(adoOpenAndWalkReadOnly)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

void nativeReadRows(benchmark::State &state)
{
    sqlite3 *db = database().openNative();
    qint64 sum = 0;
    for (auto _ : state)
        nativeOnce(db, sum);
    sqlite3_close(db);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(nativeReadRows)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// Both sides back to back in every iteration, so that a busy machine slows
// them alike; "ratio" is the median of the per-iteration ratios.
void pairedRowSetRatio(benchmark::State &state)
{
    auto connection = ado::Connection::create();
    connection->Open(database().connectionString());
    sqlite3 *db = database().openNative();
    std::vector<double> ratios;
    qint64 sum = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        nativeOnce(db, sum);
        const auto t1 = std::chrono::steady_clock::now();
        walkOnce(connection, ado::adOpenKeyset, ado::adLockOptimistic, sum);
        const auto t2 = std::chrono::steady_clock::now();
        ratios.push_back(std::chrono::duration<double>(t2 - t1).count()
                         / std::chrono::duration<double>(t1 - t0).count());
    }
    sqlite3_close(db);
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(pairedRowSetRatio)->Unit(benchmark::kMillisecond)->Iterations(20);

void adoLongOnce(const ado::ConnectionPtr &connection, const QByteArray &data, benchmark::State &state)
{
    {
        auto rs = ado::Recordset::create();
        rs->setCursorLocation(ado::adUseClient);
        rs->Open(QStringLiteral("SELECT * FROM Doc"), connection, ado::adOpenKeyset, ado::adLockOptimistic, -1);
        rs->MoveFirst();
        rs->Find(QStringLiteral("Id = 1"));
        ado::Field &content = rs->Fields(QStringLiteral("Content"));
        for (qsizetype offset = 0; offset < data.size(); offset += kPiece)
            content.AppendChunk(Variant(data.mid(offset, kPiece)));
        rs->Update();
        rs->Close();
    }
    auto rs = ado::Recordset::create();
    rs->setCursorLocation(ado::adUseClient);
    rs->Open(QStringLiteral("SELECT * FROM Doc"), connection, ado::adOpenKeyset, ado::adLockOptimistic, -1);
    rs->MoveFirst();
    rs->Find(QStringLiteral("Id = 1"));
    ado::Field &content = rs->Fields(QStringLiteral("Content"));
    const qint64 size = content.ActualSize();
    QByteArray back;
    for (qint64 offset = 0; offset < size; offset += kPiece)
        back += content.GetChunk(kPiece).toBytes();
    if (back != data)
        state.SkipWithError("the long value came back changed");
    rs->Close();
}

// sqlite3's incremental blob I/O, in the same pieces.
void nativePiecesOnce(sqlite3 *db, const QByteArray &data, benchmark::State &state)
{
    sqlite3_exec(db, "UPDATE Doc SET Content = zeroblob(10485760) WHERE Id = 2", nullptr, nullptr, nullptr);
    sqlite3_blob *blob = nullptr;
    sqlite3_blob_open(db, "main", "Doc", "Content", 2, 1, &blob);
    for (qsizetype offset = 0; offset < data.size(); offset += kPiece)
        sqlite3_blob_write(blob, data.constData() + offset, int(qMin<qsizetype>(kPiece, data.size() - offset)),
                           int(offset));
    sqlite3_blob_close(blob);
    sqlite3_blob_open(db, "main", "Doc", "Content", 2, 0, &blob);
    const int size = sqlite3_blob_bytes(blob);
    QByteArray back;
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (int offset = 0; offset < size; offset += int(kPiece)) {
        const int n = int(qMin<qint64>(kPiece, size - offset));
        sqlite3_blob_read(blob, piece.data(), n, offset);
        back.append(piece.constData(), n);
    }
    sqlite3_blob_close(blob);
    if (back != data)
        state.SkipWithError("the blob came back changed");
}

// The whole value bound and read at once, for reference.
void nativeWholeOnce(sqlite3 *db, const QByteArray &data, benchmark::State &state)
{
    sqlite3_stmt *update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE Doc SET Content = ? WHERE Id = 2", -1, &update, nullptr);
    sqlite3_bind_blob(update, 1, data.constData(), int(data.size()), SQLITE_STATIC);
    sqlite3_step(update);
    sqlite3_finalize(update);
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db, "SELECT Content FROM Doc WHERE Id = 2", -1, &select, nullptr);
    sqlite3_step(select);
    const QByteArray back(static_cast<const char *>(sqlite3_column_blob(select, 0)), sqlite3_column_bytes(select, 0));
    sqlite3_finalize(select);
    if (back != data)
        state.SkipWithError("the blob came back changed");
}

void adoLongColumn(benchmark::State &state)
{
    const QByteArray data = longValue();
    auto connection = ado::Connection::create();
    connection->Open(database().connectionString());
    for (auto _ : state)
        adoLongOnce(connection, data, state);
    state.SetBytesProcessed(state.iterations() * kLong * 2);
}
BENCHMARK(adoLongColumn)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The long column through sqlite3 directly, one way of writing and reading
// it (once) in every iteration.
void nativeBlob(benchmark::State &state, void (*once)(sqlite3 *, const QByteArray &, benchmark::State &))
{
    const QByteArray data = longValue();
    sqlite3 *db = database().openNative();
    for (auto _ : state)
        once(db, data, state);
    sqlite3_close(db);
    state.SetBytesProcessed(state.iterations() * kLong * 2);
}

void nativeBlobPieces(benchmark::State &state)
{
    nativeBlob(state, nativePiecesOnce);
}
BENCHMARK(nativeBlobPieces)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

void nativeBlobWhole(benchmark::State &state)
{
    nativeBlob(state, nativeWholeOnce);
}
BENCHMARK(nativeBlobWhole)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The three back to back in every iteration: "pieces" is the median ratio
// to sqlite3's blob I/O in pieces, "whole" to the one-shot bind and read.
void pairedLongColumnRatio(benchmark::State &state)
{
    const QByteArray data = longValue();
    auto connection = ado::Connection::create();
    connection->Open(database().connectionString());
    sqlite3 *db = database().openNative();
    std::vector<double> pieces;
    std::vector<double> whole;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        nativePiecesOnce(db, data, state);
        const auto t1 = std::chrono::steady_clock::now();
        nativeWholeOnce(db, data, state);
        const auto t2 = std::chrono::steady_clock::now();
        adoLongOnce(connection, data, state);
        const auto t3 = std::chrono::steady_clock::now();
        const double ado = std::chrono::duration<double>(t3 - t2).count();
        pieces.push_back(ado / std::chrono::duration<double>(t1 - t0).count());
        whole.push_back(ado / std::chrono::duration<double>(t2 - t1).count());
    }
    sqlite3_close(db);
    std::sort(pieces.begin(), pieces.end());
    std::sort(whole.begin(), whole.end());
    state.counters["pieces"] = pieces[pieces.size() / 2];
    state.counters["whole"] = whole[whole.size() / 2];
}
BENCHMARK(pairedLongColumnRatio)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();

// A template's document list of 10,000 documents loaded and walked, against
// the plain SELECT of the same rows and columns through the database layer
// in the list's own cursor mode (no stored file is read while listing); and
// the road of opening one document of 10 MB and saving it back, against
// reading and writing the same bytes through the database layer alone and
// as a file. In one run on one SQLite data source.
//
// Build and run (Release, no sanitizers):
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target quarry_documents_bench
//   build/bench/bin/quarry_documents_bench
#include "services/quarry/bench/benchdatasource.h"
#include "services/quarry/documents/clstemplate.h"
#include "testsupport/core/tempdir.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint32 kListTemplate = 1;
constexpr qint32 kFileTemplate = 2;
constexpr qint32 kLargeDocument = 3;
constexpr int kDocuments = 10000;
constexpr qsizetype kLargeSize = 10 * 1024 * 1024;
const QString kListSql = QStringLiteral("SELECT * FROM Document Where Type = 0 AND Parent = 1 AND Status <> 3 "
                                        "ORDER by Title");

QByteArray largeFile(char salt)
{
    QByteArray bytes(kLargeSize, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 31 + i / 4099 + salt) & 0xff);
    return bytes;
}

// Two templates: one with 10,000 documents (no stored files), one with a
// single document of 10 MB.
struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        const QString insert = QStringLiteral("Insert Into Document (Id, Title, Type, Status, Version, Author, "
                                              "LastUpdatedBy, Parent) Values (?, ?, ?, 1, 1, 42, 42, ?)");
        connection->BeginTrans();
        connection->Execute(insert, {kListTemplate, QStringLiteral("Letters"), 1, 1});
        connection->Execute(insert, {kFileTemplate, QStringLiteral("Reports"), 1, 1});
        connection->Execute(insert, {kLargeDocument, QStringLiteral("Annual report"), 0, kFileTemplate});
        for (qint32 i = 0; i < kDocuments; ++i) {
            // Titles out of id order, so that the order by title sorts.
            connection->Execute(insert,
                                {100 + i,
                                 QStringLiteral("Letter %1").arg((i * 7919) % kDocuments, 5, 10, QLatin1Char('0')), 0,
                                 kListTemplate});
        }
        connection->CommitTrans();
        connection->Execute(QStringLiteral("Update Document Set Content = ? Where Id = ?"),
                            {largeFile(0), kLargeDocument});
    }
};

Data &data()
{
    static Data d;
    return d;
}

std::shared_ptr<quarry::clsTemplate> openTemplate(qint32 id)
{
    auto t = std::make_shared<quarry::clsTemplate>();
    t->Create();
    t->CreateStandAlone(id);
    return t;
}

void BM_DocumentListLoadAndWalk(benchmark::State &state)
{
    data();
    openTemplate(kListTemplate)->Destroy(); // the database layer's one-time catalogue reads
    qint64 sum = 0;
    for (auto _ : state) {
        const auto t = openTemplate(kListTemplate);
        const auto list = t->DocumentList();
        const qint32 count = list->Count();
        for (qint32 i = 1; i <= count; ++i) {
            const auto d = list->ItemWithIndex(qint16(i));
            sum += d->Title().size() + d->Id() + d->DocumentType() + d->Status() + d->Version() + d->Author()
                   + d->LastUpdatedBy() + d->Parent() + qint64(d->Created().toDate())
                   + qint64(d->LastUpdated().toDate());
        }
        if (count != kDocuments)
            state.SkipWithError("the list did not load every document");
        t->Destroy();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kDocuments);
}
BENCHMARK(BM_DocumentListLoadAndWalk)->Unit(benchmark::kMillisecond);

// The same rows in the list's mode (keyset, optimistic, client cursor),
// the ten columns the list reads, each read once per row, fields looked up
// once.
void BM_PlainSelectOfTheDocuments(benchmark::State &state)
{
    const QStringList columns{"Id",     "Title",   "Type",        "Status",        "Version",
                              "Author", "Created", "LastUpdated", "LastUpdatedBy", "Parent"};
    data().timePlainSelect(state, kListSql, ado::adOpenKeyset, ado::adLockOptimistic, kDocuments,
                           [&columns](ado::Recordset &rs) {
                               std::vector<ado::Field *> fields;
                               for (const QString &c : columns)
                                   fields.push_back(&rs.Fields(c));
                               return [fields = std::move(fields)] {
                                   qint64 sum = 0;
                                   for (ado::Field *f : fields) {
                                       const automation::Variant v = f->Value();
                                       sum += v.type() == automation::Variant::Type::String ? v.toString().size()
                                                                                            : qint64(v.toDouble());
                                   }
                                   return sum;
                               };
                           });
}
BENCHMARK(BM_PlainSelectOfTheDocuments)->Unit(benchmark::kMillisecond);

// The viewer's road: the template opened alone, its document list, the
// document by id, its stored file read, and a changed file saved back.
void BM_OpenAndSaveA10MBDocument(benchmark::State &state)
{
    data();
    const QByteArray files[] = {largeFile(1), largeFile(2)};
    int turn = 0;
    for (auto _ : state) {
        const auto t = openTemplate(kFileTemplate);
        const auto d = t->DocumentList()->ItemWithId(kLargeDocument);
        const automation::Variant read = d->Content();
        if (read.toBytes().size() != kLargeSize)
            state.SkipWithError("the stored file was not read whole");
        d->letContent(files[turn++ % 2]);
        t->Destroy();
    }
    state.SetBytesProcessed(state.iterations() * kLargeSize * 2);
}
BENCHMARK(BM_OpenAndSaveA10MBDocument)->Unit(benchmark::kMillisecond);

// The same bytes through the database layer alone: the row opened in the
// service's mode, its Content read whole and a changed file written in one
// piece. What the service adds to the road is the difference.
void BM_PlainReadAndWriteOfTheBytes(benchmark::State &state)
{
    data();
    const QByteArray files[] = {largeFile(1), largeFile(2)};
    int turn = 0;
    for (auto _ : state) {
        const auto rs = data().openRows(QStringLiteral("SELECT * FROM Document Where Id = 3"), ado::adOpenKeyset,
                                        ado::adLockOptimistic);
        if (rs->Fields(QStringLiteral("Content")).Value().toBytes().size() != kLargeSize)
            state.SkipWithError("the stored file was not read whole");
        rs->Fields(QStringLiteral("Content")).setValue(files[turn++ % 2]);
        rs->Update();
        rs->Close();
    }
    state.SetBytesProcessed(state.iterations() * kLargeSize * 2);
}
BENCHMARK(BM_PlainReadAndWriteOfTheBytes)->Unit(benchmark::kMillisecond);

// The same bytes read from a file and a changed file written over it (as
// the viewer's temporary file is), without a sync to disk.
void BM_ReadAndWriteA10MBFile(benchmark::State &state)
{
    const testsupport::TempDir folder;
    const QString path = folder.filePath(QStringLiteral("document.rtf"));
    const QByteArray files[] = {largeFile(1), largeFile(2)};
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(largeFile(0));
    }
    int turn = 0;
    for (auto _ : state) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly) || in.readAll().size() != kLargeSize)
            state.SkipWithError("the file was not read whole");
        in.close();
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(files[turn++ % 2]) != kLargeSize)
            state.SkipWithError("the file was not written whole");
        out.close();
    }
    state.SetBytesProcessed(state.iterations() * kLargeSize * 2);
}
BENCHMARK(BM_ReadAndWriteA10MBFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// clsFolderList.Load of a product's folder tree of 2,000 folders (20 at the
// top, 9 below each, 10 below each of those), with the renumbering of every
// level and a walk over the folders, against opening and walking the same
// rows with a plain SELECT through the database layer in the list's own
// cursor mode, in one run on one SQLite data source. The tree is timed with
// its Orderings already 1..n on every level (the state every load leaves),
// and with every Ordering doubled before each load, so that each load
// renumbers every row. A pass before the timings counts the SQL statements
// of one load of each kind, from the ODBC trace of the service's connection.
//
// Build and run (Release, no sanitizers):
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target quarry_folders_bench
//   build/bench/bin/quarry_folders_bench
#include "services/common/bench/statementcount.h"
#include "services/quarry/bench/benchdatasource.h"
#include "services/quarry/catalogue/clsfolderlist.h"
#include "services/quarry/core/threadstate.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr qint32 kProduct = 1;
constexpr int kTop = 20;
constexpr int kMiddle = 9;
constexpr int kBottom = 10;
constexpr int kFolders = kTop + kTop * kMiddle + kTop * kMiddle * kBottom;
const QString kSql = QStringLiteral("SELECT * FROM Folder Where Product = 1 ORDER by Parent, Ordering, Title");

// The suite's schema with product 1's tree, each level stored 1..n, and a
// few folders of another product.
struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        connection->BeginTrans();
        qint32 id = 0;
        const auto insert = [&](const QString &title, qint32 type, qint32 parent, qint32 product, qint32 ordering) {
            connection->Execute(QStringLiteral("Insert Into Folder (Id, Title, Type, Parent, Product, Ordering) "
                                               "Values (?, ?, ?, ?, ?, ?)"),
                                {++id, title, type, parent, product, ordering});
            return id;
        };
        for (int t = 1; t <= kTop; ++t) {
            const qint32 top = insert(QStringLiteral("Folder %1").arg(t), 1 + t % 3, 0, kProduct, t);
            for (int m = 1; m <= kMiddle; ++m) {
                const qint32 middle = insert(QStringLiteral("Folder %1.%2").arg(t).arg(m), 1, top, kProduct, m);
                for (int b = 1; b <= kBottom; ++b)
                    insert(QStringLiteral("Folder %1.%2.%3").arg(t).arg(m).arg(b), 1, middle, kProduct, b);
            }
        }
        for (int o = 1; o <= 10; ++o)
            insert(QStringLiteral("Elsewhere %1").arg(o), 1, 0, 2, o);
        connection->CommitTrans();
    }

    // Every stored position twice what it was: each load renumbers every row.
    void spreadOrderings() const
    {
        connection->Execute(QStringLiteral("Update Folder Set Ordering = Ordering * 2 Where Product = 1"));
    }
};

Data &data()
{
    static Data d;
    return d;
}

qint64 walkTree()
{
    auto list = std::make_shared<quarry::clsFolderList>();
    list->Create();
    list->letParentId(kProduct);
    list->Load();
    qint64 sum = 0;
    const qint32 count = list->Count();
    for (qint32 i = 1; i <= count; ++i) {
        const auto f = list->ItemWithIndex(qint16(i));
        sum += f->Title().size() + f->Ordering() + f->Parent() + f->Index() + f->FolderTypeText().size();
    }
    if (count != kFolders)
        sum = -1;
    list->Destroy();
    return sum;
}

// The statements of one load, with the tree as every load leaves it and
// with every Ordering to be renumbered.
void countStatements()
{
    data();
    const auto connection = quarry::ThreadState::qelm().Connection();
    // A first load, so that the database layer's one-time catalogue reads
    // of the table are not counted.
    walkTree();
    const int steady = service::bench::countStatements(connection, [] { walkTree(); });
    data().spreadOrderings();
    const int renumbering = service::bench::countStatements(connection, [] { walkTree(); });
    std::printf("SQL statements of one load of %d folders (%d levels): %d with every level already 1..n, %d when "
                "every row is renumbered\n",
                kFolders, 3, steady, renumbering);
}

void BM_FolderTreeLoad(benchmark::State &state)
{
    data();
    walkTree(); // leaves every level 1..n
    qint64 sum = 0;
    for (auto _ : state) {
        const qint64 walked = walkTree();
        if (walked < 0)
            state.SkipWithError("the list did not load every folder");
        sum += walked;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kFolders);
}
BENCHMARK(BM_FolderTreeLoad)->Unit(benchmark::kMillisecond);

void BM_FolderTreeLoadRenumberingEveryRow(benchmark::State &state)
{
    data();
    qint64 sum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        data().spreadOrderings();
        state.ResumeTiming();
        const qint64 walked = walkTree();
        if (walked < 0)
            state.SkipWithError("the list did not load every folder");
        sum += walked;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kFolders);
}
BENCHMARK(BM_FolderTreeLoadRenumberingEveryRow)->Unit(benchmark::kMillisecond);

// The product's rows in the list's mode (keyset, optimistic, client cursor),
// the six columns read once per row, fields looked up once.
void BM_PlainSelectOfTheRows(benchmark::State &state)
{
    const QStringList columns{"Id", "Title", "Type", "Parent", "Product", "Ordering"};
    data().timePlainSelect(state, kSql, ado::adOpenKeyset, ado::adLockOptimistic, kFolders,
                           [&columns](ado::Recordset &rs) {
                               std::vector<ado::Field *> fields;
                               for (const QString &c : columns)
                                   fields.push_back(&rs.Fields(c));
                               return [fields = std::move(fields)] {
                                   qint64 sum = 0;
                                   for (ado::Field *f : fields) {
                                       const automation::Variant v = f->Value();
                                       sum += v.isNull() ? 0 : v.toString().size();
                                   }
                                   return sum;
                               };
                           });
}
BENCHMARK(BM_PlainSelectOfTheRows)->Unit(benchmark::kMillisecond);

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

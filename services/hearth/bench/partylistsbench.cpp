// The six detail lists of one party, 50 rows in each (Load and a walk over
// Item by position), against opening and walking the same rows with plain
// SELECTs through the database layer, in one run on one SQLite data source.
// A pass before the timings counts the SQL statements one load of the six
// runs, from the ODBC trace of the service's connection.
#include "services/common/bench/statementcount.h"
#include "services/hearth/bench/sixlists.h"
#include "services/hearth/core/ghearth.h"
#include "services/hearth/details/clsaccountlist.h"
#include "services/hearth/details/clsaddresslist.h"
#include "services/hearth/details/clscommpathlist.h"
#include "services/hearth/details/clsemploymentlist.h"
#include "services/hearth/details/clsphonelist.h"
#include "services/hearth/details/clsskilllist.h"
#include "services/quarry/bench/benchdatasource.h"
#include "testsupport/core/tempdir.h"

#include "platform/ado/session.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <sql.h>
#include <sqlext.h>

#include <cstdio>
#include <memory>

namespace {

constexpr qint32 kParty = 1;
constexpr int kRows = 50;
using hearth::bench::SixListOrders;
using hearth::bench::SixListTables;

struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        hearth::bench::insertSkillTypes(connection);
        for (qint32 id = 1; id <= kRows; ++id) {
            const qint32 type = 1 + id % 3;
            connection->Execute(QStringLiteral(
                                    "Insert Into Account (Id, PartyId, Type, Heldat, HeldWith, Title, "
                                    "Accountnumber, Sortcode) Values (?, ?, ?, 0, 0, 'Current', '1234', '10-20')"),
                                {id, kParty, type});
            connection->Execute(QStringLiteral(
                                    "Insert Into Phone (Id, PartyId, Type, AreaCode, LocalNumber, Extension, "
                                    "InternationalCode) Values (?, ?, ?, '020', '7946 0000', '1', '+44')"),
                                {id, kParty, type});
            connection->Execute(QStringLiteral("Insert Into CommPath (Id, PartyId, Type, Title) Values (?, ?, ?, "
                                               "'someone@example.org')"),
                                {id, kParty, type});
            connection->Execute(QStringLiteral(
                                    "Insert Into Employment (Id, PartyId, Status, StartDate, EndDate, Salary, "
                                    "PayFrequency, Grade, Holidays, DrivingLicence, AppraisalFrequency, "
                                    "AppraisalDate) Values (?, ?, 1, ?, ?, 25000, 1, 1, 20, 1, 1, ?)"),
                                {id, kParty, automation::Variant::date(40000 + id),
                                 automation::Variant::date(41000 + id), automation::Variant::date(42000 + id)});
            connection->Execute(QStringLiteral(
                                    "Insert Into Address (Id, PartyId, Type, Mailing, PostCode, Country, City, "
                                    "County, AddressText) Values (?, ?, ?, 0, 'AB1 2CD', 1, 1, 1, "
                                    "'1 High Street')"),
                                {id, kParty, type});
            connection->Execute(QStringLiteral(
                                    "Insert Into Skill (Id, PartyId, Type, SkillList) Values (?, ?, 1032, '1,2')"),
                                {id, kParty});
        }
    }
};

Data &data()
{
    static Data d;
    return d;
}

template <typename List>
qint64 loadAndWalk()
{
    const auto list = std::make_shared<List>();
    list->Create();
    list->letParty(kParty);
    list->Load();
    qint64 sum = 0;
    const qint32 count = list->Count();
    for (qint32 i = 1; i <= count; ++i)
        sum += list->Item(automation::Variant(qint16(i)))->Id();
    if (count != kRows)
        std::fprintf(stderr, "a list did not load every row\n");
    list->Destroy();
    return sum;
}

qint64 loadSix()
{
    return loadAndWalk<hearth::clsAccountList>() + loadAndWalk<hearth::clsPhoneList>()
           + loadAndWalk<hearth::clsCommPathList>() + loadAndWalk<hearth::clsEmploymentList>()
           + loadAndWalk<hearth::clsAddressList>() + loadAndWalk<hearth::clsSkillList>();
}

void BM_SixListsLoadAndWalk(benchmark::State &state)
{
    data();
    qint64 sum = 0;
    for (auto _ : state)
        sum += loadSix();
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 6 * kRows);
}
BENCHMARK(BM_SixListsLoadAndWalk)->Unit(benchmark::kMicrosecond);

// The same rows, every column read by name on every row, with keyset
// cursors like the lists' (every row fetched at Open).
void BM_PlainSelectsOfTheRows(benchmark::State &state)
{
    const Data &d = data();
    qint64 sum = 0;
    for (auto _ : state) {
        for (int t = 0; t < 6; ++t) {
            const auto rs = d.openRows(QStringLiteral("Select * From %1 Where PartyId = %2 Order by %3")
                                           .arg(QLatin1String(SixListTables[t]))
                                           .arg(kParty)
                                           .arg(QLatin1String(SixListOrders[t])),
                                       ado::adOpenKeyset, ado::adLockOptimistic);
            const int columns = rs->FieldCount();
            for (; !rs->Eof(); rs->MoveNext()) {
                for (int c = 0; c < columns; ++c)
                    sum += rs->Fields(c).Value().isNull() ? 0 : 1;
            }
            rs->Close();
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 6 * kRows);
}
BENCHMARK(BM_PlainSelectsOfTheRows)->Unit(benchmark::kMicrosecond);

// The SQL statements one load of the six runs, counted from the ODBC trace
// of the service's connection.
void countStatements()
{
    data();
    loadSix(); // the database layer's one-time catalogue reads are not counted
    const int statements = service::bench::countStatements(hearth::gHearth::OpenConnection(), [] { loadSix(); });
    std::printf("SQL statements of one load of the six lists (%d rows each): %d\n", kRows, statements);
}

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

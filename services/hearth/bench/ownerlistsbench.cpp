// A party's six detail lists (Load and a walk over Item by position) for one
// party after another, as the contact editor opens them for each contact,
// against the sqlite3 C API running the same six queries for the same party
// (each text prepared afresh, every column of every row read), in one run
// on one SQLite data source. 100 parties, 10 rows in each list of each; the
// parties are taken in turn, so no party's lists were loaded just before.
//
// Both sides run back to back in every iteration; "ratio" is the median time
// of the six lists over the median time of sqlite3.
//
// Build and run (Release, no sanitizers), pinned to one processor:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target hearth_owners_bench
//   taskset -c 3 build/bench/bin/hearth_owners_bench
// Instructions of the timed calls alone:
//   valgrind --tool=callgrind --toggle-collect='*timedLists*' build/bench/bin/hearth_owners_bench
//   (and '*timedNative*'), each count divided by the iterations the run printed.
#include "services/common/bench/nativelist.h"
#include "services/hearth/bench/sixlists.h"
#include "services/quarry/bench/benchdatasource.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using hearth::bench::sixLists;

constexpr qint32 kParties = 100;
constexpr int kRows = 10;
using hearth::bench::SixListOrders;
using hearth::bench::SixListTables;

// Every party's rows: row n of a table belongs to party 1 + (n - 1) / kRows.
struct Data : quarrybench::BenchDataSource
{
    Data()
    {
        hearth::bench::insertSkillTypes(connection);
        const QString rows = numbers();
        const QString from = QStringLiteral(" From %1 Where n <= %2").arg(rows).arg(kParties * kRows);
        const QString party = QStringLiteral("1 + (n - 1) / %1").arg(kRows);
        connection->Execute(QStringLiteral("Insert Into Account (Id, PartyId, Type, Heldat, HeldWith, Title, "
                                           "Accountnumber, Sortcode) Select n, %1, 1 + n % 3, 0, 0, 'Current', "
                                           "'1234', '10-20'")
                                .arg(party)
                            + from);
        connection->Execute(QStringLiteral("Insert Into Phone (Id, PartyId, Type, AreaCode, LocalNumber, Extension, "
                                           "InternationalCode) Select n, %1, 1 + n % 3, '020', '7946 0000', '1', "
                                           "'+44'")
                                .arg(party)
                            + from);
        connection->Execute(QStringLiteral("Insert Into CommPath (Id, PartyId, Type, Title) Select n, %1, 1 + n % 3, "
                                           "'someone@example.org'")
                                .arg(party)
                            + from);
        connection->Execute(QStringLiteral("Insert Into Employment (Id, PartyId, Status, StartDate, EndDate, Salary, "
                                           "PayFrequency, Grade, Holidays, DrivingLicence, AppraisalFrequency, "
                                           "AppraisalDate) Select n, %1, 1, ?, ?, 25000, 1, 1, 20, 1, 1, ?")
                                    .arg(party)
                                + from,
                            {automation::Variant::date(40000), automation::Variant::date(41000),
                             automation::Variant::date(42000)});
        connection->Execute(QStringLiteral("Insert Into Address (Id, PartyId, Type, Mailing, PostCode, Country, City, "
                                           "County, AddressText) Select n, %1, 1 + n % 3, 0, 'AB1 2CD', 1, 1, 1, "
                                           "'1 High Street'")
                                .arg(party)
                            + from);
        connection->Execute(
            QStringLiteral("Insert Into Skill (Id, PartyId, Type, SkillList) Select n, %1, 1032, '1,2'").arg(party)
            + from);
    }
};

Data &data()
{
    static Data d;
    return d;
}

qint64 sixQueries(const service::bench::NativeDatabase &db, const std::vector<QByteArray> &sql, qint32 party)
{
    qint64 rows = 0;
    for (const QByteArray &text : sql)
        rows += db.rows(text, {party});
    return rows;
}

// The timed calls, apart from the warm-up ones so that callgrind counts
// the instructions of the timed iterations alone.
[[gnu::noinline]] qint64 timedLists(qint32 party)
{
    return sixLists(party);
}

[[gnu::noinline]] qint64 timedNative(const service::bench::NativeDatabase &db, const std::vector<QByteArray> &sql,
                                     qint32 party)
{
    return sixQueries(db, sql, party);
}

void BM_SixListsOfSuccessiveParties(benchmark::State &state)
{
    const Data &d = data();
    const service::bench::NativeDatabase db(d.source.databasePath());
    std::vector<QByteArray> sql;
    for (int t = 0; t < 6; ++t)
        sql.push_back(QByteArrayLiteral("Select * From ") + SixListTables[t]
                      + QByteArrayLiteral(" Where PartyId = ? Order by ") + SixListOrders[t]);
    // One of each before the timing: the catalogue of the tables, the caches of both.
    sixLists(kParties);
    sixQueries(db, sql, kParties);
    const auto partyOf = [](qint64 iteration) { return qint32(1 + iteration % kParties); };
    service::bench::timePaired(
        state, 6 * kRows, [&](qint64 i) { return timedNative(db, sql, partyOf(i)); },
        [&](qint64 i) { return timedLists(partyOf(i)); });
}
BENCHMARK(BM_SixListsOfSuccessiveParties)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

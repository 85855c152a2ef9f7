#pragma once

#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "testsupport/database/schemadatasource.h"
#include "testsupport/registry/tempregistry.h"

#include <QString>

#include <initializer_list>

#include <benchmark/benchmark.h>

namespace quarrybench {

// The data source of a benchmark run: a registry of its own, the suite's
// schema on a throw-away SQLite data source and a connection to it. Each
// benchmark adds the rows it measures.
struct BenchDataSource
{
    testsupport::TempRegistry registry;
    testsupport::SchemaDataSource source;
    ado::ConnectionPtr connection;
    bool hasDigits = false;

    BenchDataSource();

    // A derived table of the numbers 1 to 10,000 (column n), for INSERT ...
    // SELECT of many rows at once; its table of the ten digits is made on
    // first use.
    QString numbers();
    // Employees 1 to count (Party and Individual rows of party type 3,
    // named "Employee " + n).
    void addEmployees(int count);
    // The suite's libraries, as the programs find them in their folder.
    static void registerLibraries(std::initializer_list<const char *> files);

    // The rows of a plain SELECT through the database layer, opened with a
    // client cursor (every row fetched at Open) in the given mode.
    ado::RecordsetPtr openRows(const QString &sql, ado::CursorType cursorType, ado::LockType lockType) const;

    // Times a plain SELECT walked to its end: every iteration opens the rows
    // (see openRows) and reads each one with the reader prepare makes for
    // the opened rows (where it may look up its fields once); what the
    // reader returns is summed, so that the reads are not optimised away.
    // A walk that does not find expectedRows rows ends the benchmark with an
    // error.
    template <typename Prepare>
    void timePlainSelect(benchmark::State &state, const QString &sql, ado::CursorType cursorType,
                         ado::LockType lockType, int expectedRows, Prepare prepare) const
    {
        qint64 sum = 0;
        for (auto _ : state) {
            const auto rs = openRows(sql, cursorType, lockType);
            auto readRow = prepare(*rs);
            int rows = 0;
            for (; !rs->Eof(); rs->MoveNext()) {
                sum += readRow();
                ++rows;
            }
            rs->Close();
            if (rows != expectedRows)
                state.SkipWithError("the select did not read every row");
        }
        benchmark::DoNotOptimize(sum);
        state.SetItemsProcessed(state.iterations() * expectedRows);
    }
};

} // namespace quarrybench

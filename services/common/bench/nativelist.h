#pragma once

#include "platform/ado/bench/nativerows.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <vector>

namespace service::bench {

// The reference of the services' list benchmarks: the sqlite3 C API on the
// data source's database file, reading a list's rows as a program written
// straight on sqlite3 would.
class NativeDatabase
{
public:
    explicit NativeDatabase(const QString &path) { sqlite3_open(QFile::encodeName(path).constData(), &m_db); }
    ~NativeDatabase() { sqlite3_close(m_db); }
    NativeDatabase(const NativeDatabase &) = delete;
    NativeDatabase &operator=(const NativeDatabase &) = delete;

    // Prepares sql afresh, binds the integers to its "?" markers in order,
    // steps through every row reading each column into the Qt type a list
    // reads it as (an integer, or text) and finalizes; returns the rows read.
    qint64 rows(const QByteArray &sql, std::initializer_list<qint32> params) const
    {
        return nativeRows(m_db, sql, params);
    }

private:
    sqlite3 *m_db = nullptr;
};

// Runs both sides back to back in every iteration, so that a busy machine
// slows them alike: native(i) and service(i) for the i-th iteration (from 0),
// each giving the rows it read, which must be expectedRows. The counters are
// the median time of each side and "ratio", the service's median over
// sqlite3's.
template <typename Native, typename Service>
void timePaired(benchmark::State &state, qint64 expectedRows, Native &&native, Service &&service)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> nativeTimes;
    std::vector<double> serviceTimes;
    qint64 iteration = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const qint64 nativeRows = native(iteration);
        const auto t1 = Clock::now();
        const qint64 serviceRows = service(iteration);
        const auto t2 = Clock::now();
        ++iteration;
        if (nativeRows != expectedRows || serviceRows != expectedRows)
            state.SkipWithError("a side did not read every row");
        nativeTimes.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        serviceTimes.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    if (nativeTimes.empty())
        return;
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double serviceMedian = median(serviceTimes);
    const double nativeMedian = median(nativeTimes);
    state.counters["service_us"] = serviceMedian;
    state.counters["sqlite3_us"] = nativeMedian;
    state.counters["ratio"] = serviceMedian / nativeMedian;
    state.SetItemsProcessed(state.iterations() * expectedRows);
}

} // namespace service::bench

#pragma once

#include <sqlite3.h>

#include <QByteArray>
#include <QChar>
#include <QString>

#include <benchmark/benchmark.h>

#include <initializer_list>

// The reference of the list benchmarks: the sqlite3 C API reading a list's
// rows as a program written straight on sqlite3 would. Prepares sql afresh,
// binds the integers to its "?" markers in order, steps through every row
// reading each column into the Qt type a list reads it as (an integer, or
// text) and finalizes; returns the rows read.
inline qint64 nativeRows(sqlite3 *db, const QByteArray &sql, std::initializer_list<qint32> params = {})
{
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &select, nullptr);
    int marker = 1;
    for (const qint32 p : params)
        sqlite3_bind_int(select, marker++, p);
    const int columns = sqlite3_column_count(select);
    qint64 rows = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(select, c) == SQLITE_INTEGER) {
                const qint32 v = sqlite3_column_int(select, c);
                benchmark::DoNotOptimize(v);
            } else {
                const QString v(static_cast<const QChar *>(sqlite3_column_text16(select, c)),
                                sqlite3_column_bytes16(select, c) / 2);
                benchmark::DoNotOptimize(v);
            }
        }
        ++rows;
    }
    sqlite3_finalize(select);
    return rows;
}

#pragma once

#include <sqlite3.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A database for a benchmark run, made with the sqlite3 API in a folder of
// its own: the schema, then rows 1..rows inserted in one transaction, each
// bound by bindRow(insert, row) and stepped.
struct BenchDatabase
{
    QTemporaryDir dir;
    QString path;

    template <typename BindRow>
    BenchDatabase(const char *schema, const char *insertSql, int rows, BindRow bindRow)
        : path(dir.filePath(QStringLiteral("bench.db")))
    {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db, schema, nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db, insertSql, -1, &insert, nullptr);
        for (int i = 1; i <= rows; ++i) {
            bindRow(insert, i);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    // The database through the SQLite ODBC driver.
    QString connectionString() const
    {
        return QStringLiteral("Driver=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so;Database=") + path;
    }

    // The database through sqlite3 directly, with the driver's default
    // synchronous setting, for the same writes.
    sqlite3 *openNative() const
    {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        return db;
    }
};

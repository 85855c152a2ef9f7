#pragma once

#include "platform/ado/ado.h"
#include "platform/automation/error.h"
#include "testsupport/automation/expecterror.h"
#include "testsupport/automation/variantprinter.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <chrono>
#include <ostream>
#include <thread>

using testsupport::expectError;

// The layer's log lines (category tarvel.ado, every level enabled) while
// the object lives; other categories pass on as before.
class AdoLogCapture
{
public:
    AdoLogCapture()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tarvel.ado*=true"));
        s_previous = qInstallMessageHandler(&AdoLogCapture::handle);
    }
    ~AdoLogCapture()
    {
        qInstallMessageHandler(s_previous);
        QLoggingCategory::setFilterRules(QString());
        const QMutexLocker lock(&s_mutex);
        s_lines.clear();
    }
    AdoLogCapture(const AdoLogCapture &) = delete;
    AdoLogCapture &operator=(const AdoLogCapture &) = delete;

    QStringList lines() const
    {
        const QMutexLocker lock(&s_mutex);
        return s_lines;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (context.category && qstrcmp(context.category, "tarvel.ado") == 0) {
            const QMutexLocker lock(&s_mutex);
            s_lines << text;
        } else if (s_previous) {
            s_previous(type, context, text);
        }
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
};

// The value of a field of the current row.
inline automation::Variant value(const ado::RecordsetPtr &rs, const QString &field)
{
    return rs->Fields(field).Value();
}

// A row set opened with the client cursor.
inline ado::RecordsetPtr openRecordset(const QString &sql, const ado::ConnectionPtr &connection,
                                       ado::CursorType cursorType = ado::adOpenKeyset,
                                       ado::LockType lockType = ado::adLockOptimistic)
{
    auto rs = ado::Recordset::create();
    rs->setCursorLocation(ado::adUseClient);
    rs->Open(sql, connection, cursorType, lockType, -1);
    return rs;
}

// DDL written once for both engines: %BLOB%, %DATETIME% and %MEMO% stand
// for each engine's long binary, date-time and long text types.
inline QString ddl(ado::Engine engine, QString text)
{
    const bool pg = engine == ado::Engine::PostgreSQL;
    text.replace(QLatin1String("%BLOB%"), pg ? QLatin1String("BYTEA") : QLatin1String("BLOB"));
    text.replace(QLatin1String("%DATETIME%"), pg ? QLatin1String("TIMESTAMP") : QLatin1String("DATETIME"));
    text.replace(QLatin1String("%MEMO%"), pg ? QLatin1String("TEXT") : QLatin1String("MEMO"));
    return text;
}

// The Id values of the rows of a row set, walked from the first.
inline QList<int> ids(const ado::RecordsetPtr &rs, const QString &field = QStringLiteral("Id"))
{
    QList<int> list;
    rs->MoveFirst();
    while (!rs->Eof()) {
        const automation::Variant v = rs->Fields(field).Value();
        list << (v.isNull() ? -999 : v.toInt32());
        rs->MoveNext();
    }
    return list;
}

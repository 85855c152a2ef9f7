#pragma once

#include "platform/ado/connection.h"
#include "platform/ado/session.h"
#include "testsupport/core/tempdir.h"

#include <QByteArray>
#include <QFile>

#include <sql.h>
#include <sqlext.h>

#include <initializer_list>

namespace service::testing {

// The calls of the ODBC functions named that steps() makes on connection,
// counted from its ODBC trace. A call is traced as a header line naming the
// function's source file ("[SQLPrepareW.c]"), then "Entry:" (and later a
// header and "Exit:"); a name matches the start of the file's name, so
// "SQLPrepare" counts SQLPrepare and SQLPrepareW.
template <typename Steps>
int tracedCalls(const ado::ConnectionPtr &connection, std::initializer_list<const char *> functions, Steps &&steps)
{
    const testsupport::TempDir folder;
    const QByteArray trace = folder.filePath(QStringLiteral("trace.log")).toLocal8Bit();
    const SQLHDBC handle = connection->session()->handle();
    SQLSetConnectAttr(handle, SQL_ATTR_TRACEFILE, SQLPOINTER(trace.constData()), SQL_NTS);
    SQLSetConnectAttr(handle, SQL_ATTR_TRACE, SQLPOINTER(SQL_OPT_TRACE_ON), 0);
    steps();
    SQLSetConnectAttr(handle, SQL_ATTR_TRACE, SQLPOINTER(SQL_OPT_TRACE_OFF), 0);
    QFile log(QString::fromLocal8Bit(trace));
    int calls = 0;
    if (!log.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = log.readAll().split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i + 1].contains("Entry:"))
            continue;
        for (const char *function : functions) {
            if (lines[i].contains(QByteArray("[") + function)) {
                ++calls;
                break;
            }
        }
    }
    return calls;
}

} // namespace service::testing

#pragma once

#include "platform/ado/connection.h"
#include "platform/ado/session.h"
#include "testsupport/core/tempdir.h"

#include <QFile>

#include <sql.h>
#include <sqlext.h>

namespace service::bench {

// The SQL statements that steps() runs on connection, counted from its ODBC
// trace. A call is traced as a header line naming the function's source file,
// then "Entry:" (and later a header and "Exit:"); every run of a statement is
// one entry of SQLExecute or SQLExecDirect.
template <typename Steps>
int countStatements(const ado::ConnectionPtr &connection, Steps &&steps)
{
    const testsupport::TempDir folder;
    const QByteArray trace = folder.filePath(QStringLiteral("trace.log")).toLocal8Bit();
    const SQLHDBC handle = connection->session()->handle();
    SQLSetConnectAttr(handle, SQL_ATTR_TRACEFILE, SQLPOINTER(trace.constData()), SQL_NTS);
    SQLSetConnectAttr(handle, SQL_ATTR_TRACE, SQLPOINTER(SQL_OPT_TRACE_ON), 0);
    steps();
    SQLSetConnectAttr(handle, SQL_ATTR_TRACE, SQLPOINTER(SQL_OPT_TRACE_OFF), 0);
    QFile log(QString::fromLocal8Bit(trace));
    int statements = 0;
    if (log.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = log.readAll().split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const bool run = lines[i].contains("[SQLExecute.c]") || lines[i].contains("[SQLExecDirect");
            if (run && lines[i + 1].contains("Entry:"))
                ++statements;
        }
    }
    return statements;
}

} // namespace service::bench

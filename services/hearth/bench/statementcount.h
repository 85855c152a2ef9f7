#pragma once

#include "platform/ado/session.h"
#include "services/hearth/core/ghearth.h"
#include "testsupport/core/tempdir.h"

#include <QFile>

#include <sql.h>
#include <sqlext.h>

namespace hearthbench {

// The SQL statements that steps() runs on the service's connection, counted
// from its ODBC trace: every run is one entry of SQLExecute or SQLExecDirect.
template <typename Steps>
int countStatements(Steps &&steps)
{
    const auto connection = hearth::gHearth::OpenConnection();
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

} // namespace hearthbench

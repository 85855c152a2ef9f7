#pragma once

#include "platform/ado/command.h"
#include "platform/ado/connection.h"
#include "platform/ado/recordset.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>

namespace service {

// A service's per-thread command of its short SQL routines, the flag that
// says it is bound to a connection, and the slot of the row set its latest
// routine returned. Each service keeps its own in its thread state, so the
// routines below run on the state of whichever service calls them.
struct SqlSlot
{
    ado::CommandPtr sharedCommand;
    bool commandBound = false;
    ado::RecordsetPtr lastRecordset;
};

// The short SQL routines both data services share, on one service's slot.
// The connection is asked for only when the command is bound: the command
// stays bound to that connection object until ReleaseCommand. None of them
// ends quietly: a failure travels to the calling member.
class SharedSql
{
public:
    using ConnectionSource = ado::ConnectionPtr (*)();

    SharedSql(SqlSlot &slot, ConnectionSource connection) : m_slot(slot), m_connection(connection) {}

    // Runs sql (with values for its "?" markers) on the slot's command and
    // puts the row set into the slot; binds a new command first when none is
    // bound.
    void run(const QString &sql, const QList<automation::Variant> &params = {});
    // Drops the command and clears its bound flag: the next run binds anew.
    void releaseCommand();
    void emptySlot();
    // Runs a lookup and reads one column of its first row; no row gives
    // noRow. The row set is closed and the slot emptied afterwards.
    automation::Variant lookup(const QString &sql, const QString &column, const automation::Variant &noRow,
                               const QList<automation::Variant> &params = {});

    // The title of a master-list entry (group and id at least 1), empty text
    // without such a row; below 1 no query is run.
    QString GetTypeTitle(qint32 group, qint32 id);
    // The Name of the party with that id (at least 1), empty text without one.
    QString GetPartyName(qint32 id);

    // Whether a name may enter an SQL text as a table: only the suite's own.
    static bool isSuiteTable(const QString &name);

private:
    SqlSlot &m_slot;
    ConnectionSource m_connection;
};

} // namespace service

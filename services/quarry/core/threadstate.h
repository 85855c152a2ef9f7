#pragma once

#include "platform/ado/command.h"
#include "platform/ado/recordset.h"
#include "services/common/sharedsql.h"
#include "services/common/threadslotgroup.h"

#include <QString>

#include <memory>

namespace quarry {

class gQELM;

// What the service keeps once per client thread. Each thread that uses the
// service has its own: its gQELM (and through it its connection), the
// command and result slot of the shared SQL routines, and their one-entry
// caches. Slots start empty and live as long as the thread; nothing is
// shared between threads, so nothing is locked. An area keeps per-thread
// state of its own in a slot of threadSlots(), which release() empties too.
//
// The shared command and whether it is bound to a connection (it stays bound
// to the connection it was given until released, even when the thread's
// connection is replaced later), and the row set of the latest shared SQL
// routine, are the SqlSlot that the routines both services share run on.
class ThreadState : public service::SqlSlot
{
public:
    // This thread's state, made on its first use.
    static ThreadState &current();
    // This thread's gQELM, made on first use and never dropped while the
    // thread uses the service.
    static gQELM &qelm();
    // Ends this thread's use of the service now, as the thread's end does:
    // its gQELM, connection, command and caches go, and the next use starts
    // afresh. For a client (or a test) that moves to another data source.
    static void release();
    // The group of the service's per-thread slots that areas join
    // (service::GroupedPerThread); release() empties them before the core's.
    static service::ThreadSlotGroup &threadSlots();

    // The thread's gQELM: every list and routine of the service uses its
    // connection.
    std::shared_ptr<gQELM> threadQelm;

    // One-entry caches of the lookups; each lookup replaces its entry.
    struct
    {
        qint32 id = 0;
        QString title;
    } appraisalTitle, titleById;
    struct
    {
        qint32 group = 0;
        QString ids;
        QString titles;
    } titles;
};

} // namespace quarry

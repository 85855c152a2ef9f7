#pragma once

#include "platform/ado/connection.h"
#include "services/common/sharedsql.h"

namespace hearth {

// What Hearth keeps once per client thread, apart from Quarry's: the
// thread's connection (none before the first use; after a failed open the
// unopened object, which stays for the rest of the thread), and the command
// and result slot of its SQL routines (SqlSlot). Made on the thread's first
// use and kept while the thread lives; nothing is shared between threads.
class ThreadState : public service::SqlSlot
{
public:
    // This thread's state, made on its first use.
    static ThreadState &current();
    // Ends this thread's use of the service now, as the thread's end does.
    static void release();

    ado::ConnectionPtr connection;
};

} // namespace hearth

#pragma once

#include "platform/automation/quietly.h"

#include <QLoggingCategory>

#include <utility>

namespace quarry {

// The service's traces: one line for every failure a member swallows, off
// unless QT_LOGGING_RULES enables "tarvel.quarry.info".
Q_DECLARE_LOGGING_CATEGORY(lcQuarry)

// The service's one way of failing (automation::quietly under Quarry's own
// category): nearly every member runs its steps through quietly(). The first
// step that throws ends the steps at once; the failure is cleared, so the
// caller sees a normal return, and whatever the steps set before (a result,
// an out-argument, a row written, an item added) stays as it was at that
// moment. The failure is counted for the thread and leaves its trace line.
//
//     qint32 result = 0;
//     quietly([&] { ...; result = ...; });
//     return result;
//
// The few members that leave a trace of the failure pass a handler: it runs
// with the failure as the thread's error being handled
// (automation::HandledError::current()), and whatever the handler itself
// throws travels on to the caller (a log file that cannot be written).
template <typename Steps, typename Handler = automation::detail::NoHandler>
void quietly(Steps &&steps, Handler &&onFailure = Handler())
{
    automation::quietly(lcQuarry(), std::forward<Steps>(steps), std::forward<Handler>(onFailure));
}

// The common shape of a member with a result: the result starts at its
// initial value, the steps set it, and a failure leaves what was set so far.
//
//     return quietResult<qint32>(0, [&](qint32 &result) { ... });
template <typename R, typename Steps>
R quietResult(R initial, Steps &&steps)
{
    return automation::quietResult<R>(lcQuarry(), std::move(initial), std::forward<Steps>(steps));
}

} // namespace quarry

#pragma once

#include "platform/automation/error.h"
#include "platform/automation/handlederror.h"

#include <exception>
#include <utility>

namespace hearth {

// The service's one way of failing: nearly every member runs its steps
// through quietly(). The first step that throws ends the steps at once; the
// failure is cleared, so the caller sees a normal return, and whatever the
// steps set before (a result, an out-argument, a row written, an item added)
// stays as it was at that moment.
//
//     qint32 result = 0;
//     quietly([&] { ...; result = ...; });
//     return result;
//
// The few members that leave a trace of the failure pass a handler: it runs
// with the failure as the thread's error being handled
// (automation::HandledError::current()), and whatever the handler itself
// throws travels on to the caller (a log file that cannot be written).
//
// Only failures that a step can report are caught: automation::Error and
// the standard exceptions. Anything else is a programming error and is not
// hidden.
namespace detail {
struct NoHandler
{
    void operator()() const {}
};
} // namespace detail

template <typename Steps, typename Handler = detail::NoHandler>
void quietly(Steps &&steps, Handler &&onFailure = Handler())
{
    try {
        std::forward<Steps>(steps)();
    } catch (const automation::Error &) {
        const automation::HandledError handling;
        std::forward<Handler>(onFailure)();
    } catch (const std::exception &) {
        const automation::HandledError handling;
        std::forward<Handler>(onFailure)();
    }
}

// The common shape of a member with a result: the result starts at its
// initial value, the steps set it, and a failure leaves what was set so far.
//
//     return quietResult<qint32>(0, [&](qint32 &result) { ... });
template <typename R, typename Steps>
R quietResult(R initial, Steps &&steps)
{
    R result = std::move(initial);
    quietly([&] { std::forward<Steps>(steps)(result); });
    return result;
}

} // namespace hearth

#pragma once

#include "platform/automation/error.h"
#include "platform/automation/handlederror.h"

#include <QLoggingCategory>
#include <QString>

#include <exception>
#include <utility>

namespace automation {

// The failures that quietly() swallowed on this thread, for the traces and
// for tests that must notice a failure nobody else sees.
class QuietFailures
{
public:
    // How many since the thread began or since the last reset().
    static int count();
    static void reset();
    // The trace line of the last one on this thread, empty when none.
    static QString last();

    // Counts error as swallowed on this thread and writes its trace line
    // under category. quietly() calls it; so does a member that swallows a
    // failure its own way.
    static void record(const QLoggingCategory &category, const Error &error);
};

// The data services' one way of failing: nearly every member runs its steps
// through quietly(). The first step that throws ends the steps at once; the
// failure is cleared, so the caller sees a normal return, and whatever the
// steps set before (a result, an out-argument, a row written, an item added)
// stays as it was at that moment.
//
//     qint32 result = 0;
//     automation::quietly(lcQuarry(), [&] { ...; result = ...; });
//     return result;
//
// A swallowed failure is counted (QuietFailures) and leaves one trace line at
// info level under the service's own logging category, naming the call in
// progress (currentCall(): class and member, or "(direct call)"), the error
// number, source and description; nothing else, so no argument value or
// connection text reaches a log. Declared with
//     Q_LOGGING_CATEGORY(lcQuarry, "tarvel.quarry", QtWarningMsg)
// the line is off unless QT_LOGGING_RULES enables it ("tarvel.quarry.info=true").
//
// The few members that leave a trace of their own pass a handler: it runs
// after the trace line, with the failure as the thread's error being handled
// (HandledError::current()), and whatever the handler itself throws travels
// on to the caller (a log file that cannot be written).
//
// Only failures that a step can report are caught: Error and the other
// standard exceptions. Anything else is a programming error and is not
// hidden.
namespace detail {

struct NoHandler
{
    void operator()() const {}
};

// The body of quietly()'s catch block.
template <typename Handler>
void swallowCurrentException(const QLoggingCategory &category, Handler &&onFailure)
{
    const HandledError handling;
    QuietFailures::record(category, handling.error());
    std::forward<Handler>(onFailure)();
}

} // namespace detail

template <typename Steps, typename Handler = detail::NoHandler>
void quietly(const QLoggingCategory &category, Steps &&steps, Handler &&onFailure = Handler())
{
    try {
        std::forward<Steps>(steps)();
    } catch (const std::exception &) { // Error among them
        detail::swallowCurrentException(category, std::forward<Handler>(onFailure));
    }
}

// The common shape of a member with a result: the result starts at its
// initial value, the steps set it, and a failure leaves what was set so far.
//
//     return automation::quietResult<qint32>(lcQuarry(), 0, [&](qint32 &result) { ... });
template <typename R, typename Steps>
R quietResult(const QLoggingCategory &category, R initial, Steps &&steps)
{
    R result = std::move(initial);
    quietly(category, [&] { std::forward<Steps>(steps)(result); });
    return result;
}

} // namespace automation

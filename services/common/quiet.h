#pragma once

#include "platform/automation/quietly.h"

#include <QLoggingCategory>

#include <utility>

// A data service's one way of failing: automation::quietly() under the
// service's own logging category, as the free functions quietly() and
// quietResult() of the service's namespace. Nearly every member runs its
// steps through quietly(): the first step that throws ends the steps at once;
// the failure is cleared, so the caller sees a normal return, and whatever the
// steps set before (a result, an out-argument, a row written, an item added)
// stays as it was at that moment. The failure is counted for the thread and
// leaves one trace line under the category (off unless QT_LOGGING_RULES
// enables "tarvel.<service>.info").
//
//     qint32 result = 0;
//     quietly([&] { ...; result = ...; });
//     return result;
//
//     return quietResult<qint32>(0, [&](qint32 &result) { ... });
//
// The few members that leave a trace of the failure pass a handler: it runs
// with the failure as the thread's error being handled
// (automation::HandledError::current()), and whatever the handler itself
// throws travels on to the caller (a log file that cannot be written).
//
// A service declares its category and the two functions in its namespace with
// one line in a header (and Q_LOGGING_CATEGORY in one .cpp):
//
//     TARVEL_SERVICE_QUIETLY(lcQuarry)
#define TARVEL_SERVICE_QUIETLY(category) \
    Q_DECLARE_LOGGING_CATEGORY(category) \
    template <typename Steps, typename Handler = ::automation::detail::NoHandler> \
    void quietly(Steps &&steps, Handler &&onFailure = Handler()) \
    { \
        ::automation::quietly(category(), std::forward<Steps>(steps), std::forward<Handler>(onFailure)); \
    } \
    template <typename R, typename Steps> \
    R quietResult(R initial, Steps &&steps) \
    { \
        return ::automation::quietResult<R>(category(), std::move(initial), std::forward<Steps>(steps)); \
    }

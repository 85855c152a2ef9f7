#pragma once

#include "desktop/frame/errors/reportederror.h"

#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class QWidget;

namespace frame {

// How the suite's programs deal with a failing step: an error box with the
// exception's own message, a carriage return and a fixed text naming the
// step ("Form not created"), and then either the program goes on (guard) or
// the failure travels on to the caller without another box (guardOrRaise).
// Whatever still escapes a slot or an event handler goes to the general
// handler (handled() and runHandled() at the source, Application::notify as
// the last line of defence) and is shown with its message alone; no
// exception ever crosses Qt's event loop.
class ErrorHandler
{
public:
    // How the fixed text follows the message.
    enum class Join {
        CarriageReturn, // "<message>\r<step>": most steps
        Direct,         // "<message><step>": the few that append it directly
    };

    // The text of an exception: its message as it gave it.
    static QString messageOf(const std::exception_ptr &error);
    static QString stepText(const QString &message, const QString &step, Join join = Join::CarriageReturn);

    // Shows the error box of a failed step.
    static void reportStep(const std::exception_ptr &error, const QString &step, Join join = Join::CarriageReturn,
                           QWidget *parent = nullptr);

    // Runs the step; when it fails, shows its error box and answers false.
    static bool guard(const QString &step, const std::function<void()> &run, Join join = Join::CarriageReturn,
                      QWidget *parent = nullptr);
    // Runs the step; when it fails, shows its error box and raises a
    // ReportedError with the exception's message.
    static void guardOrRaise(const QString &step, const std::function<void()> &run, Join join = Join::CarriageReturn,
                             QWidget *parent = nullptr);

    // The general handler: an exception nobody handled is shown with its
    // message alone (a ReportedError is not shown again).
    static void handleUncaught(const std::exception_ptr &error);
    // Runs f under the general handler: for event handlers and slots that
    // may fail.
    static bool runHandled(const std::function<void()> &run);

    // A slot for connect() that runs f under the general handler, passing
    // on the signal's arguments when f takes them:
    //     connect(button, &QPushButton::clicked, this, ErrorHandler::handled([this] { ... }));
    // Connect every slot that may fail this way. Qt's own code is built
    // without exception support: an exception that passes through it on
    // its way to Application::notify (the last line of defence) leaves
    // Qt's state behind unwound.
    template <typename F>
    static auto handled(F f)
    {
        return [f = std::move(f)](auto &&...args) {
            runHandled([&] {
                if constexpr (std::is_invocable_v<F &, decltype(args)...>)
                    f(std::forward<decltype(args)>(args)...);
                else
                    f();
            });
        };
    }
};

} // namespace frame

#include "desktop/frame/tests/loadedlibrary.h"

#include "desktop/frame/busy/busystate.h"
#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/dialogs/standarddialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"

#include <QDialog>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern "C" {

__attribute__((visibility("default"))) void frametest_library_error_box(const char *text)
{
    frame::MessageBoxes::error(QString::fromUtf8(text));
}

__attribute__((visibility("default"))) bool frametest_library_confirm(const char *text)
{
    return frame::MessageBoxes::confirm(QString::fromUtf8(text));
}

__attribute__((visibility("default"))) char *frametest_library_input_box(const char *caption, const char *prompt)
{
    const std::optional<QString> text = frame::StandardDialogs::input(QString::fromUtf8(caption),
                                                                      QString::fromUtf8(prompt));
    return text ? ::strdup(text->toUtf8().constData()) : nullptr;
}

__attribute__((visibility("default"))) void frametest_library_fail_step(const char *step, const char *message)
{
    frame::ErrorHandler::guardOrRaise(QString::fromUtf8(step), [message] { throw std::runtime_error(message); });
}

__attribute__((visibility("default"))) void frametest_library_set_busy(bool busy)
{
    frame::SetBusy(busy, nullptr);
}

__attribute__((visibility("default"))) bool frametest_library_is_busy()
{
    return frame::IsBusy();
}

__attribute__((visibility("default"))) void frametest_library_plain_box(const char *text)
{
    frame::MessageRequest request;
    request.icon = frame::MessageIcon::None;
    request.text = QString::fromUtf8(text);
    frame::MessageBoxes::show(request);
}

__attribute__((visibility("default"))) int frametest_library_show_dialog(const char *caption)
{
    QDialog dialog;
    dialog.setWindowTitle(QString::fromUtf8(caption));
    return frame::ModalDialogs::exec(dialog);
}
}

#pragma once

#include <QList>
#include <QString>

namespace frame {

enum class MessageIcon {
    Error,
    Warning,
    Question,
    Information,
    // A box without an icon (the control library's editor boxes).
    None,
};

enum class MessageButton {
    None,
    Ok,
    Cancel,
    Yes,
    No,
    Abort,
    Retry,
    Ignore,
};

// One message box as the program asks for it: what MessageBoxes shows on
// the screen, or hands to the answerer of a test.
struct MessageRequest
{
    MessageIcon icon = MessageIcon::Information;
    QString caption;
    // As the program wrote it, a lone carriage return included.
    QString text;
    QList<MessageButton> buttons{MessageButton::Ok};
    MessageButton defaultButton = MessageButton::Ok;
    // The answer when the box is closed without a button (Escape, the
    // close box).
    MessageButton escapeButton = MessageButton::Ok;
};

} // namespace frame

#include "desktop/frame/messages/messageboxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace frame {

namespace {

MessageAnswerer *installed = nullptr;

QMessageBox::StandardButton toStandard(MessageButton button)
{
    switch (button) {
    case MessageButton::Ok:
        return QMessageBox::Ok;
    case MessageButton::Cancel:
        return QMessageBox::Cancel;
    case MessageButton::Yes:
        return QMessageBox::Yes;
    case MessageButton::No:
        return QMessageBox::No;
    case MessageButton::Abort:
        return QMessageBox::Abort;
    case MessageButton::Retry:
        return QMessageBox::Retry;
    case MessageButton::Ignore:
        return QMessageBox::Ignore;
    case MessageButton::None:
        break;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

bool canShow()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && platform != u"minimal";
}

// The modal box itself, for a request that is complete (caption and
// buttons set).
MessageButton showOnScreen(const MessageRequest &request, QWidget *parent)
{
    QMessageBox box(toQtIcon(request.icon), request.caption, MessageBoxes::displayText(request.text),
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QList<QPair<QAbstractButton *, MessageButton>> buttons;
    for (MessageButton button : std::as_const(request.buttons)) {
        QPushButton *added = box.addButton(toStandard(button));
        buttons.append({added, button});
        if (button == request.defaultButton)
            box.setDefaultButton(added);
        if (button == request.escapeButton)
            box.setEscapeButton(added);
    }
    box.exec();
    for (const auto &[widget, button] : std::as_const(buttons)) {
        if (box.clickedButton() == widget)
            return button;
    }
    return request.escapeButton;
}

MessageRequest simple(MessageIcon icon, const QString &text)
{
    MessageRequest request;
    request.icon = icon;
    request.text = text;
    return request;
}

} // namespace

QString MessageBoxes::defaultCaption(MessageIcon icon)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QString name = QGuiApplication::applicationDisplayName();
        if (!name.isEmpty())
            return name;
    }
    switch (icon) {
    case MessageIcon::Error:
        return QCoreApplication::translate("frame::MessageBoxes", "Error");
    case MessageIcon::Warning:
        return QCoreApplication::translate("frame::MessageBoxes", "Warning");
    case MessageIcon::Question:
        return QCoreApplication::translate("frame::MessageBoxes", "Confirm");
    case MessageIcon::Information:
    case MessageIcon::None:
        break;
    }
    return QCoreApplication::translate("frame::MessageBoxes", "Information");
}

QString MessageBoxes::displayText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

MessageButton MessageBoxes::show(const MessageRequest &given, QWidget *parent)
{
    MessageRequest request = given;
    if (request.caption.isEmpty())
        request.caption = defaultCaption(request.icon);
    if (request.buttons.isEmpty())
        request.buttons = {MessageButton::Ok};

    if (installed) {
        const MessageButton answer = installed->answer(request);
        return request.buttons.contains(answer) ? answer : request.escapeButton;
    }
    if (!canShow()) {
        std::fprintf(stderr, "[message box] %s: %s\n", qPrintable(request.caption),
                     qPrintable(displayText(request.text)));
        return request.escapeButton;
    }
    return showOnScreen(request, parent);
}

void MessageBoxes::error(const QString &text, QWidget *parent)
{
    show(simple(MessageIcon::Error, text), parent);
}

void MessageBoxes::warning(const QString &text, QWidget *parent)
{
    show(simple(MessageIcon::Warning, text), parent);
}

void MessageBoxes::information(const QString &text, QWidget *parent)
{
    show(simple(MessageIcon::Information, text), parent);
}

bool MessageBoxes::confirm(const QString &text, QWidget *parent)
{
    MessageRequest request = simple(MessageIcon::Warning, text);
    request.buttons = {MessageButton::Yes, MessageButton::No};
    request.defaultButton = MessageButton::Yes;
    request.escapeButton = MessageButton::No;
    return show(request, parent) == MessageButton::Yes;
}

MessageButton MessageBoxes::ask(const QString &text, const QList<MessageButton> &buttons, QWidget *parent)
{
    MessageRequest request = simple(MessageIcon::Question, text);
    if (!buttons.isEmpty()) {
        request.buttons = buttons;
        request.defaultButton = buttons.front();
        request.escapeButton = buttons.back();
    }
    return show(request, parent);
}

MessageAnswerer *MessageBoxes::answerer()
{
    return installed;
}

MessageAnswerer *MessageBoxes::setAnswerer(MessageAnswerer *answerer)
{
    return std::exchange(installed, answerer);
}

} // namespace frame

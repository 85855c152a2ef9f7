#include "desktop/frame/messaging/windowreceiver.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/constants.h"
#include "platform/shell/error.h"
#include "platform/shell/windowendpoint.h"
#include "platform/shell/windowmessenger.h"

namespace frame {

WindowReceiver::WindowReceiver(QWidget *window, const QString &className)
    : QObject(window), m_window(window), m_className(className)
{
    try {
        m_endpoint = std::make_unique<shell::WindowEndpoint>(className, window->windowTitle(),
                                                             [this](const shell::WindowMessage &m) {
                                                                 return receive(m);
                                                             });
    } catch (const shell::Error &e) {
        qWarning("The window \"%s\" cannot receive messages: %s", qPrintable(window->windowTitle()), e.what());
        return;
    }
    connect(window, &QWidget::windowTitleChanged, this, &WindowReceiver::followTitle);
}

WindowReceiver::~WindowReceiver() = default;

qint64 WindowReceiver::receive(const shell::WindowMessage &message)
{
    qint64 result = 0;
    ErrorHandler::runHandled([&] {
        if (m_handler)
            result = m_handler(message);
        emit messageReceived(message.message, message.wParam, message.lParam);
    });
    return result;
}

void WindowReceiver::followTitle(const QString &title)
{
    if (!m_endpoint)
        return;
    try {
        m_endpoint->setCaption(title);
    } catch (const shell::Error &e) {
        qWarning("The window \"%s\" cannot be registered under its new caption: %s", qPrintable(title), e.what());
    }
}

bool SendToNavigator(quint32 message)
{
    return shell::WindowMessenger::send(shell::WindowQuery::byCaption(NavigatorCaption), {message, 0, 0}).status
           == shell::WindowMessenger::Status::Delivered;
}

} // namespace frame

#include "platform/mail/sendtask.h"

#include <QMetaObject>

namespace mail {

SendTask::SendTask(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<mail::SendOutcome>();
}

SendTask::~SendTask()
{
    m_cancelled = true;
    join();
}

void SendTask::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool SendTask::start(const MailMessage &message, const ServerSettings &server, const SendLimits &limits)
{
    if (m_running)
        return false;
    join();
    m_running = true;
    m_cancelled = false;
    // The thread reaches the task only through calls queued to it: the
    // destructor joins the thread first, and a call still queued when the
    // task goes is dropped with it.
    m_thread = std::thread([this, message, server, limits] {
        SendObserver observer;
        observer.cancelled = &m_cancelled;
        observer.connected = [this] {
            QMetaObject::invokeMethod(
                this, [this] { emit connected(); }, Qt::QueuedConnection);
        };
        const SendOutcome outcome = sendMail(message, server, limits, observer);
        QMetaObject::invokeMethod(
            this,
            [this, outcome] {
                m_running = false;
                emit finished(outcome);
            },
            Qt::QueuedConnection);
    });
    return true;
}

} // namespace mail

#pragma once

#include "platform/mail/smtpclient.h"

#include <QObject>

#include <atomic>
#include <thread>

namespace mail {

// One send on a thread of its own, so the window that starts it keeps
// painting. Its signals arrive in the thread that owns the task (the GUI
// thread): connected() when the server greets, then finished() once with the
// outcome. A task sends one message; destroying it while it runs cancels the
// send and waits for its thread, which the time limits keep short.
class SendTask : public QObject
{
    Q_OBJECT

public:
    explicit SendTask(QObject *parent = nullptr);
    ~SendTask() override;

    // Starts the send; false (and nothing started) while one runs.
    bool start(const MailMessage &message, const ServerSettings &server, const SendLimits &limits = {});
    bool isRunning() const { return m_running; }
    void cancel() { m_cancelled = true; }

signals:
    void connected();
    void finished(const mail::SendOutcome &outcome);

private:
    void join();

    std::thread m_thread;
    std::atomic_bool m_cancelled{false};
    bool m_running = false;
};

} // namespace mail

Q_DECLARE_METATYPE(mail::SendOutcome)

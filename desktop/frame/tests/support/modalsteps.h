#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>

namespace frametest {

// Drives the modal dialogs a test's action opens, in place of a user: each
// step runs on the next modal dialog that comes up (inside its exec()), in
// order. A step acts through the dialog's widgets; a dialog it leaves open
// stays the same dialog, and the next step waits for a new one.
class ModalSteps
{
public:
    using Step = std::function<void(QDialog *)>;

    ModalSteps()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    void then(Step step) { m_steps.push_back(std::move(step)); }
    // How many steps have not met their dialog yet.
    int pending() const { return int(m_steps.size()); }
    // Dialogs that stayed up with no step left for them: hidden after a few
    // seconds so that a failing test ends instead of waiting for ever.
    int forcedCloses() const { return m_forced; }

private:
    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            m_idle = 0;
            return;
        }
        if (dialog == m_last || m_steps.empty()) {
            if (++m_idle * m_timer.interval() > 5000) {
                ++m_forced;
                m_idle = 0;
                dialog->hide();
            }
            return;
        }
        m_idle = 0;
        m_last = dialog;
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step(dialog);
    }

    QTimer m_timer;
    QPointer<QDialog> m_last;
    int m_idle = 0;
    int m_forced = 0;
    std::deque<Step> m_steps;
};

} // namespace frametest

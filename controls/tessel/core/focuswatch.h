#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QObject>

#include <functional>

namespace tessel {

// Calls back when the watched widget loses the focus to another widget of
// its window. A popup taking the focus (the drop-down's own list, a menu)
// and the window losing its activation (a message box, a dialog, another
// program) are no loss: the user has not left the part.
class FocusWatch : public QObject
{
public:
    FocusWatch(QObject *watched, std::function<void()> onLeave, std::function<void()> onEnter = {})
        : QObject(watched), m_onLeave(std::move(onLeave)), m_onEnter(std::move(onEnter))
    {
        watched->installEventFilter(this);
    }

    static bool isLeave(const QFocusEvent &event)
    {
        return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent()) {
            if (event->type() == QEvent::FocusOut && m_onLeave && isLeave(*static_cast<QFocusEvent *>(event)))
                m_onLeave();
            else if (event->type() == QEvent::FocusIn && m_onEnter)
                m_onEnter();
        }
        return false;
    }

private:
    std::function<void()> m_onLeave;
    std::function<void()> m_onEnter;
};

} // namespace tessel

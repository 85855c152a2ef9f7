#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QObject>

#include <functional>

namespace tessel {

// Calls back when the watched widget loses the focus to another widget of
// its window (and, given onEnter, when it gains it). The watch belongs to
// owner: deleting the owner ends the watch, so that no callback reaches a
// control that has ended while its widgets are still being destroyed. A popup taking the focus (the drop-down's own list, a menu)
// and the window losing its activation (a message box, a dialog, another
// program) are no loss: the user has not left the part.
class FocusWatch : public QObject
{
public:
    FocusWatch(QObject *owner, QObject *watched, std::function<void()> onLeave, std::function<void()> onEnter = {})
        : QObject(owner), m_watched(watched), m_onLeave(std::move(onLeave)), m_onEnter(std::move(onEnter))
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
        if (watched == m_watched) {
            if (event->type() == QEvent::FocusOut && m_onLeave && isLeave(*static_cast<QFocusEvent *>(event)))
                m_onLeave();
            else if (event->type() == QEvent::FocusIn && m_onEnter)
                m_onEnter();
        }
        return false;
    }

private:
    QObject *m_watched;
    std::function<void()> m_onLeave;
    std::function<void()> m_onEnter;
};

} // namespace tessel

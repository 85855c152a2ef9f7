#pragma once

#include "controls/tessel/core/twips.h"
#include "controls/tessel/hosting/_hostedcontrol.h"

#include "platform/automation/dispatch.h"
#include "platform/automation/events.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <initializer_list>
#include <memory>

namespace tessel {

class ControlCore;

// The widget of a control: its resizes go to the control's layout rule, and
// its end (the host's window going) to the control's destroy step.
class ControlWidget : public QWidget
{
public:
    explicit ControlWidget(ControlCore *owner);
    ~ControlWidget() override;

    // The control lets go of its widget (the control ends first).
    void release() { m_owner = nullptr; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ControlCore *m_owner;
};

// What every control of the library shares: its widget and extent in
// twips, the hosting protocol, its events and property-change
// announcements, and the destroy step that runs once. A control derives
// from Automatable<itself>, from ControlCore and from its dual interface,
// makes its parts in its constructor (busy set, as the create step) and
// calls endOfLife() first in its destructor.
class ControlCore : public HostedControl, public automation::ConnectionPointContainer
{
public:
    // HostedControl
    QWidget *place(QWidget *window) override;
    void initNew() override;
    void load(const PropertyBag &bag) override;
    void save(PropertyBag &bag) override;
    void resizeTwips(int width, int height) override;
    QSize extentTwips() const override { return m_extent; }
    void destroy() override;
    bool isDestroyed() const override { return m_destroyed; }
    QWidget *widget() const override { return m_destroyed ? nullptr : m_widget.data(); }

    // ConnectionPointContainer
    automation::EventSource *findEvents(const QUuid &eventInterfaceId) override;
    automation::ConnectionPoint<automation::PropertyNotifySink> &propertyNotifications() override
    {
        return m_notifications;
    }

    // For the widget.
    void widgetResized(QSize pixels);
    void widgetGone();

protected:
    explicit ControlCore(const automation::EventInterface *events);
    virtual ~ControlCore();

    // The control's own surface, made by the constructor.
    ControlWidget *surface() const { return m_widget.data(); }
    // The context of every connection and focus watch that calls the
    // control: it ends with the control, before the widgets do.
    QObject *context() const { return m_context.get(); }
    // Fails cleanly once the control is destroyed: every member starts here.
    void checkAlive() const;
    // The container hears that the property of that id changed.
    void announce(automation::DispId id);
    void raise(automation::DispId id, std::initializer_list<automation::Variant> args);

    // The extent in twips; setting it resizes the widget, whose resize runs
    // the control's layout rule (unless busy).
    int extentWidth() const { return m_extent.width(); }
    int extentHeight() const { return m_extent.height(); }
    void setExtent(int width, int height);

    // The steps of the life cycle, each control's own.
    virtual void onInitNew() {}
    virtual void onLoad(const PropertyBag &) {}
    virtual void onSave(PropertyBag &) {}
    virtual void onResize() {}
    // Text typed and not yet committed goes into its service object before
    // the control goes.
    virtual void onCommit() {}
    virtual void onDestroy() {}
    // The programmatic id, as the source of the control's errors.
    virtual QString source() const = 0;
    // The control's own reference, kept by its placed widget.
    virtual std::shared_ptr<void> selfReference() = 0;

    // Runs the destroy step (once) without touching the widget: the first
    // statement of every control's destructor.
    void endOfLife();

    // Mutes the control's reactions to its own changes while it fills or
    // sizes itself.
    bool m_busy = false;

private:
    void runDestroy();

    const automation::EventInterface *m_eventInterface;
    std::unique_ptr<automation::EventSource> m_events;
    automation::ConnectionPoint<automation::PropertyNotifySink> m_notifications;
    std::unique_ptr<QObject> m_context;
    QPointer<ControlWidget> m_widget;
    QSize m_extent;
    std::shared_ptr<void> m_keepAlive;
    bool m_destroyed = false;
    bool m_resizing = false;
};

// Sets a flag for a scope and puts back what it was, on every way out.
class FlagScope
{
public:
    explicit FlagScope(bool &flag, bool value = true) : m_flag(flag), m_previous(flag) { m_flag = value; }
    ~FlagScope() { m_flag = m_previous; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &m_flag;
    bool m_previous;
};

} // namespace tessel

#include "controls/tessel/core/control.h"

#include "desktop/frame/errors/errorhandler.h"

#include <QResizeEvent>

namespace tessel {

ControlWidget::ControlWidget(ControlCore *owner) : m_owner(owner) {}

ControlWidget::~ControlWidget()
{
    if (ControlCore *owner = std::exchange(m_owner, nullptr))
        owner->widgetGone();
}

void ControlWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_owner)
        m_owner->widgetResized(event->size());
}

ControlCore::ControlCore(const automation::EventInterface *events)
    : m_eventInterface(events), m_context(std::make_unique<QObject>())
{
    if (events)
        m_events = std::make_unique<automation::EventSource>(*events);
    m_widget = new ControlWidget(this);
}

ControlCore::~ControlCore()
{
    if (m_widget) {
        m_widget->release();
        // A control never placed owns its widget.
        if (!m_widget->parent())
            delete m_widget.data();
    }
}

void ControlCore::endOfLife()
{
    // Nothing the widgets still do on their way out reaches the control.
    m_context.reset();
    if (m_widget)
        m_widget->release();
    if (!m_destroyed) {
        m_destroyed = true;
        frame::ErrorHandler::runHandled([&] { onDestroy(); });
    }
}

void ControlCore::checkAlive() const
{
    if (m_destroyed || !m_widget)
        throw automation::Error(automation::Error::Unexpected, source(),
                                QStringLiteral("The control has been destroyed"));
}

QWidget *ControlCore::place(QWidget *window)
{
    checkAlive();
    m_widget->setParent(window);
    // The placed widget keeps its control: the host's window holds both.
    m_keepAlive = selfReference();
    return m_widget;
}

void ControlCore::initNew()
{
    checkAlive();
    onInitNew();
}

void ControlCore::load(const PropertyBag &bag)
{
    checkAlive();
    onLoad(bag);
}

void ControlCore::save(PropertyBag &bag)
{
    checkAlive();
    onSave(bag);
}

void ControlCore::resizeTwips(int width, int height)
{
    checkAlive();
    setExtent(width, height);
}

void ControlCore::setExtent(int width, int height)
{
    m_extent = QSize(width, height);
    if (m_widget)
        m_widget->resize(pxSize(width, height));
    // A hidden widget hears of its new size only when shown: the rule runs now.
    if (m_widget && !m_widget->isVisible())
        widgetResized(m_widget->size());
}

void ControlCore::widgetResized(QSize pixels)
{
    if (m_destroyed)
        return;
    if (pixels != pxSize(m_extent.width(), m_extent.height()))
        m_extent = QSize(twips(pixels.width()), twips(pixels.height()));
    if (m_busy || m_resizing)
        return;
    const FlagScope resizing(m_resizing);
    frame::ErrorHandler::runHandled([&] { onResize(); });
}

void ControlCore::destroy()
{
    checkAlive();
    onCommit();
    runDestroy();
    if (m_widget) {
        m_widget->release();
        delete m_widget.data();
    }
    // The last statement: the control may end with its keep-alive.
    auto keep = std::move(m_keepAlive);
}

void ControlCore::widgetGone()
{
    if (m_destroyed)
        return;
    // The window goes: typed text is committed first, and no failure of
    // either step crosses the window's destruction.
    frame::ErrorHandler::runHandled([&] { onCommit(); });
    runDestroy();
    auto keep = std::move(m_keepAlive);
}

void ControlCore::runDestroy()
{
    m_destroyed = true;
    // The parts react no more: their end (the focus they lose on the way)
    // is no user's action.
    m_context.reset();
    frame::ErrorHandler::runHandled([&] { onDestroy(); });
}

automation::EventSource *ControlCore::findEvents(const QUuid &eventInterfaceId)
{
    return m_events && m_eventInterface->id() == eventInterfaceId ? m_events.get() : nullptr;
}

void ControlCore::announce(automation::DispId id)
{
    m_notifications.notify([id](automation::PropertyNotifySink &sink) { sink.changed(id); });
}

void ControlCore::raise(automation::DispId id, std::initializer_list<automation::Variant> args)
{
    m_events->raise(id, args);
}

} // namespace tessel

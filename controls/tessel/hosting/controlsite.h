#pragma once

#include "controls/tessel/hosting/_hostedcontrol.h"

#include "platform/automation/events.h"
#include "platform/automation/object.h"

#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace tessel {

// An event sink made of a function, for hosts that react in a lambda.
class FunctionSink : public automation::EventSink
{
public:
    using Handler = std::function<void(const automation::EventDescription &, std::span<const automation::Variant>)>;
    explicit FunctionSink(Handler handler) : m_handler(std::move(handler)) {}
    void raised(const automation::EventDescription &event, std::span<const automation::Variant> args) override
    {
        m_handler(event, args);
    }

private:
    Handler m_handler;
};

// One control on a host's window, as a host holds it: created by class id
// (or programmatic id), placed in the window, its members reached by
// dispatch id and its events received by sinks the site keeps. Header
// only: programs and the library's own controls and dialogs host controls
// the same way without linking each other.
class ControlSite
{
public:
    ControlSite(const automation::Object &control, QWidget *window) : m_object(control)
    {
        m_hosted = m_object.as<HostedControl>();
        m_hosted->place(window);
    }
    ControlSite(const QUuid &classId, QWidget *window) : ControlSite(automation::Object::create(classId), window) {}
    ~ControlSite() { unadviseAll(); }

    ControlSite(const ControlSite &) = delete;
    ControlSite &operator=(const ControlSite &) = delete;

    const automation::Object &object() const { return m_object; }
    HostedControl &hosted() const { return *m_hosted; }
    QWidget *widget() const { return m_hosted->widget(); }

    automation::Variant get(automation::DispId id) const { return m_object->invoke(id, automation::MemberKind::Get); }
    void let(automation::DispId id, const automation::Variant &value) const
    {
        m_object->invoke(id, automation::MemberKind::Let, {}, &value);
    }

    // Receives the events of that event interface while the site lives.
    void onEvent(const QUuid &eventInterfaceId, FunctionSink::Handler handler)
    {
        auto *container = containerOf();
        automation::EventSource *events = container ? container->findEvents(eventInterfaceId) : nullptr;
        if (!events)
            throw automation::Error(automation::Error::NoInterface, QString(),
                                    QStringLiteral("The control raises no such events"));
        auto sink = std::make_shared<FunctionSink>(std::move(handler));
        m_connections.push_back({events, nullptr, events->advise(sink), sink, nullptr});
    }
    // Hears the control's property-change announcements while the site lives.
    void onPropertyChanged(std::function<void(automation::DispId)> handler)
    {
        struct Sink : automation::PropertyNotifySink
        {
            std::function<void(automation::DispId)> f;
            void changed(automation::DispId id) override { f(id); }
        };
        auto *container = containerOf();
        if (!container)
            throw automation::Error(automation::Error::NoInterface, QString(),
                                    QStringLiteral("The control announces no changes"));
        auto sink = std::make_shared<Sink>();
        sink->f = std::move(handler);
        auto &point = container->propertyNotifications();
        m_connections.push_back({nullptr, &point, point.advise(sink), nullptr, sink});
    }

    void unadviseAll()
    {
        // A control already destroyed has let its connections go.
        if (m_hosted && !m_hosted->isDestroyed()) {
            for (const Connection &c : m_connections) {
                if (c.events)
                    c.events->unadvise(c.cookie);
                else
                    c.notifications->unadvise(c.cookie);
            }
        }
        m_connections.clear();
    }

private:
    struct Connection
    {
        automation::EventSource *events;
        automation::ConnectionPoint<automation::PropertyNotifySink> *notifications;
        automation::Cookie cookie;
        std::shared_ptr<automation::EventSink> eventSink;
        std::shared_ptr<automation::PropertyNotifySink> notifySink;
    };

    automation::ConnectionPointContainer *containerOf() const
    {
        return static_cast<automation::ConnectionPointContainer *>(
            m_object->queryInterface(automation::ConnectionPointContainer::interfaceId));
    }

    automation::Object m_object;
    std::shared_ptr<HostedControl> m_hosted;
    std::vector<Connection> m_connections;
};

} // namespace tessel

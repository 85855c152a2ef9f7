#pragma once

#include "platform/automation/dispid.h"
#include "platform/automation/error.h"
#include "platform/automation/guid.h"
#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUuid>

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace automation {

class Dispatch;
using ObjectRef = std::shared_ptr<Dispatch>;

// Connection-point events: an object names its outgoing (event) interface,
// hosts advise sinks on it and unadvise them again, and the object raises
// its events to every sink advised at that moment.
//
// Raising is synchronous: every sink has run when raise() returns, so an
// event raised inside a property access reaches the host before the access
// returns. A sink's failure ends the raise and travels on to whoever called
// the member that raised it. A sink may unadvise itself or any other sink
// while an event is being delivered; a sink unadvised that way is not
// called any more. Advising keeps no host alive: a connection holds its
// sink weakly, and a sink that has gone is skipped (and dropped).

// One event of an event interface: its name, dispatch id and the names of
// its parameters in order.
struct EventDescription
{
    QString name;
    DispId id = DispIdUnknown;
    QStringList parameters;
};

// A class's event interface ("__ctlMasterList"), as its type library
// describes it.
class EventInterface
{
public:
    EventInterface(QString name, QUuid id, std::vector<EventDescription> events);

    const QString &name() const { return m_name; }
    const QUuid &id() const { return m_id; }
    const std::vector<EventDescription> &events() const { return m_events; }

    const EventDescription *find(DispId id) const;
    // Without regard to case, as names are matched everywhere.
    const EventDescription *find(QStringView name) const;

private:
    QString m_name;
    QUuid m_id;
    std::vector<EventDescription> m_events;
};

// What a host implements to receive an object's events. The description
// gives both the dispatch id (an early-bound host switches on it) and the
// name; the arguments come in the order of its parameters.
class EventSink
{
public:
    virtual ~EventSink() = default;
    virtual void raised(const EventDescription &event, std::span<const Variant> args) = 0;
    // True once the host behind an adapter has gone: its connection is dropped.
    virtual bool hasGone() const { return false; }
};

// What a container implements to hear that a property changed (so that it
// marks its window definition as changed): the property's dispatch id.
class PropertyNotifySink
{
public:
    virtual ~PropertyNotifySink() = default;
    virtual void changed(DispId id) = 0;
    virtual bool hasGone() const { return false; }
};

// An advised connection, for unadvising it; 0 is never a cookie.
using Cookie = quint32;

// The connections of one outgoing interface.
template <typename Sink>
class ConnectionPoint
{
public:
    // The sink is held weakly: the host keeps it alive while it listens.
    Cookie advise(const std::shared_ptr<Sink> &sink)
    {
        if (!sink)
            throw Error(Error::InvalidProcedureCall, QString(), QStringLiteral("No sink to advise"));
        m_connections.push_back(Connection{++m_lastCookie, sink, nullptr});
        return m_lastCookie;
    }
    // A sink the connection owns (an adapter that itself holds its host
    // weakly).
    Cookie adviseOwned(std::shared_ptr<Sink> sink)
    {
        const Cookie cookie = advise(sink);
        m_connections.back().owned = std::move(sink);
        return cookie;
    }
    // A cookie this point did not give out, or gave and took back, fails
    // (the platform's "no connection").
    void unadvise(Cookie cookie)
    {
        for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
            if (it->cookie == cookie) {
                // While events are delivered the connection is only marked,
                // so that the walk in progress keeps its places.
                if (m_raising > 0)
                    *it = Connection{};
                else
                    m_connections.erase(it);
                return;
            }
        }
        throw Error(NoConnection, QString(), QStringLiteral("No connection with that cookie"));
    }
    // The connections whose sink is alive.
    int count() const
    {
        int n = 0;
        for (const Connection &c : m_connections) {
            const auto sink = c.sink.lock();
            n += sink && !sink->hasGone() ? 1 : 0;
        }
        return n;
    }

    // Calls f(sink) for every sink advised when the call starts and still
    // advised when its turn comes, in the order they were advised. A failure
    // of f ends the walk and travels on.
    template <typename F>
    void notify(F &&f)
    {
        const std::size_t n = m_connections.size();
        if (n == 0)
            return;
        ++m_raising;
        const RaiseScope scope{*this};
        for (std::size_t i = 0; i < n; ++i) {
            std::shared_ptr<Sink> sink = m_connections[i].sink.lock();
            if (!sink || sink->hasGone()) {
                m_connections[i] = Connection{};
                continue;
            }
            f(*sink);
        }
    }

    static constexpr qint32 NoConnection = static_cast<qint32>(0x80040200); // CONNECT_E_NOCONNECTION

private:
    struct Connection
    {
        Cookie cookie = 0;
        std::weak_ptr<Sink> sink;
        std::shared_ptr<Sink> owned;
    };

    // The end of the outermost delivery drops the connections marked meanwhile.
    struct RaiseScope
    {
        ConnectionPoint &point;
        ~RaiseScope()
        {
            if (--point.m_raising == 0)
                std::erase_if(point.m_connections, [](const Connection &c) { return c.cookie == 0; });
        }
    };

    std::vector<Connection> m_connections;
    Cookie m_lastCookie = 0;
    int m_raising = 0;
};

// The events of one object: its event interface and the sinks advised on it.
class EventSource
{
public:
    explicit EventSource(const EventInterface &interface) : m_interface(interface) {}

    const EventInterface &eventInterface() const { return m_interface; }

    Cookie advise(const std::shared_ptr<EventSink> &sink) { return m_point.advise(sink); }
    // A late-bound host: each event calls the host's method of the event's
    // name with the event's arguments. The host is held weakly.
    Cookie adviseLateBound(const ObjectRef &host);
    void unadvise(Cookie cookie) { m_point.unadvise(cookie); }
    int count() const { return m_point.count(); }

    // Raises the event of that dispatch id or name with its arguments in
    // order. An id or name the interface lacks, or a wrong number of
    // arguments, is a programming error of the raiser (std::logic_error).
    void raise(DispId id, std::initializer_list<Variant> args) { raise(describe(id), args); }
    void raise(QStringView name, std::initializer_list<Variant> args) { raise(describe(name), args); }
    void raise(const EventDescription &event, std::span<const Variant> args);

private:
    const EventDescription &describe(DispId id) const;
    const EventDescription &describe(QStringView name) const;
    void raise(const EventDescription &event, std::initializer_list<Variant> args)
    {
        raise(event, std::span<const Variant>(args.begin(), args.size()));
    }

    const EventInterface &m_interface;
    ConnectionPoint<EventSink> m_point;
};

// The connection points of an object, reached as an early-bound interface
// (Dispatch::queryInterface): its events and its property-change
// announcements.
class ConnectionPointContainer
{
public:
    static constexpr QUuid interfaceId = guid("{B196B284-BAB4-101A-B69C-00AA00341D07}");

    // The events of that interface id, or nullptr when the object raises none.
    virtual EventSource *findEvents(const QUuid &eventInterfaceId) = 0;
    virtual ConnectionPoint<PropertyNotifySink> &propertyNotifications() = 0;

protected:
    ~ConnectionPointContainer() = default;
};

} // namespace automation

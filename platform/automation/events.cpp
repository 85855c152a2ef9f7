#include "platform/automation/events.h"

#include "platform/automation/dispatch.h"

#include <stdexcept>

namespace automation {

EventInterface::EventInterface(QString name, QUuid id, std::vector<EventDescription> events)
    : m_name(std::move(name)), m_id(id), m_events(std::move(events))
{}

const EventDescription *EventInterface::find(DispId id) const
{
    for (const EventDescription &e : m_events) {
        if (e.id == id)
            return &e;
    }
    return nullptr;
}

const EventDescription *EventInterface::find(QStringView name) const
{
    for (const EventDescription &e : m_events) {
        if (QStringView(e.name).compare(name, Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

namespace {

// A late-bound host's sink: the event as a call of the host's method of the
// event's name. The host is held weakly, so advising keeps it no longer
// alive than its own owners do; once it has gone the events pass it by.
class LateBoundSink : public EventSink
{
public:
    explicit LateBoundSink(const ObjectRef &host) : m_host(host) {}

    void raised(const EventDescription &event, std::span<const Variant> args) override
    {
        const ObjectRef host = m_host.lock();
        if (!host)
            return;
        std::vector<Argument> arguments(args.begin(), args.end());
        host->invoke(QAnyStringView(event.name), MemberKind::Method, arguments);
    }

    bool hasGone() const override { return m_host.expired(); }

private:
    std::weak_ptr<Dispatch> m_host;
};

} // namespace

Cookie EventSource::adviseLateBound(const ObjectRef &host)
{
    if (!host)
        throw Error::objectVariableNotSet();
    return m_point.adviseOwned(std::make_shared<LateBoundSink>(host));
}

void EventSource::raise(const EventDescription &event, std::span<const Variant> args)
{
    if (args.size() != std::size_t(event.parameters.size()))
        throw std::logic_error("event " + event.name.toStdString() + " raised with " + std::to_string(args.size())
                               + " arguments");
    m_point.notify([&](EventSink &sink) { sink.raised(event, args); });
}

const EventDescription &EventSource::describe(DispId id) const
{
    if (const EventDescription *e = m_interface.find(id))
        return *e;
    throw std::logic_error(m_interface.name().toStdString() + " has no event " + std::to_string(id));
}

const EventDescription &EventSource::describe(QStringView name) const
{
    if (const EventDescription *e = m_interface.find(name))
        return *e;
    throw std::logic_error(m_interface.name().toStdString() + " has no event " + name.toString().toStdString());
}

} // namespace automation

// Connection-point events: a class that raises them, hosts advised early-
// bound (by dispatch id) and late-bound (by name), and the container's
// property-change announcements on their own connection point.
#include "platform/automation/events.h"
#include "platform/automation/automatable.h"
#include "platform/automation/members.h"
#include "platform/automation/object.h"

#include "testsupport/automation/expecterror.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

using namespace automation;

namespace {

constexpr QUuid kEventsId = guid("{5E1D4A01-0000-4000-8000-00C0DFE69A71}");
constexpr DispId kTitleId = 0x68030000;

const EventInterface &gaugeEvents()
{
    static const EventInterface events(QStringLiteral("__Gauge"), kEventsId,
                                       {{QStringLiteral("ItemSelected"), 1, {"lngSelectedId", "strSelectedValue"}},
                                        {QStringLiteral("OnExit"), 2, {}}});
    return events;
}

// An object that raises its events inside its own members, as a control does.
class Gauge : public Automatable<Gauge>, public ConnectionPointContainer
{
public:
    static const ClassInfo &automationClass()
    {
        using M = Members<Gauge>;
        static const ClassInfo info(QStringLiteral("Gauge"),
                                    {M::get("Title", &Gauge::Title).id(kTitleId), M::let("Title", &Gauge::letTitle),
                                     M::method("Pick", &Gauge::Pick)},
                                    {M::implements<ConnectionPointContainer>()});
        return info;
    }

    QString Title() const { return m_title; }
    void letTitle(const QString &value)
    {
        m_title = value;
        m_notify.notify([](PropertyNotifySink &sink) { sink.changed(kTitleId); });
    }
    // Picking raises ItemSelected before it returns, then notes that it did.
    void Pick(qint32 id)
    {
        m_events.raise(1, {id, m_title});
        ++m_picksReturned;
    }
    int picksReturned() const { return m_picksReturned; }

    EventSource *findEvents(const QUuid &id) override { return id == kEventsId ? &m_events : nullptr; }
    ConnectionPoint<PropertyNotifySink> &propertyNotifications() override { return m_notify; }
    EventSource &events() { return m_events; }

private:
    QString m_title;
    int m_picksReturned = 0;
    EventSource m_events{gaugeEvents()};
    ConnectionPoint<PropertyNotifySink> m_notify;
};

// An early-bound host's sink: records "<dispid>:<name>(<args>)" and runs
// what the test gives it.
class RecordingSink : public EventSink
{
public:
    explicit RecordingSink(QStringList &log, QString tag = QString()) : m_log(log), m_tag(std::move(tag)) {}
    void raised(const EventDescription &event, std::span<const Variant> args) override
    {
        QStringList values;
        for (const Variant &v : args)
            values << v.toString();
        m_log << QStringLiteral("%1%2:%3(%4)").arg(m_tag).arg(event.id).arg(event.name, values.join(u','));
        if (onRaised)
            onRaised();
    }
    std::function<void()> onRaised;

private:
    QStringList &m_log;
    QString m_tag;
};

// A late-bound host: its methods carry the events' names.
class Host : public Automatable<Host>
{
public:
    static const ClassInfo &automationClass()
    {
        using M = Members<Host>;
        static const ClassInfo info(QStringLiteral("Host"), {M::method("itemselected", &Host::ItemSelected)});
        return info;
    }
    void ItemSelected(qint32 id, const QString &value) { log << QStringLiteral("%1=%2").arg(id).arg(value); }
    QStringList log;
};

TEST(Events, ReachEveryAdvisedSinkByIdOrNameBeforeTheRaisingMemberReturns)
{
    auto gauge = std::make_shared<Gauge>();
    gauge->letTitle("Mr");
    EventSource *events = interfaceOf<ConnectionPointContainer>(gauge)->findEvents(kEventsId);
    ASSERT_EQ(events, &gauge->events());
    EXPECT_EQ(events->eventInterface().name(), u"__Gauge");
    EXPECT_EQ(interfaceOf<ConnectionPointContainer>(gauge)->findEvents(QUuid()), nullptr);

    QStringList log;
    auto first = std::make_shared<RecordingSink>(log, "a");
    auto second = std::make_shared<RecordingSink>(log, "b");
    first->onRaised = [&] { log << QStringLiteral("returned %1").arg(gauge->picksReturned()); };
    events->advise(first);
    events->advise(second);

    Object(gauge).call("Pick", {qint32(3)});
    EXPECT_EQ(log, (QStringList{"a1:ItemSelected(3,Mr)", "returned 0", "b1:ItemSelected(3,Mr)"}));
    log.clear();
    events->raise(u"onexit", {});
    EXPECT_EQ(log, (QStringList{"a2:OnExit()", "returned 1", "b2:OnExit()"}));

    // The raiser's own mistakes are programming errors.
    EXPECT_THROW(events->raise(7, {}), std::logic_error);
    EXPECT_THROW(events->raise(u"OnExit", {qint32(1)}), std::logic_error);
}

TEST(Events, ALateBoundHostIsCalledByTheEventsNameAndNotKeptAlive)
{
    auto gauge = std::make_shared<Gauge>();
    gauge->letTitle("Miss");
    auto host = std::make_shared<Host>();
    std::weak_ptr<Host> watch = host;
    gauge->events().adviseLateBound(host);
    gauge->Pick(5);
    // OnExit is no member of the host: a late-bound host that lacks an
    // event's method fails the raise, as a call of a missing member does.
    EXPECT_EQ(testsupport::expectError([&] { gauge->events().raise(2, {}); }).number(), Error::MemberNotFound);
    EXPECT_EQ(host->log, QStringList{"5=Miss"});

    host.reset();
    EXPECT_TRUE(watch.expired());
    gauge->Pick(6); // passes the host that has gone
    EXPECT_EQ(gauge->events().count(), 0);

    // An early-bound sink no one keeps is not kept either.
    QStringList log;
    gauge->events().advise(std::make_shared<RecordingSink>(log));
    gauge->Pick(7);
    EXPECT_TRUE(log.isEmpty());
}

TEST(Events, ASinkMayUnadviseItselfOrAnotherWhileAnEventIsDelivered)
{
    Gauge gauge;
    QStringList log;
    auto first = std::make_shared<RecordingSink>(log, "a");
    auto second = std::make_shared<RecordingSink>(log, "b");
    auto third = std::make_shared<RecordingSink>(log, "c");
    const Cookie a = gauge.events().advise(first);
    const Cookie b = gauge.events().advise(second);
    gauge.events().advise(third);
    first->onRaised = [&] {
        gauge.events().unadvise(a);
        gauge.events().unadvise(b);
    };
    gauge.Pick(1);
    EXPECT_EQ(log, (QStringList{"a1:ItemSelected(1,)", "c1:ItemSelected(1,)"}));
    log.clear();
    gauge.Pick(2);
    EXPECT_EQ(log, QStringList{"c1:ItemSelected(2,)"});

    // A cookie taken back, or never given, is no connection.
    EXPECT_EQ(testsupport::expectError([&] { gauge.events().unadvise(a); }).number(),
              ConnectionPoint<EventSink>::NoConnection);
    EXPECT_EQ(testsupport::expectError([&] { gauge.events().unadvise(0); }).number(),
              ConnectionPoint<EventSink>::NoConnection);
}

TEST(Events, ASinksFailureTravelsOnToTheRaisersCaller)
{
    auto gauge = std::make_shared<Gauge>();
    QStringList log;
    auto failing = std::make_shared<RecordingSink>(log, "a");
    auto later = std::make_shared<RecordingSink>(log, "b");
    failing->onRaised = [] { throw Error(Error::Overflow, QStringLiteral("Host"), QStringLiteral("Overflow")); };
    gauge->events().advise(failing);
    gauge->events().advise(later);
    const Error e = testsupport::expectError([&] { Object(gauge).call("Pick", {qint32(4)}); });
    EXPECT_EQ(e.number(), Error::Overflow);
    EXPECT_EQ(log, QStringList{"a1:ItemSelected(4,)"});
    EXPECT_EQ(gauge->picksReturned(), 0);
}

TEST(Events, PropertyChangesAreAnnouncedOnASecondConnectionPoint)
{
    struct Notes : PropertyNotifySink
    {
        void changed(DispId id) override { ids.push_back(id); }
        std::vector<DispId> ids;
    };
    auto gauge = std::make_shared<Gauge>();
    auto notes = std::make_shared<Notes>();
    QStringList log;
    auto sink = std::make_shared<RecordingSink>(log);
    gauge->events().advise(sink);
    const Cookie cookie = interfaceOf<ConnectionPointContainer>(gauge)->propertyNotifications().advise(notes);
    Object(gauge).let("Title", "Dr");
    EXPECT_EQ(notes->ids, std::vector<DispId>{kTitleId});
    EXPECT_TRUE(log.isEmpty()); // announcements are no events
    gauge->propertyNotifications().unadvise(cookie);
    gauge->letTitle("Ms");
    EXPECT_EQ(notes->ids.size(), 1u);
}

} // namespace

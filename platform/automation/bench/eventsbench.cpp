// The price of raising an event (two arguments) to one advised host, over
// the plain calls the host could get instead: a call of its method by
// dispatch id, as hosts and controls call each other, and, for scale, a
// direct virtual C++ call of the same handler:
//
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=ON
//   cmake --build build/bench --target automation_events_bench
//   build/bench/bin/automation_events_bench
#include "platform/automation/automatable.h"
#include "platform/automation/events.h"
#include "platform/automation/members.h"

#include <benchmark/benchmark.h>

using namespace automation;

namespace {

const EventInterface &events()
{
    static const EventInterface e(QStringLiteral("__ctlMasterList"), QUuid(),
                                  {{QStringLiteral("ItemSelected"), 1, {"lngSelectedId", "strSelectedValue"}},
                                   {QStringLiteral("OnExit"), 2, {}}});
    return e;
}

// A host's handler, reached as a plain call or as the event's sink.
class Host : public Automatable<Host>, public EventSink
{
public:
    static const ClassInfo &automationClass()
    {
        using M = Members<Host>;
        static const ClassInfo info(QStringLiteral("Host"), {M::method("ItemSelected", &Host::itemSelected)});
        return info;
    }
    virtual void itemSelected(qint32 id, const QString &value) { m_sum += id + value.size(); }
    void raised(const EventDescription &event, std::span<const Variant> args) override
    {
        if (event.id == 1)
            itemSelected(args[0].toInt32(), args[1].toString());
    }
    qint64 m_sum = 0;
};

void BM_PlainCall(benchmark::State &state)
{
    auto host = std::make_shared<Host>();
    Host *h = host.get();
    benchmark::DoNotOptimize(h);
    const QString title = QStringLiteral("Mr");
    qint32 id = 0;
    for (auto _ : state)
        h->itemSelected(++id, title);
    benchmark::DoNotOptimize(host->m_sum);
}
BENCHMARK(BM_PlainCall);

void BM_CallById(benchmark::State &state)
{
    auto host = std::make_shared<Host>();
    Dispatch &d = *host;
    const DispId id = *d.idOfName("ItemSelected");
    const QString title = QStringLiteral("Mr");
    qint32 n = 0;
    for (auto _ : state) {
        const Argument args[] = {++n, title};
        d.invoke(id, MemberKind::Method, args);
    }
    benchmark::DoNotOptimize(host->m_sum);
}
BENCHMARK(BM_CallById);

void BM_EventToOneSink(benchmark::State &state)
{
    auto host = std::make_shared<Host>();
    EventSource source(events());
    source.advise(host);
    const QString title = QStringLiteral("Mr");
    qint32 id = 0;
    for (auto _ : state)
        source.raise(1, {++id, title});
    benchmark::DoNotOptimize(host->m_sum);
}
BENCHMARK(BM_EventToOneSink);

} // namespace

BENCHMARK_MAIN();

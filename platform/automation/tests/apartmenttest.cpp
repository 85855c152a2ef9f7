// Apartments and the call in progress: an object answers only the thread
// that made it, late-bound and early-bound alike, and the layer tells lower
// layers which call is running.
#include "_clswidget.h"
#include "clswidget.h"

#include "platform/automation/automatable.h"
#include "platform/automation/callcontext.h"
#include "platform/automation/error.h"
#include "platform/automation/members.h"
#include "platform/automation/object.h"

#include "testsupport/automation/expecterror.h"
#include "testsupport/core/qtprinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>
#include <vector>

using namespace automation;
using testbed::_clsWidget;
using testbed::clsWidget;

namespace {

TEST(Apartment, AnObjectAnswersOnlyTheThreadThatMadeIt)
{
    auto made = std::make_shared<clsWidget>();
    made->letTitle(QStringLiteral("lamp"));
    const Object w(made);
    const Object partner(std::make_shared<clsWidget>());
    const std::shared_ptr<_clsWidget> early = w.as<_clsWidget>();
    const DispId titleId = *w->idOfName("Title");
    const Variant desk(QStringLiteral("desk"));

    struct Case
    {
        const char *call;
        std::function<void()> run;
    };
    const std::vector<Case> cases = {
        {"get by name", [&] { w.get("Title"); }},
        {"method by name", [&] { w.call("Create"); }},
        {"let by name", [&] { w.let("Title", desk); }},
        {"set by name", [&] { w.set("Partner", partner); }},
        {"get by id", [&] { w->invoke(titleId, MemberKind::Get); }},
        {"let by id", [&] { w->invoke(titleId, MemberKind::Let, {}, &desk); }},
        {"a member it lacks", [&] { w.call("NoSuchMember"); }},
        {"interface by id", [&] { w.as<_clsWidget>(); }},
        {"early-bound get", [&] { early->Title(); }},
        {"early-bound let", [&] { early->letTitle(QStringLiteral("desk")); }},
        {"early-bound method", [&] { early->Create(); }},
    };
    std::vector<std::optional<Error>> failures(cases.size());
    std::thread([&] {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            try {
                cases[i].run();
            } catch (const Error &e) {
                failures[i] = e;
            }
        }
    }).join();

    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].call);
        ASSERT_TRUE(failures[i].has_value()) << "the call went through on the other thread";
        EXPECT_EQ(failures[i]->number(), Error::WrongThread);
        EXPECT_EQ(failures[i]->number(), qint32(0x8001010E));
        EXPECT_EQ(failures[i]->source(), u"Testbed.clsWidget");
        EXPECT_EQ(failures[i]->description(),
                  u"The application called an interface that was marshalled for a different thread.");
    }

    // Nothing reached the object, and its own thread goes on as before.
    EXPECT_EQ(w.get("Title"), Variant(QStringLiteral("lamp")));
    EXPECT_TRUE(w.get("Partner").isNothing());
    EXPECT_EQ(w->invoke(titleId, MemberKind::Get), Variant(QStringLiteral("lamp")));
    early->letTitle(QStringLiteral("desk"));
    EXPECT_EQ(early->Title(), u"desk");
    EXPECT_EQ(w.as<_clsWidget>(), early);
}

TEST(Apartment, TheLastReferenceMayEndOnAnyThread)
{
    const int before = clsWidget::alive();
    Object w(std::make_shared<clsWidget>());
    std::shared_ptr<_clsWidget> early = w.as<_clsWidget>();
    std::thread([w = std::move(w), early = std::move(early)]() mutable {
        early.reset();
        w = Object();
    }).join();
    EXPECT_EQ(clsWidget::alive(), before);
}

// A class that reports the call in progress from inside its members.
class clsProbe : public Automatable<clsProbe>
{
public:
    static const ClassInfo &automationClass()
    {
        using M = Members<clsProbe>;
        static const ClassInfo info(QStringLiteral("clsProbe"), {
                                                                    M::get("Where", &clsProbe::Where),
                                                                    M::method("Around", &clsProbe::Around, {"objInner"}),
                                                                    M::method("Fail", &clsProbe::Fail),
                                                                    M::get("Elsewhere", &clsProbe::Elsewhere),
                                                                });
        return info;
    }

    static QString describe(const CallFrame *call)
    {
        return call ? call->className + u'.' + call->memberName : QStringLiteral("(none)");
    }

    QString Where() const { return describe(currentCall()); }
    // An early-bound member opens its call itself.
    QString EarlyWhere() const
    {
        const CallScope call(*this, u"EarlyWhere");
        return describe(currentCall());
    }
    // The inner object's call, then this one's again once the inner has ended.
    QString Around(const ObjectRef &objInner) const
    {
        const QString inner = Object(objInner).get("Where").toString();
        return inner + QStringLiteral(" then ") + describe(currentCall());
    }
    // What another thread sees while this call runs.
    QString Elsewhere() const
    {
        QString there;
        std::thread([&] { there = describe(currentCall()); }).join();
        return there + QStringLiteral(" while ") + describe(currentCall());
    }
    void Fail() const { throw Error(Error::Failed, QString(), QStringLiteral("probe")); }
};

TEST(CallContext, NamesTheInnermostCallInProgress)
{
    const auto probe = std::make_shared<clsProbe>();
    const Object p(probe);
    EXPECT_EQ(currentCall(), nullptr);
    EXPECT_EQ(p.get("where"), Variant(QStringLiteral("clsProbe.Where")));
    EXPECT_EQ(p->invoke(*p->idOfName("Where"), MemberKind::Get), Variant(QStringLiteral("clsProbe.Where")));
    EXPECT_EQ(probe->EarlyWhere(), u"clsProbe.EarlyWhere");
    EXPECT_EQ(probe->Where(), u"(none)"); // a plain C++ call is no call of the layer's
    EXPECT_EQ(p.call("Around", {Object(std::make_shared<clsProbe>())}),
              Variant(QStringLiteral("clsProbe.Where then clsProbe.Around")));
    EXPECT_EQ(p.get("Elsewhere"), Variant(QStringLiteral("(none) while clsProbe.Elsewhere")));
    // A failed call ends too.
    testsupport::expectError([&] { p.call("Fail"); });
    EXPECT_EQ(currentCall(), nullptr);
}

} // namespace

// The quiet convention: failures swallowed, counted and traced; and the
// test listener that fails a test on a quiet failure it did not expect
// (installed for this whole program, as a service's tests install it).
#include "platform/automation/quietly.h"
#include "platform/automation/automatable.h"
#include "platform/automation/callcontext.h"
#include "platform/automation/error.h"
#include "platform/automation/handlederror.h"
#include "platform/automation/members.h"
#include "platform/automation/object.h"

#include "testsupport/automation/quietfailures.h"
#include "testsupport/core/qtprinters.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>

#include <functional>
#include <new>
#include <stdexcept>
#include <thread>

using namespace automation;
using testsupport::ExpectQuietFailures;

namespace {

Q_LOGGING_CATEGORY(lcTest, "tarvel.test.quiet", QtWarningMsg)

[[maybe_unused]] const bool quietFailuresWatched = (testsupport::failOnUnexpectedQuietFailures(), true);

const Error kNoRecord(3021, QStringLiteral("Provider"), QStringLiteral("No current record"));

[[noreturn]] void failStep()
{
    throw kNoRecord;
}

TEST(Quietly, TheFirstFailingStepEndsTheStepsAndTheCallerSeesNone)
{
    struct Case
    {
        const char *failure;
        std::function<void()> raise;
        qint32 number;
        QString description;
    };
    const std::vector<Case> cases = {
        {"an error record", [] { failStep(); }, 3021, QStringLiteral("No current record")},
        {"a standard exception", [] { throw std::runtime_error("disk full"); }, Error::Failed,
         QStringLiteral("disk full")},
        {"out of memory", [] { throw std::bad_alloc(); }, Error::OutOfMemory, QStringLiteral("Out of memory")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.failure);
        const ExpectQuietFailures expect(1);
        QStringList done;
        std::optional<Error> handled;
        quietly(
            lcTest(),
            [&] {
                done << "first";
                c.raise();
                done << "second";
            },
            [&] { handled = *HandledError::current(); });
        EXPECT_EQ(done, QStringList{"first"});
        ASSERT_TRUE(handled.has_value());
        EXPECT_EQ(handled->number(), c.number);
        EXPECT_EQ(handled->description(), c.description);
        EXPECT_EQ(HandledError::current(), nullptr);
    }
}

TEST(Quietly, CountsEachSwallowedFailureOnItsThread)
{
    QuietFailures::reset();
    quietly(lcTest(), [] {}); // no failure, nothing counted
    EXPECT_EQ(QuietFailures::count(), 0);
    EXPECT_EQ(QuietFailures::last(), QString());
    {
        const ExpectQuietFailures expect(2);
        quietly(lcTest(), failStep);
        quietly(lcTest(), failStep);
        int there = -1;
        std::thread([&] {
            quietly(lcTest(), failStep);
            there = QuietFailures::count();
        }).join();
        EXPECT_EQ(there, 1);
        EXPECT_EQ(QuietFailures::count(), 2);
        EXPECT_EQ(QuietFailures::last(), u"quiet failure in (direct call): error 0x00000BCD from \"Provider\": "
                                         u"No current record");
    }
}

TEST(Quietly, OnlyFailuresAStepCanReportAreSwallowed)
{
    EXPECT_THROW(quietly(lcTest(), [] { throw 42; }), int);
    EXPECT_EQ(QuietFailures::count(), 0);
}

TEST(Quietly, WhatTheHandlerThrowsTravelsOn)
{
    const ExpectQuietFailures expect(1); // the step's failure is traced before the handler runs
    const auto handlerFails = [] {
        quietly(lcTest(), failStep, [] { throw std::runtime_error("log file not writable"); });
    };
    EXPECT_THROW(handlerFails(), std::runtime_error);
}

TEST(Quietly, AResultKeepsWhatTheStepsSetBeforeTheFailure)
{
    const ExpectQuietFailures expect(1);
    EXPECT_EQ(quietResult<qint32>(lcTest(), 5, [](qint32 &result) { result = 7; }), 7);
    EXPECT_EQ(quietResult<qint32>(lcTest(), 5,
                                  [](qint32 &result) {
                                      result = 8;
                                      failStep();
                                  }),
              8);
}

// The log lines that reach Qt's message handler while it lives.
class CapturedLog
{
public:
    CapturedLog() : m_previous(qInstallMessageHandler(&CapturedLog::capture)) { lines().clear(); }
    ~CapturedLog()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }

private:
    static void capture(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        lines() << QString::fromUtf8(context.category) + QStringLiteral(": ") + message;
    }
    QtMessageHandler m_previous;
};

// A class whose members fail quietly, called late-bound and early-bound.
class clsQuiet : public Automatable<clsQuiet>
{
public:
    static const ClassInfo &automationClass()
    {
        using M = Members<clsQuiet>;
        static const ClassInfo info(QStringLiteral("clsQuiet"), {M::method("Load", &clsQuiet::Load)});
        return info;
    }
    void Load() const { quietly(lcTest(), failStep); }
    void EarlyLoad() const
    {
        const CallScope call(*this, u"EarlyLoad");
        quietly(lcTest(), failStep);
    }
};

TEST(Quietly, TracesEachFailureWhenTheCategoryIsEnabled)
{
    const ExpectQuietFailures expect(4);
    const auto quiet = std::make_shared<clsQuiet>();
    const CapturedLog log;
    Object(quiet).call("Load");
    EXPECT_EQ(log.lines(), QStringList()) << "off by default";

    QLoggingCategory::setFilterRules(QStringLiteral("tarvel.test.quiet.info=true"));
    Object(quiet).call("load");
    quiet->EarlyLoad();
    quiet->Load(); // a plain C++ call
    EXPECT_EQ(log.lines(), (QStringList{
                               "tarvel.test.quiet: quiet failure in clsQuiet.Load: error 0x00000BCD from "
                               "\"Provider\": No current record",
                               "tarvel.test.quiet: quiet failure in clsQuiet.EarlyLoad: error 0x00000BCD from "
                               "\"Provider\": No current record",
                               "tarvel.test.quiet: quiet failure in (direct call): error 0x00000BCD from "
                               "\"Provider\": No current record",
                           }));
}

TEST(QuietFailureListener, FailsATestOnAQuietFailureItDidNotAnnounce)
{
    testsupport::QuietFailureListener listener;
    const ::testing::TestInfo &test = *::testing::UnitTest::GetInstance()->current_test_info();

    listener.OnTestStart(test);
    quietly(lcTest(), failStep);
    EXPECT_NONFATAL_FAILURE(listener.OnTestEnd(test), "1 quiet failure(s) the test did not expect");

    listener.OnTestStart(test);
    {
        const ExpectQuietFailures expect(1);
        quietly(lcTest(), failStep);
    }
    listener.OnTestEnd(test); // announced: no failure

    // The installed listener checks this test too: leave it nothing to see.
    listener.OnTestStart(test);
}

TEST(ExpectQuietFailures, FailsWhenTheCountDiffers)
{
    EXPECT_NONFATAL_FAILURE(
        {
            const ExpectQuietFailures expect(2);
            quietly(lcTest(), failStep);
        },
        "expected 2 quiet failure(s), saw 1");
    EXPECT_NONFATAL_FAILURE({ const auto expect = ExpectQuietFailures::atLeastOne(); },
                            "expected at least 1 quiet failure(s), saw 0");
    const auto expect = ExpectQuietFailures::atLeastOne();
    quietly(lcTest(), failStep);
    quietly(lcTest(), failStep);
    EXPECT_EQ(expect.seen(), 2);
}

} // namespace

#include "desktop/frame/messaging/windowreceiver.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "platform/shell/windowmessenger.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/tempruntimedir.h"

#include <QCoreApplication>
#include <QWidget>

#include <future>

#include <gtest/gtest.h>

using namespace frame;
using namespace std::chrono_literals;

namespace {

// Sends from another thread, as another program does, while this thread's
// event loop runs the window's handler.
template <typename F>
auto fromAnotherProgram(F f)
{
    auto result = std::async(std::launch::async, f);
    while (result.wait_for(1ms) != std::future_status::ready)
        QCoreApplication::processEvents();
    return result.get();
}

} // namespace

class WindowReceiverTest : public ::testing::Test
{
protected:
    testsupport::TempRuntimeDir runtime;
    frametest::ScriptedMessageBox boxes;
};

TEST_F(WindowReceiverTest, TheNavigatorWindowGetsTheChangeReports)
{
    QWidget navigator;
    navigator.setWindowTitle(NavigatorCaption);
    auto *receiver = new WindowReceiver(&navigator, QStringLiteral("TfrmMain"));
    ASSERT_TRUE(receiver->isRegistered());
    QList<quint32> received;
    receiver->setHandler([&](const shell::WindowMessage &m) {
        received << m.message;
        return qint64(0);
    });
    EXPECT_TRUE(fromAnotherProgram([] { return SendToNavigator(WM_CONTACTS_CHANGED); }));
    EXPECT_TRUE(SendToNavigator(WM_TASKS_CHANGED)) << "from the window's own thread too";
    EXPECT_EQ(received, (QList<quint32>{WM_CONTACTS_CHANGED, WM_TASKS_CHANGED}));
}

TEST_F(WindowReceiverTest, FollowsTheWindowsCaption)
{
    QWidget viewer;
    viewer.setWindowTitle(QStringLiteral("Tarvel Document Viewer"));
    new WindowReceiver(&viewer, QStringLiteral("TfrmMain"));
    auto exists = [](const QString &caption) {
        return fromAnotherProgram(
            [caption] { return shell::WindowMessenger::exists(shell::WindowQuery::byCaption(caption)); });
    };
    EXPECT_TRUE(exists(QStringLiteral("Tarvel Document Viewer")));
    viewer.setWindowTitle(QStringLiteral("Contract of employment"));
    EXPECT_FALSE(exists(QStringLiteral("Tarvel Document Viewer")));
    EXPECT_TRUE(exists(QStringLiteral("Contract of employment")));
    EXPECT_TRUE(fromAnotherProgram(
        [] { return shell::WindowMessenger::exists(shell::WindowQuery::byClass(QStringLiteral("tfrmmain"))); }));
}

TEST_F(WindowReceiverTest, AFailingHandlerIsShownByTheGeneralHandlerAndAnswersZero)
{
    QWidget navigator;
    navigator.setWindowTitle(NavigatorCaption);
    auto *receiver = new WindowReceiver(&navigator, QStringLiteral("TfrmMain"));
    receiver->setHandler([](const shell::WindowMessage &) -> qint64 { throw std::runtime_error("List not filled"); });
    const auto result = fromAnotherProgram([] {
        return shell::WindowMessenger::send(shell::WindowQuery::byCaption(NavigatorCaption),
                                            {WM_APPRAISALS_CHANGED, 0, 0});
    });
    EXPECT_EQ(result.status, shell::WindowMessenger::Status::Delivered);
    EXPECT_EQ(result.result, 0);
    EXPECT_EQ(boxes.texts(), QStringList{"List not filled"});
}

TEST_F(WindowReceiverTest, WithNoNavigatorTheReportReturnsAtOnce)
{
    EXPECT_FALSE(SendToNavigator(WM_TASKS_CHANGED));
}

TEST_F(WindowReceiverTest, TheRegistrationGoesWithTheWindow)
{
    {
        QWidget navigator;
        navigator.setWindowTitle(NavigatorCaption);
        new WindowReceiver(&navigator, QStringLiteral("TfrmMain"));
    }
    EXPECT_FALSE(fromAnotherProgram([] { return SendToNavigator(WM_TASKS_CHANGED); }));
}

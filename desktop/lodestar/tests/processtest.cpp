// The navigator as the maintenance user runs it: its own process on a real X
// server (Xvfb), logged in and driven from the keyboard through its menus and
// the product dialog with xdotool, the product it adds read back from the
// database, and the program ended by closing its window.
#include "desktop/frame/security/dayaccesscode.h"
#include "desktop/frame/security/logincheck.h"
#include "desktop/lodestar/tests/maintenancefixture.h"
#include "testsupport/core/missing.h"
#include "testsupport/widgets/xserver.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::xdotoolPath;
using testsupport::XServer;
using testsupport::xvfbPath;

class AsTheMaintenanceUserRunsIt : public lodestartest::MaintenanceFixture, protected testsupport::XUser
{};

TEST_P(AsTheMaintenanceUserRunsIt, ToolsProductAddPutsTheNewProductFirst)
{
    for (const QString &tool : {xvfbPath, xdotoolPath})
        if (!QFileInfo(tool).isExecutable())
            TARVEL_MISSING(tool.toStdString() << " is not installed (xvfb, xdotool)");
    XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb named no display";
    // The settings file, the data source and the class registry of the test
    // reach the program through the environment it inherits.
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("DISPLAY"), server.display());
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // What the program leaves to the process's end is no failure of this test.
    m_environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));

    // A login is set up; the maintenance user logs in with the code of the day.
    frame::StoreLogin(QStringLiteral("ann"), QStringLiteral("a secret"));

    QProcess navigator;
    navigator.setProcessEnvironment(m_environment);
    navigator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    navigator.setWorkingDirectory(data.path());
    navigator.start(QStringLiteral(TARVEL_LODESTAR_PROGRAM));
    ASSERT_TRUE(navigator.waitForStarted(10000));
    const auto stop = qScopeGuard([&] {
        if (navigator.state() != QProcess::NotRunning) {
            navigator.kill();
            navigator.waitForFinished(5000);
        }
    });

    ASSERT_FALSE(waitFor(QStringLiteral("Login")).isEmpty()) << "no login window";
    type(QStringLiteral("sysop"));
    key(QStringLiteral("Tab"));
    type(frame::BuildDayAccessCode());
    key(QStringLiteral("Return"));
    const QString mainWindow = waitFor(QStringLiteral("Tarvel Document Navigator"));
    ASSERT_FALSE(mainWindow.isEmpty()) << "the main window did not show";

    key(QStringLiteral("alt+t"));
    key(QStringLiteral("p"));
    key(QStringLiteral("a"));
    ASSERT_FALSE(waitFor(QStringLiteral("Product")).isEmpty()) << "no product dialog";
    type(QStringLiteral("Process Pack"));
    key(QStringLiteral("Return"));
    for (const QDeadlineTimer deadline(10000);
         !windowsNamed(QStringLiteral("Product")).isEmpty() && !deadline.hasExpired();)
        QTest::qWait(200);
    EXPECT_TRUE(windowsNamed(QStringLiteral("Product")).isEmpty()) << "the dialog stayed";

    run(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TARVEL_XCLOSE_SCRIPT), mainWindow});
    ASSERT_TRUE(navigator.waitForFinished(15000)) << "the program did not end with its window";
    EXPECT_EQ(navigator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(navigator.exitCode(), 0);

    EXPECT_EQ(value("SELECT {Ordering} FROM {Product} WHERE {Title} = 'Process Pack'").toInt32(), 1);
    EXPECT_EQ(value("SELECT {Type} FROM {Product} WHERE {Title} = 'Process Pack'").toInt32(), 1);
    EXPECT_EQ(value("SELECT {Ordering} FROM {Product} WHERE {Id} = 1").toInt32(), 2) << "the others one place on";
}

INSTANTIATE_TEST_SUITE_P(Engines, AsTheMaintenanceUserRunsIt, ::testing::Values(ado::Engine::SQLite),
                         ::testsupport::engineTestName);

} // namespace

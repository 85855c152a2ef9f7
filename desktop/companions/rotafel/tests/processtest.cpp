// The program as the navigator starts it: its own process, "rotafel 0" on a
// real X server (Xvfb), a subject typed with xdotool, the window closed and
// the save question answered; the new task stored and the navigator told.
// Without parameters it says so and ends.
#include "desktop/companions/rotafel/tests/rotafeltest.h"

#include "controls/tessel/core/identifiers.h"
#include "desktop/frame/globals/constants.h"
#include "platform/automation/guid.h"
#include "testsupport/core/missing.h"
#include "testsupport/widgets/xserver.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace rotafel::testing {
namespace {

const QString programPath = QStringLiteral(TARVEL_TEST_BIN_DIR "/rotafel");
using testsupport::pythonPath;
using testsupport::XServer;

// The window's caption grows with the subject, so captions are matched whole.
class AsTheNavigatorStartsIt : public RotafelTest, protected testsupport::XUser
{
protected:
    // Waits, serving the test's own navigator window meanwhile.
    template <typename F>
    static bool waitUntil(F done, int ms = 20000)
    {
        for (const QDeadlineTimer deadline(ms); !deadline.hasExpired(); QTest::qWait(100))
            if (done())
                return true;
        return done();
    }
};

TEST_P(AsTheNavigatorStartsIt, ANewTaskTypedClosedAndSaved)
{
    if (const QString missing = missingTool(); !missing.isEmpty())
        TARVEL_MISSING(missing.toStdString());
    insertThreeTasks();
    XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb named no display";
    // The runtime folder of the test reaches the program too, through its
    // environment: the test's navigator hears of the new task.
    useDisplay(server);
    QProcess program;
    ASSERT_TRUE(startProgram(program, programPath, {u"0"_qs}));

    const QString window = waitFor(u"Task"_qs, {}, Whole);
    ASSERT_FALSE(window.isEmpty()) << "no window";
    EXPECT_EQ(taskRows(), 4);
    type(u"Typed by hand"_qs);
    ASSERT_TRUE(waitUntil([&] { return windowsNamed(u"Task - Typed by hand"_qs, Whole) == QStringList{window}; }))
        << "the caption did not follow the subject";

    run(pythonPath, {QStringLiteral(TARVEL_XCLOSE_SCRIPT), window});
    // "Do you want to save changes?" is a box captioned as the program.
    ASSERT_FALSE(waitFor(u"Tarvel Rotafel"_qs, {}, Whole).isEmpty()) << "no question on closing";
    key(u"Return"_qs); // Yes, the default
    ASSERT_TRUE(waitUntil([&] { return program.state() == QProcess::NotRunning; })) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    EXPECT_EQ(taskRows(), 4);
    const std::optional<TaskRow> row = storedTask(4);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->title, u"Typed by hand");
    EXPECT_TRUE(waitUntil([&] { return !navigator->messages.isEmpty(); }, 5000));
    EXPECT_EQ(navigator->messages, QList<quint32>{frame::WM_TASKS_CHANGED});
}

TEST_P(AsTheNavigatorStartsIt, WhatKeepsItFromStartingIsSaidAndItEnds)
{
    struct Case
    {
        const char *name;
        QStringList arguments;
        bool withoutControls; // the control library not registered
        QString text;
        int exitCode;
        bool reports;
    };
    const Case cases[] = {
        {"no parameters", {}, false, "Program must be called with Parameters", 0, true},
        {"no drop-downs", {"1"}, true, "Class not registered", 1, false},
    };
    insertThreeTasks();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.withoutControls)
            tempRegistry().registry().deleteKey(registry::Hive::ClassesRoot,
                                                QStringLiteral("CLSID\\")
                                                    + automation::guidText(tessel::clsid::ctlMasterList));
        navigator->messages.clear();
        QProcess program;
        program.setProcessEnvironment(m_environment);
        program.start(programPath, c.arguments);
        // Offscreen, a box nobody can answer goes to the error output.
        ASSERT_TRUE(waitUntil([&] { return program.state() == QProcess::NotRunning; }));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.exitCode);
        const QString said = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(said.contains(c.text)) << said.toStdString();
        if (c.reports) {
            EXPECT_TRUE(waitUntil([&] { return !navigator->messages.isEmpty(); }, 5000));
        }
        EXPECT_EQ(navigator->messages.size(), c.reports ? 1 : 0);
    }
}

SERVICE_ON_SQLITE(AsTheNavigatorStartsIt);

} // namespace
} // namespace rotafel::testing

// The program as a user runs it: its own process on a real X server
// (Xvfb), driven with xdotool through its menu and the input box, the
// report file it writes read back by python3-olefile, and the program ended
// by closing its window.
#include "desktop/companions/tabulon/tests/tabulontest.h"

#include "testsupport/core/pythonreader.h"
#include "testsupport/widgets/xserver.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace tabulon::testing {
namespace {

using testsupport::pythonPath;
using testsupport::XServer;

class AsAUserRunsIt : public TabulonTest, protected testsupport::XUser
{};

TEST_P(AsAUserRunsIt, MakesAReportSavesItAndClosesTheWindow)
{
    if (const QString missing = missingTool(); !missing.isEmpty())
        TARVEL_MISSING(missing.toStdString());
    QString why;
    if (!testsupport::PythonReader::hasModule(QStringLiteral("olefile"), &why))
        TARVEL_MISSING(why.toStdString());
    insertSample();
    XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb named no display";
    // The program runs from a folder of the test's (the report file and the
    // notice's marker lie beside it), finding its libraries in the build's.
    useDisplay(server);
    m_environment.remove(u"TARVEL_BIN_DIR"_qs);
    const QString copy = folder().path() + QStringLiteral("/tabulon");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARVEL_TEST_BIN_DIR "/tabulon"), copy));
    // The data service is registered by file name, found beside the program.
    ASSERT_TRUE(QFile::link(QStringLiteral(TARVEL_TEST_BIN_DIR "/libquarry.so"),
                            folder().path() + QStringLiteral("/libquarry.so")));

    QProcess program;
    ASSERT_TRUE(startProgram(program, copy));

    const QString mainWindow = waitFor(u"Tarvel Report Builder"_qs);
    ASSERT_FALSE(mainWindow.isEmpty()) << "the main window did not show";
    key(u"alt+f"_qs);
    QTest::qWait(300);
    key(u"n"_qs);
    if (waitFor(u"New Report"_qs).isEmpty()) {
        QStringList names;
        for (const QString &w : windowsNamed(u""_qs))
            names << xdotool({u"getwindowname"_qs, w});
        FAIL() << "no question for the name; windows: " << names.join(u'|').toStdString();
    }
    type(u"By hand"_qs);
    key(u"Return"_qs);
    for (const QDeadlineTimer deadline(10000); !windowsNamed(u"New Report"_qs).isEmpty() && !deadline.hasExpired();)
        QTest::qWait(200);
    xdotool({u"windowfocus"_qs, u"--sync"_qs, mainWindow});
    QTest::qWait(300);
    key(u"alt+f"_qs);
    QTest::qWait(300);
    key(u"s"_qs);
    QTest::qWait(500);

    run(pythonPath, {QStringLiteral(TARVEL_XCLOSE_SCRIPT), mainWindow});
    ASSERT_TRUE(program.waitForFinished(15000)) << "the program did not end with its window";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    const QJsonObject file = readWithOlefile(reportFile());
    ASSERT_FALSE(file.contains(u"error"_qs)) << file.value(u"error"_qs).toString().toStdString();
    const QJsonObject streams = file.value(u"streams"_qs).toObject();
    EXPECT_EQ(file.value(u"storages"_qs).toObject().value(u"By hand"_qs).toString(),
              u"20CCD061-32CE-11D3-B5AD-00C0DFE69018");
    // Saved without a template: its id 0, the title as typed (none).
    EXPECT_EQ(streams.value(u"By hand/TemplateID"_qs).toString(), u"0");
    EXPECT_EQ(streams.value(u"By hand/ReportTitle"_qs).toString(), QString());
    EXPECT_EQ(streams.value(u"By hand/SelectedFields"_qs).toString(), QString());
}

SERVICE_ON_SQLITE(AsAUserRunsIt);

} // namespace
} // namespace tabulon::testing

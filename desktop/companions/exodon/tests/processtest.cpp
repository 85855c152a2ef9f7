// The program as a user runs it: its own process on a real X server
// (Xvfb), driven with xdotool through its windows and dialogs, the file it
// writes read back by python3-olefile, and the program ended by closing its
// window.
#include "desktop/companions/exodon/tests/exodontest.h"

#include "testsupport/core/pythonreader.h"
#include "testsupport/widgets/xserver.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace exodon::testing {
namespace {

using testsupport::pythonPath;
using testsupport::XServer;

class AsAUserRunsIt : public ExodonTest, protected testsupport::XUser
{};

TEST_P(AsAUserRunsIt, ExportsEveryTemplateAndClosesTheWindow)
{
    if (const QString missing = missingTool(); !missing.isEmpty())
        TARVEL_MISSING(missing.toStdString());
    QString why;
    if (!testsupport::PythonReader::hasModule(QStringLiteral("olefile"), &why))
        TARVEL_MISSING(why.toStdString());
    insertSample();
    XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb named no display";
    useDisplay(server);
    QProcess program;
    ASSERT_TRUE(startProgram(program, QStringLiteral(TARVEL_TEST_BIN_DIR "/exodon")));

    const QString mainWindow = waitFor(u"Tarvel Template Exporter"_qs);
    ASSERT_FALSE(mainWindow.isEmpty()) << "the main window did not show";
    // The template list has the focus: every template, then Export.
    key(u"ctrl+a"_qs);
    key(u"alt+e"_qs);
    ASSERT_FALSE(waitFor(u"Save As"_qs).isEmpty()) << "no save dialog";
    const QString path = folder().path() + QStringLiteral("/by hand");
    type(path);
    key(u"Return"_qs);
    // The dialog offers to create a file that is not there.
    ASSERT_FALSE(waitFor(u"Tarvel Template Exporter"_qs, {mainWindow}).isEmpty()) << "no question to create";
    key(u"alt+y"_qs);
    ASSERT_FALSE(waitFor(u"Enter Authors Name"_qs).isEmpty()) << "no question for the author";
    type(u"Zoe Process"_qs);
    key(u"Return"_qs);
    const QString results = waitFor(u"Export Results"_qs);
    ASSERT_FALSE(results.isEmpty()) << "no results window";
    key(u"Return"_qs);
    for (const QDeadlineTimer deadline(10000); !windowsNamed(u"Export Results"_qs).isEmpty() && !deadline.hasExpired();)
        QTest::qWait(200);

    run(pythonPath, {QStringLiteral(TARVEL_XCLOSE_SCRIPT), mainWindow});
    ASSERT_TRUE(program.waitForFinished(15000)) << "the program did not end with its window";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    const QJsonObject file = readWithOlefile(path + QStringLiteral(".qlx"));
    ASSERT_FALSE(file.contains(u"error"_qs)) << file.value(u"error"_qs).toString().toStdString();
    const QJsonObject storages = file.value(u"storages"_qs).toObject();
    for (const char *title : {"Leave Request", "Order Enquiry", "Welcome Letter"})
        EXPECT_TRUE(storages.contains(QLatin1String(title))) << title;
    const QStringList properties =
        QString::fromLatin1(
            QByteArray::fromHex(file.value(u"streams"_qs).toObject().value(u"Properties"_qs).toString().toLatin1()))
            .split(QStringLiteral("\r\n"));
    EXPECT_EQ(properties.value(0), u"Zoe Process");
    EXPECT_EQ(properties.value(2), u"Leave Request");
    EXPECT_EQ(file.value(u"embedded"_qs).toObject().size(), 3);
}

SERVICE_ON_SQLITE(AsAUserRunsIt);

} // namespace
} // namespace exodon::testing

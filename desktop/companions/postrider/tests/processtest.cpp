// The program as a user runs it: its own process on a real X server
// (Xvfb), typed into and clicked with xdotool, the mail checked at the
// sink, and the program ended by closing its window.
#include "desktop/companions/postrider/tests/postridertest.h"

#include "platform/mail/tests/smtpsink.h"
#include "testsupport/widgets/xserver.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace postrider::testing {
namespace {

using mailtest::SmtpSink;

using testsupport::pythonPath;
using testsupport::XServer;

// The main window and the boxes share one caption, matched whole.
class AsAUserRunsIt : public PostriderTest, protected testsupport::XUser
{};

TEST_P(AsAUserRunsIt, TypesAMailSendsItAndClosesTheWindow)
{
    if (const QString missing = missingTool(); !missing.isEmpty())
        TARVEL_MISSING(missing.toStdString());
    SmtpSink sink;
    TARVEL_REQUIRE_SINK(sink);
    storeSettings(QStringLiteral("Zoe Process"), QStringLiteral("zoe@example.org"), QStringLiteral("localhost"),
                  sink.port());
    XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb named no display";
    useDisplay(server);
    QProcess program;
    ASSERT_TRUE(startProgram(program, QStringLiteral(TARVEL_TEST_BIN_DIR "/postrider")));

    const QString mainWindow = waitFor(u"ZYN Mail"_qs, {}, Whole);
    ASSERT_FALSE(mainWindow.isEmpty()) << "the main window did not show";
    ASSERT_EQ(windowsNamed(u"ZYN Mail"_qs, Whole), QStringList{mainWindow});

    // The To field has the focus; Tab goes on to Cc, the subject and the text.
    type(u"anna@example.org; bert@example.net"_qs);
    key(u"Tab"_qs);
    type(u"carl@example.com"_qs);
    key(u"Tab"_qs);
    type(u"Typed by hand"_qs);
    key(u"Tab"_qs);
    type(u"First line"_qs);
    key(u"Return"_qs);
    type(u".second line"_qs);
    // "&Send" is the first button of the toolbar at the window's top left.
    xdotool({u"mousemove"_qs, u"--window"_qs, mainWindow, u"24"_qs, u"28"_qs, u"click"_qs, u"1"_qs});

    for (const QDeadlineTimer deadline(20000); sink.messages().isEmpty() && !deadline.hasExpired();)
        QTest::qWait(200);
    ASSERT_EQ(sink.messages().size(), 1) << "nothing reached the sink";

    // "Mail Sent" is a box of its own, captioned as the program.
    ASSERT_FALSE(waitFor(u"ZYN Mail"_qs, {mainWindow}, Whole).isEmpty()) << "no box after the send";
    ASSERT_EQ(windowsNamed(u"ZYN Mail"_qs, Whole).size(), 2);
    key(u"Return"_qs);
    for (const QDeadlineTimer deadline(10000); windowsNamed(u"ZYN Mail"_qs, Whole).size() > 1 && !deadline.hasExpired();)
        QTest::qWait(200);

    run(pythonPath, {QStringLiteral(TARVEL_XCLOSE_SCRIPT), mainWindow});
    ASSERT_TRUE(program.waitForFinished(15000)) << "the program did not end with its window";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    const QJsonObject received = sink.messages().first();
    EXPECT_EQ(received.value(u"mail_from"_qs).toString(), u"zoe@example.org");
    QStringList recipients;
    for (const QJsonValue &address : received.value(u"rcpt_tos"_qs).toArray())
        recipients << address.toString();
    EXPECT_EQ(recipients, QStringList({u"anna@example.org"_qs, u"bert@example.net"_qs, u"carl@example.com"_qs}));
    const QJsonObject parsed = received.value(u"message"_qs).toObject();
    EXPECT_EQ(parsed.value(u"from_name"_qs).toString(), u"Zoe Process");
    EXPECT_EQ(parsed.value(u"subject"_qs).toString(), u"Typed by hand");
    QString body = parsed.value(u"body"_qs).toString();
    body.replace(u"\r\n"_qs, u"\n"_qs);
    EXPECT_EQ(body.trimmed(), u"First line\n.second line");
}

SERVICE_ON_SQLITE(AsAUserRunsIt);

} // namespace
} // namespace postrider::testing

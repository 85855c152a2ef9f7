// The built program started as its own process, as the navigator starts
// it: a command line it cannot serve ends it with its message, and nothing
// in the data source changes; on a real X server (Xvfb) a new contact is
// typed and the window closed with its close box, and the navigator of the
// test hears of it.
#include "desktop/addrex/tests/addrextest.h"

#include "testsupport/widgets/xserver.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

namespace addrex::testing {
namespace {

// The window's caption is matched whole.
class ProcessTest : public AddrexTest, protected testsupport::XUser
{};

TEST_P(ProcessTest, TheProgramEndsWithItsMessageWhenThereIsNothingToEdit)
{
    // The data source and the class registry of the test reach the program
    // through the environment it inherits; without a driver a box is
    // printed and answered.
    const std::pair<QStringList, QString> cases[] = {
        {{}, QStringLiteral("This program cannot be run from the command line.")},
        {{QStringLiteral("EditContact")}, QStringLiteral("This program cannot be run from the command line.")},
        {{QStringLiteral("EditContact"), QStringLiteral("42")}, QStringLiteral("This item no longer exists.")},
        {{QStringLiteral("EditOrganisation"), QStringLiteral("3")}, QStringLiteral("This item no longer exists.")},
    };
    const qint32 parties = rows(QStringLiteral("Party"));
    for (const auto &[arguments, message] : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TARVEL_TEST_BIN_DIR "/addrex"), arguments);
        ASSERT_TRUE(program.waitForStarted(10000));
        ASSERT_TRUE(program.waitForFinished(30000)) << "the program did not end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError()).contains(message));
    }
    EXPECT_EQ(rows(QStringLiteral("Party")), parties);
    EXPECT_TRUE(m_reports.isEmpty());
}

using testsupport::pythonPath;
using testsupport::XServer;

TEST_P(ProcessTest, ANewContactTypedAndClosedIsStoredAndReported)
{
    if (const QString missing = missingTool(); !missing.isEmpty())
        TARVEL_MISSING(missing.toStdString());
    XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb named no display";
    // The tools run while the test's navigator answers the report: they are
    // waited for in the event loop.
    useDisplay(server);

    const qint32 before = rows(QStringLiteral("Party"));
    QProcess program;
    ASSERT_TRUE(startProgram(program, QStringLiteral(TARVEL_TEST_BIN_DIR "/addrex"),
                             {QStringLiteral("NewContact"), QStringLiteral("0")}));
    const QString window = waitFor(QStringLiteral("Tarvel Contact Manager"), {}, Whole);
    ASSERT_FALSE(window.isEmpty()) << "the window did not show";
    // The new contact is there from the start, its name still empty.
    EXPECT_EQ(rows(QStringLiteral("Party")), before + 1);
    type(QStringLiteral("Pia Quinn"));
    run(pythonPath, {QStringLiteral(TARVEL_XCLOSE_SCRIPT), window});
    for (const QDeadlineTimer deadline(20000); program.state() != QProcess::NotRunning && !deadline.hasExpired();)
        QTest::qWait(50);
    ASSERT_EQ(program.state(), QProcess::NotRunning) << "the program did not end with its window";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(m_reports, QList<quint32>{frame::WM_CONTACTS_CHANGED});
    EXPECT_EQ(rows(QStringLiteral("Party")), before + 1);
    EXPECT_EQ(rows(QStringLiteral("Party"), QStringLiteral("Name = 'Pia Quinn' And Type = 2")), 1);
    EXPECT_EQ(value(QStringLiteral("Select LastName From Individual Where Id = (Select Id From Party Where Name = "
                                   "'Pia Quinn')"))
                  .toString(),
              u"Quinn");
}

SERVICE_ON_SQLITE(ProcessTest);

} // namespace
} // namespace addrex::testing

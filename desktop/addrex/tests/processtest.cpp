// The built program started as its own process, as the navigator starts
// it: a command line it cannot serve ends it with its message, and nothing
// in the data source changes.
#include "desktop/addrex/tests/addrextest.h"

#include <QProcess>

namespace addrex::testing {
namespace {

using ProcessTest = AddrexTest;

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

SERVICE_ON_SQLITE(ProcessTest);

} // namespace
} // namespace addrex::testing

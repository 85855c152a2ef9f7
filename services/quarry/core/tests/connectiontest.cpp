#include "services/quarry/core/gqelm.h"
#include "services/quarry/core/threadstate.h"

#include "services/quarry/core/errorlog.h"
#include "services/quarry/core/tests/servicetest.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace quarry {
namespace {

using testsupport::ExpectQuietFailures;

class ConnectionTest : public quarry::testing::ServiceTest
{
protected:
    QList<QByteArray> logLines()
    {
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QList<QByteArray> lines = f.readAll().split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    std::shared_ptr<gQELM> qelm = std::make_shared<gQELM>();
};

TEST_P(ConnectionTest, AnOpenConnectionIsReturnedAsItIs)
{
    const auto first = qelm->Connection();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->State(), ado::adStateOpen);
    EXPECT_EQ(first->ConnectionString(), "Data Source=qelm");
    // Not contacting the database: with the data source gone it still answers.
    source().removeEntry();
    EXPECT_EQ(qelm->Connection(), first);
    EXPECT_FALSE(QFile::exists(logPath()));
}

TEST_P(ConnectionTest, AClosedConnectionIsReplacedAndOpened)
{
    const auto first = qelm->Connection();
    first->Close();
    const auto second = qelm->Connection();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->State(), ado::adStateOpen);
}

TEST_P(ConnectionTest, AMissingDataSourceLogsOneBlockPerCall)
{
    source().removeEntry();
    {
        const ExpectQuietFailures expect(1);
        EXPECT_EQ(qelm->Connection(), nullptr);
    }
    QList<QByteArray> lines = logLines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("Number :  \t"));
    EXPECT_TRUE(lines[1].startsWith("Source :  \t"));
    EXPECT_EQ(lines[2], "Module :  \tQuarry->gQELM->Get Connection(Data Source=qelm)[Version "
                            + ErrorLog::VersionText().toUtf8() + "]\r");
    EXPECT_TRUE(lines[3].startsWith("Message : \t"));
    EXPECT_GT(lines[3].size(), 12); // the driver's description
    EXPECT_EQ(lines[4], QByteArray(59, '=') + '\r');
    // The password is never written.
    for (const QByteArray &line : lines)
        EXPECT_FALSE(line.contains("k4t7w22")) << line.constData();

    {
        const ExpectQuietFailures expect(1);
        EXPECT_EQ(qelm->Connection(), nullptr);
    }
    EXPECT_EQ(logLines().size(), 10);

    // Back again: the next call opens, and nothing more is logged.
    source().restoreEntry();
    const auto c = qelm->Connection();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->State(), ado::adStateOpen);
    EXPECT_EQ(logLines().size(), 10);
}

TEST_P(ConnectionTest, AnUnreachableDatabaseIsLoggedToo)
{
    source().breakEntry();
    {
        const ExpectQuietFailures expect(1);
        EXPECT_EQ(qelm->Connection(), nullptr);
    }
    EXPECT_EQ(logLines().size(), 5);
}

TEST_P(ConnectionTest, AnExistingLogIsAppendedTo)
{
    {
        QFile f(logPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("from before\r\n");
    }
    source().removeEntry();
    {
        const ExpectQuietFailures expect(1);
        qelm->Connection();
    }
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "from before\r");
}

TEST_P(ConnectionTest, ALogThatCannotBeWrittenTravelsButTheMemberEndsQuietly)
{
    // A folder where the log should be, as a folder that cannot be written to.
    ASSERT_TRUE(QDir(folder().path()).mkdir("zyndberror.txt"));
    source().removeEntry();
    {
        // The open's failure is swallowed before the log is tried.
        const ExpectQuietFailures expect(1);
        EXPECT_THROW(qelm->Connection(), automation::Error);
    }
    {
        // A member that asks for the connection ends quietly all the same:
        // the open's failure, then the log's, which its own steps swallow.
        const ExpectQuietFailures expect(2);
        EXPECT_EQ(qelm->GetMasterListId(1028, "Completed"), 0);
    }
    EXPECT_TRUE(QFileInfo(logPath()).isDir());
}

TEST_P(ConnectionTest, GetMasterListIdOpensTheObjectsOwnConnection)
{
    EXPECT_EQ(qelm->heldConnection(), nullptr);
    EXPECT_EQ(qelm->GetMasterListId(1028, "Completed"), 2);
    ASSERT_NE(qelm->heldConnection(), nullptr);
    // A gQELM of the client's own, apart from the thread's.
    EXPECT_NE(qelm->heldConnection(), ThreadState::qelm().Connection());
}

QUARRY_ON_EVERY_ENGINE(ConnectionTest);

} // namespace
} // namespace quarry

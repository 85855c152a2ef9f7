#include "testhelpers.h"

#include "testsupport/database/tempdatasource.h"

using automation::Variant;

namespace {

class CommandTest : public testsupport::EngineTest
{};

TEST_P(CommandTest, ExecutesTextOnItsConnection)
{
    auto command = ado::Command::create();
    command->setActiveConnection(connection());
    EXPECT_EQ(command->ActiveConnection(), connection());
    command->setCommandText(QStringLiteral("CREATE TABLE Task (Id INTEGER NOT NULL PRIMARY KEY, Title VARCHAR(20))"));
    EXPECT_EQ(command->Execute(ado::adCmdText)->State(), ado::adStateClosed);
    command->setCommandText(QStringLiteral("INSERT INTO Task VALUES (1, 'a')"));
    EXPECT_EQ(command->Execute()->State(), ado::adStateClosed);
    command->setCommandText(QStringLiteral("SELECT * FROM Task"));
    EXPECT_EQ(command->CommandText(), QStringLiteral("SELECT * FROM Task"));
    auto rs = command->Execute(1);
    EXPECT_EQ(rs->State(), ado::adStateOpen);
    EXPECT_EQ(value(rs, QStringLiteral("Title")), Variant(QStringLiteral("a")));
    EXPECT_FALSE(rs->isUpdatable());
    command->setCommandText(QStringLiteral("SELECT * FROM Task WHERE Id = ?"));
    EXPECT_TRUE(command->Execute(ado::adCmdText, {Variant(qint32(2))})->Eof());
    command->setCommandText(QStringLiteral("UPDATE Task SET Title = 'b' WHERE Id = 99"));
    EXPECT_EQ(command->Execute()->State(), ado::adStateClosed);
}

TEST_P(CommandTest, ACommandBoundToAReplacedConnectionKeepsFailing)
{
    auto first = source().open();
    auto command = ado::Command::create();
    command->setActiveConnection(first);
    command->setCommandText(QStringLiteral("SELECT 1 AS One"));
    EXPECT_EQ(value(command->Execute(), QStringLiteral("One")), Variant(qint32(1)));
    first->Close();
    auto replacement = source().open(); // the program's new connection
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(expectError([&] { command->Execute(); }).number(), ado::AdoError::ConnectionInvalid);
    command->setActiveConnection(replacement);
    EXPECT_EQ(value(command->Execute(), QStringLiteral("One")), Variant(qint32(1)));
}

TEST_P(CommandTest, RowSetsOfAClosedConnectionCanNoLongerWrite)
{
    auto c = source().open();
    c->Execute(QStringLiteral("CREATE TABLE Task (Id INTEGER NOT NULL PRIMARY KEY, Title VARCHAR(20))"));
    c->Execute(QStringLiteral("INSERT INTO Task VALUES (1, 'a')"));
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Task"), c);
    c->Close();
    rs->Fields(QStringLiteral("Title")).setValue(QStringLiteral("b"));
    EXPECT_EQ(expectError([&] { rs->Update(); }).number(), ado::AdoError::ConnectionInvalid);
    EXPECT_EQ(value(rs, QStringLiteral("Title")), Variant(QStringLiteral("a")));
    EXPECT_EQ(expectError([&] { rs->Requery(); }).number(), ado::AdoError::ConnectionInvalid);
}

TEST_P(CommandTest, OnlyTextCommandsAndABoundConnection)
{
    auto command = ado::Command::create();
    command->setCommandText(QStringLiteral("SELECT 1"));
    EXPECT_EQ(expectError([&] { command->Execute(); }).number(), ado::AdoError::ConnectionInvalid);
    command->setActiveConnection(connection());
    // A stored procedure or a table, by name or by number, and a number that names no command type.
    EXPECT_EQ(expectError([&] { command->Execute(4); }).number(), ado::AdoError::ArgumentsWrong);
    EXPECT_EQ(expectError([&] { command->Execute(ado::adCmdTable); }).number(), ado::AdoError::ArgumentsWrong);
    EXPECT_EQ(expectError([&] { command->Execute(99); }).number(), ado::AdoError::ArgumentsWrong);
    EXPECT_EQ(command->Execute(-1)->State(), ado::adStateOpen); // unspecified: the text as it is
}

TARVEL_INSTANTIATE_ENGINES(CommandTest);

} // namespace

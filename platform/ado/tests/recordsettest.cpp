#include "testhelpers.h"

#include "testsupport/database/tempdatasource.h"

using automation::Variant;

namespace {

class RecordsetTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        execute({QStringLiteral("CREATE TABLE Glossary (Id INTEGER NOT NULL PRIMARY KEY, Title VARCHAR(100), "
                                "Status SMALLINT)")});
        for (int i = 1; i <= 5; ++i)
            connection()->Execute(QStringLiteral("INSERT INTO Glossary (Id, Title, Status) VALUES (?, ?, ?)"),
                                  {Variant(qint32(i)), Variant(QStringLiteral("Term %1").arg(i)),
                                   Variant(qint16(i % 2))});
    }
};

TEST_P(RecordsetTest, OpensInEveryModeTheSuiteUses)
{
    struct Mode
    {
        ado::CursorType cursor;
        ado::LockType lock;
        bool updatable;
    };
    const Mode modes[] = {
        {ado::adOpenKeyset, ado::adLockOptimistic, true},     {ado::adOpenKeyset, ado::adLockReadOnly, false},
        {ado::adOpenForwardOnly, ado::adLockReadOnly, false}, {ado::adOpenStatic, ado::adLockOptimistic, true},
        {ado::adOpenStatic, ado::adLockReadOnly, false},
    };
    for (const Mode &m : modes) {
        SCOPED_TRACE(testing::Message() << "cursor " << int(m.cursor) << " lock " << int(m.lock));
        auto rs = ado::Recordset::create();
        rs->setCursorLocation(ado::adUseClient);
        EXPECT_EQ(rs->CursorLocation(), ado::adUseClient);
        rs->Open(QStringLiteral("SELECT * FROM Glossary Order By Id"), connection(), m.cursor, m.lock, -1);
        EXPECT_EQ(rs->State(), ado::adStateOpen);
        EXPECT_EQ(rs->RecordCount(), 5);
        EXPECT_EQ(ids(rs), QList<int>({1, 2, 3, 4, 5}));
        EXPECT_EQ(rs->isUpdatable(), m.updatable);
        rs->MoveFirst();
        if (!m.updatable) {
            EXPECT_EQ(expectError([&] { rs->Fields(QStringLiteral("Title")).setValue(QStringLiteral("x")); }).number(),
                      ado::AdoError::NotSupported);
            EXPECT_EQ(expectError([&] { rs->AddNew(); }).number(), ado::AdoError::NotSupported);
            EXPECT_EQ(expectError([&] { rs->Delete(); }).number(), ado::AdoError::NotSupported);
        }
        rs->Close();
        EXPECT_EQ(rs->State(), ado::adStateClosed);
    }
}

// Cursor and lock types given as the platform's numbers, as the suite's
// SQL routines pass them: each named value opens as its name does, any
// other number is refused before the query runs.
TEST_P(RecordsetTest, CursorAndLockTypesAsNumbers)
{
    const struct
    {
        int cursor;
        int lock;
        bool accepted;
        bool updatable;
    } cases[] = {
        {1, 3, true, true}, {3, 1, true, false},  {0, 1, true, false},  {-1, -1, true, false}, {2, 2, true, true},
        {3, 4, true, true}, {4, 3, false, false}, {1, 0, false, false}, {-2, 3, false, false}, {1, 5, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "cursor " << c.cursor << " lock " << c.lock);
        auto rs = ado::Recordset::create();
        if (!c.accepted) {
            EXPECT_EQ(expectError([&] {
                          rs->Open(QStringLiteral("SELECT * FROM Glossary"), connection(), c.cursor, c.lock);
                      }).number(),
                      ado::AdoError::ArgumentsWrong);
            EXPECT_EQ(rs->State(), ado::adStateClosed);
            continue;
        }
        rs->Open(QStringLiteral("SELECT * FROM Glossary"), connection(), c.cursor, c.lock);
        EXPECT_EQ(int(rs->CursorType()), c.cursor == -1 ? 0 : c.cursor);
        EXPECT_EQ(int(rs->LockType()), c.lock == -1 ? 1 : c.lock);
        EXPECT_EQ(rs->isUpdatable(), c.updatable);
    }
}

TEST_P(RecordsetTest, WalksWithEofAndBof)
{
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Glossary Where Id <= 2 ORDER BY Id"), connection());
    EXPECT_FALSE(rs->Eof());
    EXPECT_FALSE(rs->Bof());
    EXPECT_EQ(value(rs, QStringLiteral("Id")), Variant(qint32(1)));
    rs->MoveNext();
    EXPECT_EQ(value(rs, QStringLiteral("Id")), Variant(qint32(2)));
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(expectError([&] { value(rs, QStringLiteral("Id")); }).number(), ado::AdoError::NoCurrentRecord);
    EXPECT_EQ(expectError([&] { rs->MoveNext(); }).number(), ado::AdoError::NoCurrentRecord);
    rs->MoveFirst();
    EXPECT_EQ(value(rs, QStringLiteral("Id")), Variant(qint32(1)));
    rs->MovePrevious();
    EXPECT_TRUE(rs->Bof());
    rs->MoveLast();
    EXPECT_EQ(value(rs, QStringLiteral("Id")), Variant(qint32(2)));

    auto empty = openRecordset(QStringLiteral("SELECT * FROM Glossary Where Id > 100"), connection());
    EXPECT_TRUE(empty->Eof());
    EXPECT_TRUE(empty->Bof());
    EXPECT_EQ(empty->RecordCount(), 0);
    empty->MoveFirst();
    EXPECT_TRUE(empty->Eof());
}

TEST_P(RecordsetTest, ManyRowSetsLiveOnOneConnectionWhileOthersAreWalked)
{
    std::vector<ado::RecordsetPtr> sets;
    for (int i = 0; i < 20; ++i)
        sets.push_back(openRecordset(QStringLiteral("SELECT * FROM Glossary ORDER BY Id"), connection(),
                                     ado::adOpenForwardOnly, ado::adLockReadOnly));
    // Interleaved walking, and new statements while rows are being walked.
    for (int step = 0; step < 5; ++step) {
        for (auto &rs : sets) {
            EXPECT_EQ(value(rs, QStringLiteral("Id")), Variant(qint32(step + 1)));
            rs->MoveNext();
        }
        auto count = connection()->Execute(QStringLiteral("Select count(*) AS N From Glossary"));
        EXPECT_EQ(value(count, QStringLiteral("N")), Variant(qint32(5)));
    }
    for (auto &rs : sets)
        EXPECT_TRUE(rs->Eof());
}

TEST_P(RecordsetTest, FindSearchesForwardFromTheCurrentRow)
{
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Glossary ORDER BY Id"), connection());
    rs->MoveFirst();
    rs->Find(QStringLiteral("Id = 3"), 0, ado::adSearchForward);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(value(rs, QStringLiteral("Title")), Variant(QStringLiteral("Term 3")));
    // From the current row: the current row itself matches again.
    rs->Find(QStringLiteral("Id = 3"));
    EXPECT_EQ(value(rs, QStringLiteral("Id")), Variant(qint32(3)));
    // A row before the current one is not found: the search ends at EOF.
    rs->Find(QStringLiteral("Id = 2"));
    EXPECT_TRUE(rs->Eof());
    EXPECT_EQ(expectError([&] { value(rs, QStringLiteral("Title")); }).number(), ado::AdoError::NoCurrentRecord);
    EXPECT_EQ(expectError([&] { rs->Fields(QStringLiteral("Title")).setValue(QStringLiteral("x")); }).number(),
              ado::AdoError::NoCurrentRecord);
    rs->MoveFirst();
    rs->Find(QStringLiteral("Id = 2"));
    EXPECT_EQ(value(rs, QStringLiteral("Id")), Variant(qint32(2)));
    // Skipping the current row, and other criteria.
    rs->Find(QStringLiteral("Status = 1"), 1);
    EXPECT_EQ(value(rs, QStringLiteral("Id")), Variant(qint32(3)));
    rs->MoveFirst();
    rs->Find(QStringLiteral("title = 'TERM 4'"));
    EXPECT_EQ(value(rs, QStringLiteral("Id")), Variant(qint32(4)));
    rs->Find(QStringLiteral("Id = 2"), 0, ado::adSearchBackward);
    EXPECT_EQ(value(rs, QStringLiteral("Id")), Variant(qint32(2)));
    EXPECT_EQ(expectError([&] { rs->Find(QStringLiteral("NoSuchField = 1")); }).number(), ado::AdoError::ItemNotFound);
    EXPECT_EQ(expectError([&] { rs->Find(QStringLiteral("Id ~~ 1")); }).number(), ado::AdoError::ArgumentsWrong);
}

TEST_P(RecordsetTest, FieldsByNameWithoutRegardToCaseAndByPosition)
{
    auto rs = openRecordset(QStringLiteral("SELECT Id, Title FROM Glossary WHERE Id = 1"), connection());
    EXPECT_EQ(rs->FieldCount(), 2);
    EXPECT_EQ(rs->Fields(QStringLiteral("TITLE")).Value(), Variant(QStringLiteral("Term 1")));
    EXPECT_EQ(rs->Fields(QStringLiteral("title")).Value(), Variant(QStringLiteral("Term 1")));
    EXPECT_EQ(rs->Fields(1).Value(), Variant(QStringLiteral("Term 1")));
    EXPECT_EQ(rs->Fields(0).Name().toLower(), QStringLiteral("id"));
    EXPECT_EQ(expectError([&] { rs->Fields(2); }).number(), ado::AdoError::ItemNotFound);
    EXPECT_EQ(expectError([&] { rs->Fields(QStringLiteral("Status")); }).number(), ado::AdoError::ItemNotFound);
    // The hidden identity columns are not among the fields.
    auto all = openRecordset(QStringLiteral("SELECT * FROM Glossary"), connection());
    EXPECT_EQ(all->FieldCount(), 3);
    // Of two fields of one name the first is found; the names are those of
    // the query open now.
    rs->Close();
    rs->Open(QStringLiteral("SELECT Title AS Name, Id AS NAME, Id AS Title FROM Glossary WHERE Id = 1"), connection());
    EXPECT_EQ(value(rs, QStringLiteral("name")), Variant(QStringLiteral("Term 1")));
    EXPECT_EQ(value(rs, QStringLiteral("Title")), Variant(qint32(1)));
    EXPECT_EQ(expectError([&] { rs->Fields(QStringLiteral("Id")); }).number(), ado::AdoError::ItemNotFound);
}

TEST_P(RecordsetTest, RequerySeesChangesMadeThroughOtherStatements)
{
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Glossary ORDER BY Id"), connection());
    ado::Field &title = rs->Fields(QStringLiteral("Title"));
    connection()->Execute(QStringLiteral("UPDATE Glossary SET Title = 'changed' WHERE Id = 1"));
    connection()->Execute(QStringLiteral("Delete * From Glossary Where Id = 5"));
    EXPECT_EQ(title.Value(), Variant(QStringLiteral("Term 1"))); // rows as fetched at Open
    rs->Requery();
    EXPECT_EQ(title.Value(), Variant(QStringLiteral("changed"))); // the same Field object
    EXPECT_EQ(rs->RecordCount(), 4);
}

TEST_P(RecordsetTest, ClosedRowSetRefusesUse)
{
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Glossary"), connection());
    ado::Field &id = rs->Fields(QStringLiteral("Id"));
    rs->Close();
    EXPECT_EQ(expectError([&] { id.Value(); }).number(), ado::AdoError::ObjectClosed);
    EXPECT_EQ(expectError([&] { rs->MoveFirst(); }).number(), ado::AdoError::ObjectClosed);
    EXPECT_EQ(expectError([&] { rs->Close(); }).number(), ado::AdoError::ObjectClosed);
    // Open again on the same object.
    rs->Open(QStringLiteral("SELECT * FROM Glossary WHERE Id = 2"), connection(), ado::adOpenKeyset,
             ado::adLockOptimistic);
    EXPECT_EQ(id.Value(), Variant(qint32(2)));
}

TEST_P(RecordsetTest, OpenOnAClosedConnectionFails)
{
    auto c = ado::Connection::create();
    auto rs = ado::Recordset::create();
    EXPECT_EQ(expectError([&] { rs->Open(QStringLiteral("SELECT * FROM Glossary"), c, 1, 3); }).number(),
              ado::AdoError::ConnectionInvalid);
    EXPECT_EQ(expectError([&] { rs->Open(QStringLiteral("SELECT * FROM Glossary"), nullptr, 1, 3); }).number(),
              ado::AdoError::ConnectionInvalid);
    EXPECT_EQ(rs->State(), ado::adStateClosed);
    // A bad query fails with the driver's message and leaves the row set closed.
    const automation::Error e = expectError(
        [&] { rs->Open(QStringLiteral("SELECT * FROM Nowhere"), connection(), 1, 3); });
    EXPECT_EQ(e.number(), automation::Error::Failed);
    EXPECT_EQ(rs->State(), ado::adStateClosed);
}

TEST_P(RecordsetTest, AStatementWithoutRowsRunsAndLeavesTheRowSetClosed)
{
    auto rs = ado::Recordset::create();
    rs->Open(QStringLiteral("UPDATE Glossary SET Status = 7 WHERE Id = 1"), connection(), ado::adOpenKeyset,
             ado::adLockOptimistic);
    EXPECT_EQ(rs->State(), ado::adStateClosed);
    EXPECT_EQ(value(connection()->Execute(QStringLiteral("SELECT Status FROM Glossary WHERE Id = 1")),
                    QStringLiteral("Status")),
              Variant(qint16(7)));
}

TEST_P(RecordsetTest, BoundParametersInOpen)
{
    auto rs = ado::Recordset::create();
    rs->Open(QStringLiteral("SELECT * FROM Glossary WHERE Title = ? OR Id = ?"), connection(), ado::adOpenKeyset,
             ado::adLockOptimistic, -1, {Variant(QStringLiteral("Term 2")), Variant(qint32(4))});
    EXPECT_EQ(ids(rs), QList<int>({2, 4}));
    rs->MoveFirst();
    rs->Fields(QStringLiteral("Title")).setValue(QStringLiteral("Term 2'; DROP TABLE Glossary; --"));
    rs->Update();
    rs->Requery();
    EXPECT_EQ(ids(rs), QList<int>({4}));
}

TARVEL_INSTANTIATE_ENGINES(RecordsetTest);

} // namespace

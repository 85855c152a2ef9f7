#include "testhelpers.h"

#include "testsupport/database/tempdatasource.h"

using automation::Variant;

namespace {

class WriteBackTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        execute({
            // Keyed by two columns: the same Id in two groups.
            QStringLiteral("CREATE TABLE Type (Grp INTEGER NOT NULL, Id INTEGER NOT NULL, Title VARCHAR(100), "
                           "Code VARCHAR(20) DEFAULT 'none', PRIMARY KEY (Grp, Id))"),
            QStringLiteral("INSERT INTO Type (Grp, Id, Title, Code) VALUES (1000, 1, 'Mr', 'a')"),
            QStringLiteral("INSERT INTO Type (Grp, Id, Title, Code) VALUES (1001, 1, 'Red', 'b')"),
            QStringLiteral("INSERT INTO Type (Grp, Id, Title, Code) VALUES (1000, 2, 'Mrs', 'c')"),
            // No key at all, duplicate rows allowed.
            QStringLiteral("CREATE TABLE DocGlossary (Document INTEGER, Id INTEGER, Note VARCHAR(50))"),
            QStringLiteral("INSERT INTO DocGlossary VALUES (7, 3, 'x')"),
            QStringLiteral("INSERT INTO DocGlossary VALUES (7, 3, 'x')"),
            QStringLiteral("INSERT INTO DocGlossary VALUES (7, 4, 'y')"),
            // Defaults and a refusal.
            QStringLiteral("CREATE TABLE Task (Id INTEGER NOT NULL PRIMARY KEY, Title VARCHAR(50) NOT NULL, "
                           "Status SMALLINT DEFAULT 1, Priority INTEGER DEFAULT 5, Note VARCHAR(50))"),
        });
    }

    QList<QList<Variant>> rows(const QString &sql)
    {
        QList<QList<Variant>> out;
        auto rs = connection()->Execute(sql);
        while (!rs->Eof()) {
            QList<Variant> row;
            for (int i = 0; i < rs->FieldCount(); ++i)
                row << rs->Fields(i).Value();
            out << row;
            rs->MoveNext();
        }
        return out;
    }
};

TEST_P(WriteBackTest, AnEditWritesTheRowItReadByTheWholeKey)
{
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Type Where Grp = 1001"), connection());
    rs->MoveFirst();
    rs->Find(QStringLiteral("Id = 1"));
    rs->Fields(QStringLiteral("Title")).setValue(QStringLiteral("Crimson"));
    rs->Update();
    EXPECT_EQ(rows(QStringLiteral("SELECT Grp, Id, Title FROM Type ORDER BY Grp, Id")),
              (QList<QList<Variant>>{{Variant(qint32(1000)), Variant(qint32(1)), Variant(QStringLiteral("Mr"))},
                                     {Variant(qint32(1000)), Variant(qint32(2)), Variant(QStringLiteral("Mrs"))},
                                     {Variant(qint32(1001)), Variant(qint32(1)), Variant(QStringLiteral("Crimson"))}}));
}

TEST_P(WriteBackTest, OnlyAssignedColumnsAreWrittenAndTheLastWriterWins)
{
    auto first = openRecordset(QStringLiteral("SELECT * FROM Type Where Grp = 1000 ORDER By Title"), connection());
    auto second = openRecordset(QStringLiteral("SELECT * FROM Type Where Grp = 1000 ORDER By Title"), connection());
    second->Find(QStringLiteral("Id = 1"));
    second->Fields(QStringLiteral("Code")).setValue(QStringLiteral("second"));
    second->Update();
    // The first row set still holds the old values; writing Title must not
    // put its stale Code back.
    first->Find(QStringLiteral("Id = 1"));
    EXPECT_EQ(value(first, QStringLiteral("Code")), Variant(QStringLiteral("a")));
    first->Fields(QStringLiteral("Title")).setValue(QStringLiteral("Mister"));
    first->Update();
    EXPECT_EQ(rows(QStringLiteral("SELECT Title, Code FROM Type WHERE Grp = 1000 AND Id = 1")),
              (QList<QList<Variant>>{{Variant(QStringLiteral("Mister")), Variant(QStringLiteral("second"))}}));
    // Both write the same column: the later write stands.
    second->Fields(QStringLiteral("Title")).setValue(QStringLiteral("Sir"));
    second->Update();
    first->Fields(QStringLiteral("Title")).setValue(QStringLiteral("Lord"));
    first->Update();
    EXPECT_EQ(rows(QStringLiteral("SELECT Title FROM Type WHERE Grp = 1000 AND Id = 1")),
              (QList<QList<Variant>>{{Variant(QStringLiteral("Lord"))}}));
}

TEST_P(WriteBackTest, DuplicateRowsWithoutAKeyAreWrittenOneAtATime)
{
    auto rs = openRecordset(QStringLiteral("SELECT * FROM DocGlossary Where Document = 7 Order By Id"), connection());
    EXPECT_EQ(rs->FieldCount(), 3); // no identity among the fields
    rs->MoveFirst();
    rs->Fields(QStringLiteral("Note")).setValue(QStringLiteral("first"));
    rs->MoveNext(); // moving off the changed row saves it
    EXPECT_EQ(value(rs, QStringLiteral("Note")), Variant(QStringLiteral("x")));
    rs->Delete();
    EXPECT_EQ(rows(QStringLiteral("SELECT Id, Note FROM DocGlossary ORDER BY Id, Note")),
              (QList<QList<Variant>>{{Variant(qint32(3)), Variant(QStringLiteral("first"))},
                                     {Variant(qint32(4)), Variant(QStringLiteral("y"))}}));
    // The same row again, changed twice (its engine identity may move on each write).
    rs->MoveFirst();
    for (const char *note : {"one", "two", "three"}) {
        rs->Fields(QStringLiteral("Note")).setValue(QString::fromLatin1(note));
        rs->Update();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT Note FROM DocGlossary WHERE Id = 3")),
              (QList<QList<Variant>>{{Variant(QStringLiteral("three"))}}));
}

TEST_P(WriteBackTest, AddNewWritesOnlyTheColumnsSetAndKeepsTheNewRowFindable)
{
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Task Where Status = 2 ORDER by Id"), connection());
    EXPECT_TRUE(rs->Eof());
    rs->AddNew();
    EXPECT_EQ(rs->EditMode(), ado::adEditAdd);
    rs->Fields(QStringLiteral("Id")).setValue(qint32(10));
    rs->Fields(QStringLiteral("Title")).setValue(QStringLiteral("call back"));
    rs->Update();
    // The database's defaults are the row's values now, and the row stays
    // current although it lies outside the query's condition.
    EXPECT_EQ(value(rs, QStringLiteral("Id")), Variant(qint32(10)));
    EXPECT_EQ(value(rs, QStringLiteral("Status")), Variant(qint16(1)));
    EXPECT_EQ(value(rs, QStringLiteral("Priority")), Variant(qint32(5)));
    EXPECT_TRUE(value(rs, QStringLiteral("Note")).isNull());
    rs->AddNew();
    rs->Fields(QStringLiteral("Id")).setValue(qint32(11));
    rs->Fields(QStringLiteral("Title")).setValue(QStringLiteral("second"));
    rs->Fields(QStringLiteral("Priority")).setValue(qint32(1));
    rs->MoveFirst(); // moving off the new row saves it
    EXPECT_EQ(rs->RecordCount(), 2);
    rs->Find(QStringLiteral("Id = 10"));
    ASSERT_FALSE(rs->Eof());
    rs->Fields(QStringLiteral("Note")).setValue(QStringLiteral("found again"));
    rs->Update();
    rs->MoveFirst();
    rs->Find(QStringLiteral("Id = 11"));
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(value(rs, QStringLiteral("Priority")), Variant(qint32(1)));
    EXPECT_EQ(rows(QStringLiteral("SELECT Id, Status, Priority, Note FROM Task ORDER BY Id")),
              (QList<QList<Variant>>{{Variant(qint32(10)), Variant(qint16(1)), Variant(qint32(5)),
                                      Variant(QStringLiteral("found again"))},
                                     {Variant(qint32(11)), Variant(qint16(1)), Variant(qint32(1)), Variant::null()}}));
}

TEST_P(WriteBackTest, AddNewToATableWithoutAKey)
{
    auto rs = openRecordset(QStringLiteral("SELECT * FROM DocGlossary Where Document = 8"), connection());
    rs->AddNew();
    rs->Fields(QStringLiteral("Document")).setValue(qint32(8));
    rs->Fields(QStringLiteral("Id")).setValue(qint32(3));
    rs->Update();
    rs->Fields(QStringLiteral("Note")).setValue(QStringLiteral("later"));
    rs->Update();
    EXPECT_EQ(rows(QStringLiteral("SELECT Note FROM DocGlossary WHERE Document = 8")),
              (QList<QList<Variant>>{{Variant(QStringLiteral("later"))}}));
    rs->Delete();
    EXPECT_TRUE(rows(QStringLiteral("SELECT Note FROM DocGlossary WHERE Document = 8")).isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM DocGlossary")).value(0).value(0), Variant(qint32(3)));
}

TEST_P(WriteBackTest, ARowThatIsGoneFailsAndLeavesNothingPending)
{
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Type Where Grp = 1000 ORDER BY Id"), connection());
    connection()->Execute(QStringLiteral("DELETE FROM Type WHERE Grp = 1000 AND Id = 1"));
    rs->Fields(QStringLiteral("Title")).setValue(QStringLiteral("lost"));
    const automation::Error e = expectError([&] { rs->Update(); });
    EXPECT_EQ(e.number(), ado::AdoError::RowNotFound) << e.what();
    EXPECT_EQ(rs->EditMode(), ado::adEditNone);
    EXPECT_EQ(value(rs, QStringLiteral("Title")), Variant(QStringLiteral("Mr")));
    rs->MoveNext(); // nothing left to save
    EXPECT_EQ(value(rs, QStringLiteral("Id")), Variant(qint32(2)));
    rs->MoveFirst();
    EXPECT_EQ(rs->RecordCount(), 2);
    EXPECT_EQ(expectError([&] { rs->Delete(); }).number(), ado::AdoError::RowNotFound);
}

TEST_P(WriteBackTest, ARefusedWriteFailsAndLeavesNothingPending)
{
    connection()->Execute(QStringLiteral("INSERT INTO Task (Id, Title) VALUES (1, 'one')"));
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Task"), connection());
    rs->Fields(QStringLiteral("Title")).setValue(Variant::null()); // NOT NULL
    EXPECT_EQ(expectError([&] { rs->Update(); }).number(), automation::Error::Failed);
    EXPECT_EQ(rs->EditMode(), ado::adEditNone);
    EXPECT_EQ(value(rs, QStringLiteral("Title")), Variant(QStringLiteral("one")));
    // A new row the database refuses (duplicate key) is dropped again.
    rs->AddNew();
    rs->Fields(QStringLiteral("Id")).setValue(qint32(1));
    rs->Fields(QStringLiteral("Title")).setValue(QStringLiteral("dup"));
    EXPECT_EQ(expectError([&] { rs->MoveFirst(); }).number(), automation::Error::Failed);
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(value(rs, QStringLiteral("Title")), Variant(QStringLiteral("one")));
    rs->MoveFirst();
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM Task")).value(0).value(0), Variant(qint32(1)));
    // A value that does not fit the field fails at the assignment.
    EXPECT_EQ(expectError([&] { rs->Fields(QStringLiteral("Status")).setValue(QStringLiteral("abc")); }).number(),
              automation::Error::TypeMismatch);
    EXPECT_EQ(expectError([&] { rs->Fields(QStringLiteral("Status")).setValue(qint32(70000)); }).number(),
              automation::Error::Overflow);
    EXPECT_EQ(rs->EditMode(), ado::adEditNone);
}

TEST_P(WriteBackTest, DeleteRemovesTheCurrentRowOnly)
{
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Type ORDER BY Grp, Id"), connection());
    rs->MoveFirst();
    rs->Find(QStringLiteral("Id = 2"));
    rs->Delete();
    EXPECT_EQ(expectError([&] { value(rs, QStringLiteral("Id")); }).number(), ado::AdoError::NoCurrentRecord);
    EXPECT_EQ(rs->RecordCount(), 2);
    rs->MoveNext();
    EXPECT_EQ(value(rs, QStringLiteral("Grp")), Variant(qint32(1001)));
    EXPECT_EQ(ids(rs), QList<int>({1, 1}));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM Type")).value(0).value(0), Variant(qint32(2)));
}

TEST_P(WriteBackTest, KeyChangesAreFollowed)
{
    auto rs = openRecordset(QStringLiteral("SELECT Id, Title FROM Type Where Grp = 1000 ORDER BY Id"), connection());
    rs->Fields(QStringLiteral("Id")).setValue(qint32(9));
    rs->Update();
    rs->Fields(QStringLiteral("Title")).setValue(QStringLiteral("Nine"));
    rs->Update();
    EXPECT_EQ(rows(QStringLiteral("SELECT Id, Title FROM Type WHERE Grp = 1000 ORDER BY Id")),
              (QList<QList<Variant>>{{Variant(qint32(2)), Variant(QStringLiteral("Mrs"))},
                                     {Variant(qint32(9)), Variant(QStringLiteral("Nine"))}}));
}

TEST_P(WriteBackTest, ComputedAndJoinedRowsAreReadOnly)
{
    auto rs = openRecordset(QStringLiteral("Select Max(Id) + 1 As NextId From Type"), connection());
    EXPECT_EQ(value(rs, QStringLiteral("NextId")), Variant(qint32(3)));
    EXPECT_FALSE(rs->isUpdatable());
    auto alias = openRecordset(QStringLiteral("SELECT Id, Title AS Name FROM Type WHERE Grp = 1000"), connection());
    EXPECT_TRUE(alias->isUpdatable());
    EXPECT_EQ(expectError([&] { alias->Fields(QStringLiteral("Name")).setValue(QStringLiteral("x")); }).number(),
              ado::AdoError::NotSupported);
    auto joined = openRecordset(QStringLiteral("SELECT t.Id, g.Note FROM Type t, DocGlossary g WHERE t.Id = g.Id"),
                                connection());
    EXPECT_FALSE(joined->isUpdatable());
}

TEST_P(WriteBackTest, SurrogateKeyIsTheIdentityAndNeverAField)
{
    execute({ddl(engine(), engine() == ado::Engine::PostgreSQL
                               ? QStringLiteral("CREATE TABLE DocXRef (Document INTEGER, Id INTEGER, "
                                                "tarvel_rowid BIGSERIAL UNIQUE)")
                               : QStringLiteral("CREATE TABLE DocXRef (Document INTEGER, Id INTEGER, "
                                                "tarvel_rowid INTEGER UNIQUE)")),
             QStringLiteral("INSERT INTO DocXRef (Document, Id, tarvel_rowid) VALUES (1, 5, 101)"),
             QStringLiteral("INSERT INTO DocXRef (Document, Id, tarvel_rowid) VALUES (1, 5, 102)")});
    auto rs = openRecordset(QStringLiteral("SELECT * FROM DocXRef"), connection());
    EXPECT_EQ(rs->FieldCount(), 2);
    EXPECT_EQ(expectError([&] { rs->Fields(QStringLiteral("tarvel_rowid")); }).number(), ado::AdoError::ItemNotFound);
    rs->MoveLast();
    rs->Fields(QStringLiteral("Id")).setValue(qint32(6));
    rs->Update();
    EXPECT_EQ(rows(QStringLiteral("SELECT tarvel_rowid FROM DocXRef WHERE Id = 6")),
              (QList<QList<Variant>>{{Variant(qint32(102))}}));
}

TARVEL_INSTANTIATE_ENGINES(WriteBackTest);

} // namespace

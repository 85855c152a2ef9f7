#include "testhelpers.h"

#include "testsupport/database/tempdatasource.h"

using automation::Variant;

namespace {

// The suite's own SQL texts, exactly as its services run them, on each engine.
class SuiteSqlTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        execute({
            QStringLiteral("CREATE TABLE Type (Grp INTEGER NOT NULL, Id INTEGER NOT NULL, Title VARCHAR(50), "
                           "Code VARCHAR(20), PRIMARY KEY (Grp, Id))"),
            QStringLiteral("CREATE TABLE Folder (Id INTEGER NOT NULL PRIMARY KEY, Product INTEGER, Parent INTEGER, "
                           "Ordering INTEGER, Title VARCHAR(50), Type SMALLINT)"),
            QStringLiteral(
                "CREATE TABLE Product (Id INTEGER NOT NULL PRIMARY KEY, Ordering INTEGER, Title VARCHAR(50))"),
            QStringLiteral("CREATE TABLE Party (Id INTEGER NOT NULL PRIMARY KEY, Type SMALLINT, Name VARCHAR(50), "
                           "Status SMALLINT)"),
            QStringLiteral("CREATE TABLE Individual (Id INTEGER NOT NULL PRIMARY KEY, Type SMALLINT)"),
            QStringLiteral("CREATE TABLE Organisation (Id INTEGER NOT NULL PRIMARY KEY, Type SMALLINT)"),
            QStringLiteral("CREATE TABLE PartyRelationShip (PartyId1 INTEGER, PartyId2 INTEGER, Relationship INTEGER)"),
            QStringLiteral(
                "CREATE TABLE Appraisal (Id INTEGER NOT NULL PRIMARY KEY, Type SMALLINT, Title VARCHAR(50))"),
            QStringLiteral("CREATE TABLE AppraisalSource (Id INTEGER NOT NULL PRIMARY KEY, Type SMALLINT)"),
            QStringLiteral("CREATE TABLE AppraisalDetail (Id INTEGER NOT NULL PRIMARY KEY, Appraisal INTEGER, "
                           "Parent INTEGER, Source INTEGER, Ordering INTEGER)"),
        });
        execute({
            QStringLiteral("INSERT INTO Type VALUES (1000, 1000, 'Titles', NULL)"),
            QStringLiteral("INSERT INTO Type VALUES (1000, 1, 'Mr', NULL)"),
            QStringLiteral("INSERT INTO Type VALUES (1000, 2, 'Dr', NULL)"),
            QStringLiteral("INSERT INTO Type VALUES (1031, 1031, 'Colours', NULL)"),
            QStringLiteral("INSERT INTO Type VALUES (1031, 3, 'Red', NULL)"),
            QStringLiteral("INSERT INTO Type VALUES (1031, 5, 'Blue', NULL)"),
            QStringLiteral("INSERT INTO Type VALUES (2007, 2007, 'Folder', NULL)"),
            QStringLiteral("INSERT INTO Folder VALUES (1, 1, 0, 2, 'b', 1)"),
            QStringLiteral("INSERT INTO Folder VALUES (2, 1, 0, 1, 'a', 1)"),
            QStringLiteral("INSERT INTO Folder VALUES (3, 1, 2, 1, 'sub', 1)"),
            QStringLiteral("INSERT INTO Folder VALUES (4, 1, NULL, 5, 'orphan', 1)"),
            QStringLiteral("INSERT INTO Product VALUES (1, 1, 'P1')"),
            QStringLiteral("INSERT INTO Product VALUES (2, 4, 'P2')"),
            QStringLiteral("INSERT INTO Party VALUES (1, 1, 'Acme', 1)"),
            QStringLiteral("INSERT INTO Party VALUES (2, 2, 'Smith', 1)"),
            QStringLiteral("INSERT INTO Party VALUES (3, 2, 'Gone', 3)"),
            QStringLiteral("INSERT INTO Organisation VALUES (1, 4)"),
            QStringLiteral("INSERT INTO Individual VALUES (2, 6)"),
            QStringLiteral("INSERT INTO Individual VALUES (3, 6)"),
            QStringLiteral("INSERT INTO Appraisal VALUES (1, 1, 'Template')"),
            QStringLiteral("INSERT INTO AppraisalSource VALUES (5, 2)"),
            QStringLiteral("INSERT INTO AppraisalSource VALUES (6, 1)"),
            QStringLiteral("INSERT INTO AppraisalDetail VALUES (1, 1, 0, 5, 1)"),
            QStringLiteral("INSERT INTO AppraisalDetail VALUES (2, 0, 0, 5, 2)"),
            QStringLiteral("INSERT INTO AppraisalDetail VALUES (3, 7, 0, 5, 3)"),
        });
    }

    // The shared-command road: a command bound to the connection, text option 1.
    ado::RecordsetPtr run(const QString &sql)
    {
        auto command = ado::Command::create();
        command->setActiveConnection(connection());
        command->setCommandText(sql);
        return command->Execute(ado::adCmdText);
    }
};

TEST_P(SuiteSqlTest, LookupsAndCounts)
{
    struct Case
    {
        const char *sql;
        const char *field;
        Variant expected;
    };
    const Case cases[] = {
        {"Select Max(Id) + 1 As NextId From Party", "NextId", Variant(qint32(4))},
        {"Select count(*) AS NumberOfOccurances From AppraisalDetail Where Source = 5", "NumberOfOccurances",
         Variant(qint32(3))},
        {"Select count(*) AS NumberOfOccurances From AppraisalDetail Where Appraisal = 0 And Source = 5",
         "NumberOfOccurances", Variant(qint32(1))},
        {"Select Max(Ordering) + 1 as NextOrdering From Folder Where Product = 1 And Parent = 0", "NextOrdering",
         Variant(qint32(3))},
        {"Select Max(Ordering) + 1 as NextOrdering From AppraisalDetail Where Appraisal = 9 And Parent = 0",
         "NextOrdering", Variant::null()},
        {"Select Title From Type Where Grp = 1000 And Id = 2", "Title", Variant(QStringLiteral("Dr"))},
        {"Select Title From Type Where Id = 5", "Title", Variant(QStringLiteral("Blue"))},
        {"Select Code From Type Where Grp = 1031 And Title = 'Red'", "Code", Variant::null()},
        {"Select Name From Party Where Id = 2", "Name", Variant(QStringLiteral("Smith"))},
        {"Select Type From Party Where Id = 1", "Type", Variant(qint16(1))},
        {"Select Title From Appraisal Where Id = 1", "Title", Variant(QStringLiteral("Template"))},
        {"Select count(*) As FieldCount From Folder Where Product = 1", "FieldCount", Variant(qint32(4))},
    };
    for (const Case &c : cases) {
        auto rs = run(QString::fromLatin1(c.sql));
        ASSERT_FALSE(rs->Eof()) << c.sql;
        EXPECT_EQ(rs->Fields(QString::fromLatin1(c.field)).Value(), c.expected) << c.sql;
    }
    auto none = run(QStringLiteral("Select Id From Type Where Grp = 1000 And Title = 'Nobody'"));
    EXPECT_TRUE(none->Eof());
}

TEST_P(SuiteSqlTest, StatementsWithoutRows)
{
    EXPECT_EQ(run(QStringLiteral("Delete * From AppraisalSource Where Id = 6"))->State(), ado::adStateClosed);
    EXPECT_EQ(value(run(QStringLiteral("Select count(*) AS N From AppraisalSource")), QStringLiteral("N")),
              Variant(qint32(1)));
    run(QStringLiteral("Insert into PartyRelationShip (PartyId1,PartyId2,Relationship) Values(1,2,3)"));
    run(QStringLiteral("Insert into PartyRelationShip (PartyId1,PartyId2,Relationship) Values(1,3,3)"));
    auto mine = run(
        QStringLiteral("Select PartyId2 As Party From PartyRelationShip Where PartyId1 = 1 And Relationship = 3"));
    EXPECT_EQ(ids(mine, QStringLiteral("Party")), QList<int>({2, 3}));
    // Both DELETE texts the contact service may choose by the provider name.
    run(QStringLiteral("Delete From PartyRelationShip Where PartyId2 = 2 And Relationship = 3"));
    run(QStringLiteral("Delete * From PartyRelationShip Where PartyId1 = 1"));
    EXPECT_TRUE(
        run(QStringLiteral("Select PartyId1 As Party From PartyRelationShip Where PartyId2 = 3 And Relationship = 3"))
            ->Eof());
    run(QStringLiteral("Update Product Set Ordering = (Ordering + 1) Where Ordering > 3"));
    run(QStringLiteral("Update Folder Set Ordering = (Ordering + 1) Where Product = 1 And Parent = 0 And Ordering > 0 "
                       "And Ordering < 2"));
    run(QStringLiteral("Update Folder Set Ordering = (Ordering - 1) Where Product = 1 And Parent = 9 And Ordering < 5 "
                       "And Ordering > 0"));
    EXPECT_EQ(ids(run(QStringLiteral("SELECT * FROM Product ORDER by Ordering, Title")), QStringLiteral("Ordering")),
              QList<int>({1, 5}));
    // Folder 2 moved from 1 to 2, next to folder 1; the title decides between them.
    auto level = run(QStringLiteral("SELECT * From Folder Where Parent = 0 ORDER By Ordering, Title"));
    EXPECT_EQ(ids(level), QList<int>({2, 1}));
    EXPECT_EQ(ids(level, QStringLiteral("Ordering")), QList<int>({2, 2}));
}

TEST_P(SuiteSqlTest, FailingTextsFail)
{
    // A title holding a quote breaks the text it was pasted into.
    EXPECT_EQ(expectError([&] {
                  run(QStringLiteral("Select Id From Type Where Grp = 1000 And Title = 'O'Brien'"));
              }).number(),
              automation::Error::Failed);
    EXPECT_EQ(expectError([&] { run(QString()); }).number(), ado::AdoError::ArgumentsWrong);
}

TEST_P(SuiteSqlTest, ListQueriesInTheirOrder)
{
    auto keyset = [&](const QString &sql) { return openRecordset(sql, connection()); };
    EXPECT_EQ(ids(keyset(QStringLiteral("SELECT * FROM Type Where Grp = Id  ORDER By Title"))),
              QList<int>({1031, 2007, 1000}));
    EXPECT_EQ(ids(keyset(
                  QStringLiteral("SELECT * FROM Type Where Grp = Id AND Id > 1999 AND Id < 2999  ORDER By Title"))),
              QList<int>({2007}));
    EXPECT_EQ(ids(keyset(QStringLiteral("SELECT * FROM Type Where Grp = 1000 AND Grp <> Id ORDER By Title"))),
              QList<int>({2, 1}));
    EXPECT_EQ(ids(keyset(QStringLiteral("Select Id, Title From Type Where Grp = 1031 And (Id = 3 Or Id = 5)"))).size(),
              2);
    EXPECT_EQ(ids(keyset(QStringLiteral(
                  "SELECT * FROM Party Where Id In ( Select Id From Organisation ) And Status <> 3 ORDER by Id"))),
              QList<int>({1}));
    EXPECT_EQ(
        ids(keyset(QStringLiteral(
            "SELECT * FROM Party Where Type = 2 And Id In ( Select Id From Individual ) And Status <> 3 ORDER by Id"))),
        QList<int>({2}));
    EXPECT_EQ(ids(keyset(QStringLiteral("SELECT * FROM Individual Where Type = 6 ORDER by Id"))), QList<int>({2, 3}));
    EXPECT_EQ(ids(keyset(QStringLiteral(
                  "SELECT * FROM AppraisalDetail Where Source In ( Select Id from AppraisalSource Where Type = 2)"
                  " And ( Appraisal In ( Select Id from Appraisal Where Type = 1) or Appraisal = 0 ) ORDER By Id"))),
              QList<int>({1, 2}));
    // Null sorts before every value ascending and after them descending,
    // whatever the engine does on its own.
    EXPECT_EQ(ids(keyset(QStringLiteral("SELECT * FROM Folder Where Product = 1 ORDER by Parent, Ordering, Title"))),
              QList<int>({4, 2, 1, 3}));
    EXPECT_EQ(ids(keyset(QStringLiteral("SELECT * FROM Folder ORDER BY Parent DESC, Id"))), QList<int>({3, 1, 2, 4}));
}

TEST_P(SuiteSqlTest, RowsOfASubSelectQueryWriteBack)
{
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Party Where Id In ( Select Partyid2 From PartyRelationShip"
                                           " Where Partyid1 = 1 And RelationShip = 3) And Status <> 3 ORDER by Id"),
                            connection());
    EXPECT_TRUE(rs->Eof());
    run(QStringLiteral("Insert into PartyRelationShip (PartyId1,PartyId2,Relationship) Values(1,2,3)"));
    rs->Requery(-1);
    rs->MoveFirst();
    rs->Find(QStringLiteral("Id = 2"));
    rs->Fields(QStringLiteral("Name")).setValue(QStringLiteral("Smythe"));
    rs->Update();
    EXPECT_EQ(value(run(QStringLiteral("Select Name From Party Where Id = 2")), QStringLiteral("Name")),
              Variant(QStringLiteral("Smythe")));
}

TARVEL_INSTANTIATE_ENGINES(SuiteSqlTest);

} // namespace

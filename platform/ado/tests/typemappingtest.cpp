#include "testhelpers.h"

#include "testsupport/database/tempdatasource.h"

#include <QDateTime>

using automation::Variant;

namespace {

class TypeMappingTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        execute(
            {ddl(engine(), QStringLiteral("CREATE TABLE Sample (Id INTEGER NOT NULL PRIMARY KEY, Small SMALLINT, "
                                          "Big BIGINT, YesNo SMALLINT CHECK (YesNo IN (-1, 0)), Started %DATETIME%, "
                                          "Born DATE, Amount DOUBLE PRECISION, Title VARCHAR(60), Memo %MEMO%, "
                                          "Data %BLOB%)"))});
    }
};

TEST_P(TypeMappingTest, ColumnsArriveAsTheVariantTypesTheSuiteExpects)
{
    connection()->Execute(
        ddl(engine(),
            QStringLiteral("INSERT INTO Sample (Id, Small, Big, YesNo, Started, Born, Amount, Title, Memo) "
                           "VALUES (1, 7, 12345, -1, '2024-01-31 13:45:10', '1970-05-06', 2.5, 'abc', 'long')")));
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Sample"), connection());
    struct Case
    {
        const char *field;
        Variant expected;
    };
    const Case cases[] = {
        {"Id", Variant(qint32(1))},
        {"Small", Variant(qint16(7))},
        {"Big", Variant(qint32(12345))},
        {"YesNo", Variant(true)},
        {"Started", Variant::fromDateTime(QDateTime(QDate(2024, 1, 31), QTime(13, 45, 10)))},
        {"Born", Variant::fromDate(QDate(1970, 5, 6))},
        {"Amount", Variant(2.5)},
        {"Title", Variant(QStringLiteral("abc"))},
        {"Memo", Variant(QStringLiteral("long"))},
        {"Data", Variant::null()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(value(rs, QString::fromLatin1(c.field)), c.expected) << c.field;
    EXPECT_EQ(rs->Fields(QStringLiteral("YesNo")).Type(), ado::adBoolean);
    EXPECT_EQ(rs->Fields(QStringLiteral("Memo")).Type(), ado::adLongVarWChar);
    EXPECT_EQ(rs->Fields(QStringLiteral("Data")).Type(), ado::adLongVarBinary);
}

TEST_P(TypeMappingTest, NullStaysApartFromEmptyText)
{
    connection()->Execute(QStringLiteral("INSERT INTO Sample (Id, Title, Memo) VALUES (1, '', '')"));
    connection()->Execute(QStringLiteral("INSERT INTO Sample (Id) VALUES (2)"));
    auto rs = openRecordset(QStringLiteral("SELECT Id, Title, Memo, Small FROM Sample ORDER BY Id"), connection());
    EXPECT_EQ(value(rs, QStringLiteral("Title")), Variant(QString()));
    EXPECT_EQ(value(rs, QStringLiteral("Memo")), Variant(QString()));
    rs->MoveNext();
    EXPECT_TRUE(value(rs, QStringLiteral("Title")).isNull());
    EXPECT_TRUE(value(rs, QStringLiteral("Memo")).isNull());
    EXPECT_TRUE(value(rs, QStringLiteral("Small")).isNull());
    // Written back the same way.
    rs->Fields(QStringLiteral("Title")).setValue(QString());
    rs->Update();
    auto check = connection()->Execute(QStringLiteral("SELECT count(*) AS N FROM Sample WHERE Title = ''"));
    EXPECT_EQ(value(check, QStringLiteral("N")), Variant(qint32(2)));
}

TEST_P(TypeMappingTest, YesNoColumnsReadAnyNonZeroAsTrueAndStoreMinusOne)
{
    execute({QStringLiteral("CREATE TABLE Flags (Id INTEGER NOT NULL PRIMARY KEY, Flag SMALLINT)"),
             QStringLiteral(
                 "CREATE TABLE Marks (Id INTEGER NOT NULL PRIMARY KEY, Mark SMALLINT CHECK (Mark = 0 OR Mark = -1), "
                 "Other SMALLINT CHECK (Other IN (0, 1, 2)))")});
    // The CHECK of Sample allows -1 and 0 only; the unconstrained column
    // of another table takes any value and is read as a plain integer.
    connection()->Execute(QStringLiteral("INSERT INTO Flags VALUES (1, 1)"));
    auto plain = openRecordset(QStringLiteral("SELECT * FROM Flags"), connection());
    EXPECT_EQ(value(plain, QStringLiteral("Flag")), Variant(qint16(1)));
    connection()->Execute(QStringLiteral("INSERT INTO Marks VALUES (1, -1, 2)"));
    auto marks = openRecordset(QStringLiteral("SELECT * FROM Marks"), connection());
    EXPECT_EQ(value(marks, QStringLiteral("Mark")), Variant(true));
    EXPECT_EQ(value(marks, QStringLiteral("Other")), Variant(qint16(2)));

    auto rs = openRecordset(QStringLiteral("SELECT * FROM Sample"), connection());
    rs->AddNew();
    rs->Fields(QStringLiteral("Id")).setValue(qint32(5));
    rs->Fields(QStringLiteral("YesNo")).setValue(qint32(42)); // any non-zero is True
    rs->Update();
    EXPECT_EQ(value(rs, QStringLiteral("YesNo")), Variant(true));
    EXPECT_EQ(value(rs, QStringLiteral("YesNo")).rawInteger(), -1);
    rs->Fields(QStringLiteral("YesNo")).setValue(false);
    rs->Update();
    auto raw = connection()->Execute(QStringLiteral("SELECT YesNo + 0 AS Raw FROM Sample WHERE Id = 5"));
    EXPECT_EQ(value(raw, QStringLiteral("Raw")).toInt32(), 0);
    rs->Fields(QStringLiteral("YesNo")).setValue(true);
    rs->Update();
    raw = connection()->Execute(QStringLiteral("SELECT YesNo + 0 AS Raw FROM Sample WHERE Id = 5"));
    EXPECT_EQ(value(raw, QStringLiteral("Raw")).toInt32(), -1);
}

TEST_P(TypeMappingTest, DatesAreStoredSoThatTheySort)
{
    auto rs = openRecordset(QStringLiteral("SELECT Id, Started FROM Sample"), connection());
    const QDateTime times[] = {QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)),
                               QDateTime(QDate(2024, 1, 2), QTime(8, 0, 0)),
                               QDateTime(QDate(2024, 1, 10), QTime(0, 0, 0))};
    const int order[] = {2, 0, 1};
    for (int i : order) {
        rs->AddNew();
        rs->Fields(QStringLiteral("Id")).setValue(qint32(i + 1));
        rs->Fields(QStringLiteral("Started")).setValue(Variant::fromDateTime(times[i]));
        rs->Update();
        EXPECT_EQ(value(rs, QStringLiteral("Started")), Variant::fromDateTime(times[i]));
    }
    auto sorted = openRecordset(QStringLiteral("SELECT Id, Started FROM Sample ORDER BY Started"), connection());
    EXPECT_EQ(ids(sorted), QList<int>({1, 2, 3}));
    auto text = connection()->Execute(
        QStringLiteral("SELECT CAST(Started AS VARCHAR(30)) AS Raw FROM Sample WHERE Id = 2"));
    EXPECT_EQ(value(text, QStringLiteral("Raw")), Variant(QStringLiteral("2024-01-02 08:00:00")));
    // Text that reads as a date goes in as one.
    sorted->MoveFirst();
    sorted->Fields(QStringLiteral("Started")).setValue(QStringLiteral("2025-06-07 10:11:12"));
    sorted->Update();
    EXPECT_EQ(value(sorted, QStringLiteral("Started")),
              Variant::fromDateTime(QDateTime(QDate(2025, 6, 7), QTime(10, 11, 12))));
}

TEST_P(TypeMappingTest, AggregatesArriveAsThirtyTwoBitIntegers)
{
    for (int i = 1; i <= 3; ++i)
        connection()->Execute(QStringLiteral("INSERT INTO Sample (Id, Small) VALUES (?, ?)"),
                              {Variant(qint32(i)), Variant(qint16(i * 10))});
    struct Case
    {
        const char *sql;
        const char *field;
        qint32 expected;
    };
    const Case cases[] = {
        {"Select count(*) AS NumberOfOccurances From Sample", "NumberOfOccurances", 3},
        {"Select Max(Id) + 1 As NextId From Sample", "NextId", 4},
        {"Select Max(Small) + 1 as NextOrdering From Sample", "NextOrdering", 31},
        {"Select count(*) As FieldCount From Sample Where Id > 1", "FieldCount", 2},
        {"Select Sum(Id) As Total From Sample", "Total", 6},
    };
    for (const Case &c : cases) {
        auto rs = connection()->Execute(QString::fromLatin1(c.sql));
        EXPECT_EQ(value(rs, QString::fromLatin1(c.field)), Variant(c.expected)) << c.sql;
    }
    // Max over no rows is Null.
    auto none = connection()->Execute(QStringLiteral("Select Max(Id) + 1 As NextId From Sample Where Id > 100"));
    EXPECT_TRUE(value(none, QStringLiteral("NextId")).isNull());
}

TEST_P(TypeMappingTest, ValuesWiderThanTheVariantIntegersAreKept)
{
    connection()->Execute(QStringLiteral("INSERT INTO Sample (Id, Big) VALUES (1, 5000000000)"));
    auto rs = openRecordset(QStringLiteral("SELECT Big FROM Sample"), connection());
    EXPECT_EQ(value(rs, QStringLiteral("Big")), Variant(5000000000.0));
}

TEST_P(TypeMappingTest, TextKeepsEveryCharacter)
{
    const QString text = QStringLiteral("Grüße, Ärzte – 東京 \U0001F600 ' \" ; \\");
    auto rs = openRecordset(QStringLiteral("SELECT Id, Title, Memo FROM Sample"), connection());
    rs->AddNew();
    rs->Fields(QStringLiteral("Id")).setValue(qint32(1));
    rs->Fields(QStringLiteral("Title")).setValue(text);
    rs->Fields(QStringLiteral("Memo")).setValue(text);
    rs->Update();
    auto again = openRecordset(QStringLiteral("SELECT Id, Title, Memo FROM Sample"), connection());
    EXPECT_EQ(value(again, QStringLiteral("Title")), Variant(text));
    EXPECT_EQ(value(again, QStringLiteral("Memo")), Variant(text));
}

// Names of tables, columns and aliases beyond ASCII are read, found and
// written back as they are spelt.
TEST_P(TypeMappingTest, NamesKeepEveryCharacter)
{
    execute({QStringLiteral("CREATE TABLE \"Maße\" (\"Id\" INTEGER NOT NULL PRIMARY KEY, \"Straße\" VARCHAR(20), "
                            "\"東京\" INTEGER)"),
             QStringLiteral("INSERT INTO \"Maße\" VALUES (1, 'a', 2)")});
    const QString sql = QStringLiteral("SELECT \"Id\", \"Straße\", \"東京\", \"東京\" + 1 AS \"Größe\" FROM \"Maße\"");
    auto rs = openRecordset(sql, connection());
    QStringList names;
    for (int i = 0; i < rs->FieldCount(); ++i)
        names << rs->Fields(i).Name();
    EXPECT_EQ(names, QStringList({QStringLiteral("Id"), QStringLiteral("Straße"), QStringLiteral("東京"),
                                  QStringLiteral("Größe")}));
    EXPECT_EQ(value(rs, QStringLiteral("STRAßE")), Variant(QStringLiteral("a")));
    EXPECT_EQ(value(rs, QStringLiteral("größe")), Variant(qint32(3)));
    rs->Fields(QStringLiteral("東京")).setValue(qint32(5));
    rs->Update();
    EXPECT_EQ(value(openRecordset(sql, connection()), QStringLiteral("Größe")), Variant(qint32(6)));
}

TEST(SQLiteCollation, NocaseComparesAndSortsWholeUnicodeWithoutRegardToCase)
{
    testsupport::TempDataSource source(ado::Engine::SQLite);
    source.execute({QStringLiteral("CREATE TABLE Term (Id INTEGER PRIMARY KEY, Title VARCHAR(50) COLLATE NOCASE)"),
                    QStringLiteral("INSERT INTO Term VALUES (1, 'ÄRZTE')"),
                    QStringLiteral("INSERT INTO Term VALUES (2, 'apfel')"),
                    QStringLiteral("INSERT INTO Term VALUES (3, 'Zebra')"),
                    QStringLiteral("INSERT INTO Term VALUES (4, 'ärzte b')")});
    auto c = source.open();
    auto rs = c->Execute(QStringLiteral("SELECT Id FROM Term WHERE Title = 'ärzte'"));
    EXPECT_EQ(ids(rs), QList<int>({1}));
    rs = c->Execute(QStringLiteral("SELECT Id FROM Term WHERE Title = 'APFEL'"));
    EXPECT_EQ(ids(rs), QList<int>({2}));
    rs = c->Execute(QStringLiteral("SELECT Id FROM Term ORDER BY Title"));
    EXPECT_EQ(ids(rs), QList<int>({2, 3, 1, 4}));
}

TARVEL_INSTANTIATE_ENGINES(TypeMappingTest);

} // namespace

// Rows fetched in blocks whose size grows with the result, into buffers a
// connection keeps between reads: every row arrives once, in order, with
// its values, whatever the number of rows, the width of a row, or what the
// row sets opened before on the connection left in the buffers.
#include "testhelpers.h"

#include "testsupport/database/tempdatasource.h"

using automation::Variant;

namespace {

class FetchTest : public testsupport::EngineTest
{
protected:
    // Rows 1..count of Sample: a Null title every seventh row.
    void fill(int count)
    {
        execute({ddl(engine(), QStringLiteral("CREATE TABLE Sample (Id INTEGER NOT NULL PRIMARY KEY, "
                                              "Title VARCHAR(40), Amount DOUBLE PRECISION, Flag SMALLINT)")),
                 QStringLiteral("INSERT INTO Sample (Id, Title, Amount, Flag) "
                                "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                "SELECT i, CASE WHEN i % 7 = 0 THEN NULL ELSE 'Title ' || i END, i * 0.5, i % 2 FROM n")
                     .arg(count)});
    }

    // Walks the rows of Id <= count and checks every value; an empty text
    // when all is right, else the first difference.
    std::string walk(int count)
    {
        auto rs = openRecordset(QStringLiteral("SELECT * FROM Sample WHERE Id <= %1 ORDER BY Id").arg(count),
                                connection());
        if (rs->RecordCount() != count)
            return "RecordCount " + std::to_string(rs->RecordCount());
        ado::Field &id = rs->Fields(QStringLiteral("Id"));
        ado::Field &title = rs->Fields(QStringLiteral("Title"));
        ado::Field &amount = rs->Fields(QStringLiteral("Amount"));
        ado::Field &flag = rs->Fields(QStringLiteral("Flag"));
        for (int i = 1; i <= count; ++i, rs->MoveNext()) {
            const Variant expectedTitle = i % 7 == 0 ? Variant::null() : Variant(QStringLiteral("Title %1").arg(i));
            if (rs->Eof())
                return "EOF before row " + std::to_string(i);
            if (id.Value() != Variant(qint32(i)) || title.Value() != expectedTitle || amount.Value() != Variant(i * 0.5)
                || flag.Value() != Variant(qint16(i % 2)))
                return "row " + std::to_string(i) + ": " + id.Value().toString().toStdString() + ", "
                       + title.Value().toString().toStdString();
        }
        return rs->Eof() ? std::string() : "rows after the last";
    }
};

// Counts about the block sizes (32 rows, then twice as many each fetch up
// to 1024) and the table's own blocks (the first growing up to 1024 rows).
TEST_P(FetchTest, EveryRowArrivesOnceInOrderAcrossBlockSizes)
{
    constexpr int kAll = 3200;
    fill(kAll);
    // Growing and shrinking, so that each read meets a buffer left by a
    // larger or smaller one.
    const int counts[] = {0,    1,    31,   32,   33,   95,  96, 97, 1023, 1024, 1025,
                          2015, 2016, 2017, 3100, kAll, 200, 10, 2,  64,   500};
    for (int count : counts) {
        SCOPED_TRACE(count);
        EXPECT_EQ(walk(count), std::string());
    }
}

// A closed row set leaves its rows' memory to the next one on the
// connection, whatever its width; one still open keeps its own rows.
TEST_P(FetchTest, RowsOfAClosedRowSetServeTheNextOfAnyWidth)
{
    fill(1000);
    const auto check = [](const ado::RecordsetPtr &rs, int count) -> std::string {
        if (rs->RecordCount() != count)
            return "RecordCount " + std::to_string(rs->RecordCount());
        rs->MoveFirst();
        for (int i = 1; i <= count; ++i, rs->MoveNext()) {
            const Variant title = i % 7 == 0 ? Variant::null() : Variant(QStringLiteral("Title %1").arg(i));
            for (int f = 0; f < rs->FieldCount(); ++f) {
                const QString name = rs->Fields(f).Name().toLower();
                const Variant expected = name.startsWith(u't') ? title : Variant(qint32(i));
                if (rs->Fields(f).Value() != expected)
                    return "row " + std::to_string(i) + " field " + name.toStdString();
            }
        }
        return std::string();
    };
    const struct
    {
        const char *list;
        int count;
    } cases[] = {
        {"Id", 300},
        {"Id, Title, Title AS T2, Id AS I2, Title AS T3, Id AS I3, Title AS T4, Id AS I4", 50},
        {"Title, Id", 900},
        {"Id", 5},
        {"Id, Title, Id AS I2", 1000},
        {"Title", 40},
    };
    auto held = openRecordset(QStringLiteral("SELECT Id, Title FROM Sample WHERE Id <= 70 ORDER BY Id"), connection());
    for (int round = 0; round < 2; ++round) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.list);
            auto rs = openRecordset(QStringLiteral("SELECT %1 FROM Sample WHERE Id <= %2 ORDER BY Id")
                                        .arg(QLatin1String(c.list))
                                        .arg(c.count),
                                    connection());
            EXPECT_EQ(check(rs, c.count), std::string());
            rs->Requery();
            EXPECT_EQ(check(rs, c.count), std::string());
            rs->Close();
        }
    }
    EXPECT_EQ(check(held, 70), std::string());
}

// Rows wider than a block's budget allows 32 of: fewer rows a block, each
// text whole.
TEST_P(FetchTest, WideRowsReadWhole)
{
    QStringList columns;
    QStringList names;
    for (int c = 0; c < 12; ++c) {
        columns << QStringLiteral("T%1 VARCHAR(4000)").arg(c);
        names << QStringLiteral("T%1").arg(c);
    }
    execute({QStringLiteral("CREATE TABLE Wide (Id INTEGER NOT NULL PRIMARY KEY, %1)").arg(columns.join(u", "))});
    const auto text = [](int row, int column) {
        const QChar fill = QChar(u'a' + (row + column) % 26);
        return row % 5 == 0 ? QString(4000, fill) : QStringLiteral("%1/%2").arg(row).arg(column);
    };
    constexpr int kRows = 70;
    QStringList marks;
    for (int c = 0; c < 12; ++c)
        marks << QStringLiteral("?");
    for (int r = 1; r <= kRows; ++r) {
        QList<Variant> values{Variant(qint32(r))};
        for (int c = 0; c < 12; ++c)
            values << Variant(text(r, c));
        connection()->Execute(QStringLiteral("INSERT INTO Wide (Id, %1) VALUES (?, %2)")
                                  .arg(names.join(u", "), marks.join(u", ")),
                              values);
    }
    AdoLogCapture log;
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Wide ORDER BY Id"), connection());
    ASSERT_EQ(rs->RecordCount(), kRows);
    for (int r = 1; r <= kRows; ++r, rs->MoveNext()) {
        ASSERT_FALSE(rs->Eof());
        ASSERT_EQ(rs->Fields(QStringLiteral("Id")).Value(), Variant(qint32(r)));
        for (int c = 0; c < 12; ++c)
            ASSERT_EQ(rs->Fields(c + 1).Value(), Variant(text(r, c))) << "row " << r << " column " << c;
    }
    EXPECT_TRUE(rs->Eof());
    EXPECT_FALSE(log.lines().join(u'\n').contains(QLatin1String("read again")));
}

// A text longer than its column's declared size, in a late block, sends
// the query back to be read row by row: every row still arrives once.
// SQLite keeps such texts; PostgreSQL refuses them, so the case is SQLite's.
TEST_P(FetchTest, ATextLongerThanItsColumnReadsTheRowsAgainOneByOne)
{
    if (engine() != ado::Engine::SQLite)
        GTEST_SKIP() << "PostgreSQL keeps no text longer than its column";
    constexpr int kRows = 1500;
    fill(kRows);
    // Forty four-byte characters fill the column exactly; one more is too many.
    const QString fits = QString(40, u'x').replace(u'x', QStringLiteral("\U0001F600"));
    const QString overlong = fits + QStringLiteral("\U0001F600") + QString(300, u'y');
    connection()->Execute(QStringLiteral("UPDATE Sample SET Title = ? WHERE Id = 3"), {Variant(fits)});
    {
        AdoLogCapture log;
        auto rs = openRecordset(QStringLiteral("SELECT * FROM Sample WHERE Id = 3"), connection());
        EXPECT_EQ(rs->Fields(QStringLiteral("Title")).Value(), Variant(fits));
        EXPECT_FALSE(log.lines().join(u'\n').contains(QLatin1String("read again")));
    }
    connection()->Execute(QStringLiteral("UPDATE Sample SET Title = ? WHERE Id = 1400"), {Variant(overlong)});
    AdoLogCapture log;
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Sample ORDER BY Id"), connection());
    EXPECT_TRUE(log.lines().join(u'\n').contains(QLatin1String("read again")));
    ASSERT_EQ(rs->RecordCount(), kRows);
    for (int i = 1; i <= kRows; ++i, rs->MoveNext()) {
        ASSERT_EQ(rs->Fields(QStringLiteral("Id")).Value(), Variant(qint32(i)));
        if (i == 3 || i == 1400) {
            EXPECT_EQ(rs->Fields(QStringLiteral("Title")).Value(), Variant(i == 3 ? fits : overlong));
        }
    }
}

TARVEL_INSTANTIATE_ENGINES(FetchTest);

} // namespace

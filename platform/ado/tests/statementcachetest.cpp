// Row sets that open a text already opened on their connection run the
// statement kept from then: what they read and write must be what a fresh
// statement gives, whatever happened to the schema or the connection since.
#include "testhelpers.h"

#include "platform/ado/session.h"
#include "testsupport/database/tempdatasource.h"

#include <QElapsedTimer>

#include <functional>

using automation::Variant;

namespace {

class StatementCacheTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        execute({ddl(engine(), QStringLiteral("CREATE TABLE Term (Id INTEGER NOT NULL PRIMARY KEY, "
                                              "Title VARCHAR(50), Notes %MEMO%)")),
                 QStringLiteral("INSERT INTO Term VALUES (1, 'one', 'first notes')"),
                 QStringLiteral("INSERT INTO Term VALUES (2, 'two', 'second notes')"),
                 QStringLiteral("INSERT INTO Term VALUES (3, 'three', NULL)")});
    }

    size_t kept() { return connection()->session()->statements().size(); }

    // The field names of a row set, in order.
    static QStringList fieldNames(const ado::RecordsetPtr &rs)
    {
        QStringList names;
        for (int i = 0; i < rs->FieldCount(); ++i)
            names << rs->Fields(i).Name().toLower();
        return names;
    }
};

// Parameters are bound afresh for every run; a long column left to be read
// later and a write back work on a row set of a kept statement as on the first.
TEST_P(StatementCacheTest, AKeptStatementRunsWithEachOpensOwnParametersAndWrites)
{
    const QString sql = QStringLiteral("SELECT Id, Title, Notes FROM Term WHERE Id >= ? ORDER BY Id");
    // A text is kept from its second open on, and then run from the third.
    const struct
    {
        int from;
        QList<int> ids;
        size_t kept;
    } cases[] = {{2, {2, 3}, 0}, {1, {1, 2, 3}, 1}, {3, {3}, 1}, {4, {}, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        auto rs = ado::Recordset::create();
        rs->Open(sql, connection(), ado::adOpenKeyset, ado::adLockOptimistic, -1, {Variant(qint32(c.from))});
        EXPECT_EQ(ids(rs), c.ids);
        EXPECT_EQ(kept(), c.kept);
    }

    auto rs = ado::Recordset::create();
    rs->Open(sql, connection(), ado::adOpenKeyset, ado::adLockOptimistic, -1, {Variant(qint32(2))});
    EXPECT_EQ(value(rs, QStringLiteral("Notes")), Variant(QStringLiteral("second notes")));
    rs->Fields(QStringLiteral("Title")).setValue(Variant(QStringLiteral("deux")));
    rs->Update();
    rs->Close();
    rs->Open(sql, connection(), ado::adOpenKeyset, ado::adLockOptimistic, -1, {Variant(qint32(2))});
    EXPECT_EQ(value(rs, QStringLiteral("Title")), Variant(QStringLiteral("deux")));
    rs->Requery();
    EXPECT_EQ(value(rs, QStringLiteral("Title")), Variant(QStringLiteral("deux")));
    EXPECT_EQ(kept(), 1u);
}

// Two row sets of one text are open at once: each has its rows, and
// writing through one leaves the other's as they were read.
TEST_P(StatementCacheTest, TwoOpenRowSetsOfOneTextDoNotShareAHandle)
{
    const QString sql = QStringLiteral("SELECT * FROM Term ORDER BY Id");
    openRecordset(sql, connection());
    openRecordset(sql, connection());
    ASSERT_EQ(kept(), 1u);
    auto first = openRecordset(sql, connection());
    auto second = openRecordset(sql, connection());
    first->Fields(QStringLiteral("Title")).setValue(Variant(QStringLiteral("uno")));
    first->Update();
    first->Requery();
    EXPECT_EQ(value(first, QStringLiteral("Title")), Variant(QStringLiteral("uno")));
    EXPECT_EQ(value(second, QStringLiteral("Title")), Variant(QStringLiteral("one")));
    second->MoveLast();
    EXPECT_EQ(value(second, QStringLiteral("Id")), Variant(qint32(3)));
    EXPECT_EQ(ids(first), QList<int>({1, 2, 3}));
    EXPECT_EQ(kept(), 1u);
}

// A text opened once runs on the handle another statement gave up: it
// starts as a new one, whatever that statement bound, fetched in blocks or
// read row by row.
TEST_P(StatementCacheTest, AHandleGivenUpServesTheNextTextAsANewOne)
{
    const Variant second(QStringLiteral("second notes"));
    const struct
    {
        const char *sql;
        QList<Variant> params;
        QList<int> ids;
        QList<Variant> notes; // by row, for a text that reads them
    } cases[] = {
        {"SELECT Id, Title FROM Term WHERE Id >= ? AND Id <= ? ORDER BY Id",
         {Variant(qint32(1)), Variant(qint32(3))},
         {1, 2, 3},
         {}},
        // Long columns of rows that cannot be found again come row by row.
        {"SELECT Max(Id) AS Id, Notes FROM Term WHERE Id = ? GROUP BY Notes", {Variant(qint32(2))}, {2}, {second}},
        {"SELECT Id FROM Term ORDER BY Id DESC", {}, {3, 2, 1}, {}},
        {"SELECT Id, Notes FROM Term WHERE Title <> ? ORDER BY Id",
         {Variant(QStringLiteral("one"))},
         {2, 3},
         {second, Variant::null()}},
        {"SELECT Id FROM Term WHERE Id = ?", {Variant(qint32(1))}, {1}, {}},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.sql);
            // A new text every time: the round is written into it.
            const QString sql = QString::fromLatin1(c.sql) + QStringLiteral(" -- %1").arg(round);
            auto rs = ado::Recordset::create();
            rs->Open(sql, connection(), ado::adOpenKeyset, ado::adLockOptimistic, -1, c.params);
            EXPECT_EQ(ids(rs), c.ids);
            QList<Variant> notes;
            for (rs->MoveFirst(); !c.notes.isEmpty() && !rs->Eof(); rs->MoveNext())
                notes << value(rs, QStringLiteral("Notes"));
            EXPECT_EQ(notes, c.notes);
        }
    }
    EXPECT_EQ(kept(), 0u);
    const size_t spare = connection()->session()->statements().spareCount();
    EXPECT_GE(spare, 1u);
    EXPECT_LE(spare, ado::StatementCache::kSpares);

    // A statement that ran with a long value gives its handle up for good:
    // the driver would hold the value until the handle is prepared again.
    const struct
    {
        qsizetype length;
        size_t spareAfter;
    } values[] = {{10, spare}, {200000, spare - 1}};
    for (const auto &v : values) {
        SCOPED_TRACE(v.length);
        connection()->Execute(QStringLiteral("UPDATE Term SET Notes = ? WHERE Id = 3"),
                              {Variant(QString(v.length, u'n'))});
        EXPECT_EQ(connection()->session()->statements().spareCount(), v.spareAfter);
    }
}

// However the schema changes on the connection, the next open of a text
// describes its columns anew.
TEST_P(StatementCacheTest, AChangedSchemaIsNotServedFromBefore)
{
    const QString sql = QStringLiteral("SELECT * FROM Term ORDER BY Id");
    const QString addColumn = QStringLiteral("ALTER TABLE Term ADD COLUMN Extra INTEGER");
    const struct
    {
        const char *name;
        std::function<void(const ado::ConnectionPtr &)> change;
        QStringList fields;
    } cases[] = {
        {"ALTER TABLE through Execute",
         [&](const ado::ConnectionPtr &c) { c->Execute(addColumn); },
         {"id", "title", "notes", "extra"}},
        {"ALTER TABLE through a row set's Open",
         [&](const ado::ConnectionPtr &c) { ado::Recordset::create()->Open(addColumn, c); },
         {"id", "title", "notes", "extra"}},
        {"a table made anew",
         [&](const ado::ConnectionPtr &c) {
             c->Execute(QStringLiteral("DROP TABLE Term"));
             c->Execute(QStringLiteral("CREATE TABLE Term (Id INTEGER NOT NULL PRIMARY KEY, Other VARCHAR(5))"));
             c->Execute(QStringLiteral("INSERT INTO Term VALUES (1, 'x')"));
         },
         {"id", "other"}},
        {"a column added in a transaction rolled back",
         [&](const ado::ConnectionPtr &c) {
             c->BeginTrans();
             c->Execute(addColumn);
             for (int i = 0; i < 2; ++i)
                 EXPECT_EQ(fieldNames(openRecordset(sql, c)).size(), 4);
             c->RollbackTrans();
         },
         {"id", "title", "notes"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto connection = source().open();
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(fieldNames(openRecordset(sql, connection)), QStringList({"id", "title", "notes"}));
        ASSERT_EQ(connection->session()->statements().size(), 1u);
        c.change(connection);
        auto rs = openRecordset(sql, connection);
        EXPECT_EQ(fieldNames(rs), c.fields);
        EXPECT_EQ(value(rs, QStringLiteral("Id")), Variant(qint32(1)));
        // What the next open is kept from writes to the table as it is now.
        rs->Fields(1).setValue(Variant(QStringLiteral("new")));
        rs->Update();
        EXPECT_EQ(value(openRecordset(sql, connection), c.fields[1]), Variant(QStringLiteral("new")));
        connection.reset();
        execute({QStringLiteral("DROP TABLE Term"),
                 ddl(engine(), QStringLiteral("CREATE TABLE Term (Id INTEGER NOT NULL PRIMARY KEY, "
                                              "Title VARCHAR(50), Notes %MEMO%)")),
                 QStringLiteral("INSERT INTO Term VALUES (1, 'one', 'first notes')")});
    }
}

// A connection closed and opened again, or one that reached its limit of
// kept queries, runs every text as well as the first time.
TEST_P(StatementCacheTest, KeptStatementsEndWithTheirConnectionAndMakeRoom)
{
    const QString sql = QStringLiteral("SELECT Title FROM Term WHERE Id = 1");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(value(openRecordset(sql, connection()), QStringLiteral("Title")), Variant(QStringLiteral("one")));
    EXPECT_EQ(kept(), 1u);
    // A text opened once leaves its handle spare.
    openRecordset(QStringLiteral("SELECT Id FROM Term"), connection());
    EXPECT_GE(connection()->session()->statements().spareCount(), 1u);
    {
        // Each handle, spare or kept, is freed while its connection is there to free it.
        const AdoLogCapture log;
        connection()->Close();
        connection()->Open();
        EXPECT_EQ(log.lines(), QStringList());
    }
    EXPECT_EQ(kept(), 0u);
    EXPECT_EQ(connection()->session()->statements().spareCount(), 0u);
    EXPECT_EQ(value(openRecordset(sql, connection()), QStringLiteral("Title")), Variant(QStringLiteral("one")));

    // Texts opened once each are not kept; opened twice, as many as there is room for.
    const size_t capacity = ado::StatementCache::kCapacity;
    const auto text = [](size_t i) { return QStringLiteral("SELECT Id FROM Term WHERE Id <= %1 ORDER BY Id").arg(i); };
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i <= capacity; ++i)
            EXPECT_EQ(openRecordset(text(i), connection())->RecordCount(), qMin<qint64>(qint64(i), 3));
        EXPECT_EQ(kept(), round == 0 ? 0u : capacity);
    }
    EXPECT_EQ(value(openRecordset(sql, connection()), QStringLiteral("Title")), Variant(QStringLiteral("one")));
    EXPECT_EQ(openRecordset(text(0), connection())->RecordCount(), 0);
}

TARVEL_INSTANTIATE_ENGINES(StatementCacheTest);

// A kept statement or a spare handle holds no lock: another connection writes at once. One
// whose run fails (here on a lock another connection holds) is not kept.
TEST(StatementCacheLocks, AKeptStatementLetsOthersWriteAndAFailedOneIsDropped)
{
    testsupport::TempDataSource source(ado::Engine::SQLite);
    source.execute({QStringLiteral("CREATE TABLE Counter (Id INTEGER NOT NULL PRIMARY KEY, N INTEGER)"),
                    QStringLiteral("INSERT INTO Counter VALUES (1, 0)")});
    auto reader = ado::Connection::create();
    reader->Open(source.connectionString() + QStringLiteral(";Timeout=600"));
    const QString sql = QStringLiteral("SELECT N FROM Counter WHERE Id = 1");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(value(openRecordset(sql, reader), QStringLiteral("N")), Variant(qint32(0)));
    ASSERT_EQ(reader->session()->statements().size(), 1u);
    openRecordset(QStringLiteral("SELECT Id FROM Counter"), reader);
    ASSERT_GE(reader->session()->statements().spareCount(), 1u);

    auto writer = ado::Connection::create();
    writer->Open(source.connectionString() + QStringLiteral(";Timeout=600"));
    QElapsedTimer waited;
    waited.start();
    writer->Execute(QStringLiteral("UPDATE Counter SET N = 1"));
    EXPECT_LT(waited.elapsed(), 300);

    writer->Execute(QStringLiteral("BEGIN EXCLUSIVE"));
    expectError([&] { openRecordset(sql, reader); });
    EXPECT_EQ(reader->session()->statements().size(), 0u);
    writer->Execute(QStringLiteral("COMMIT"));
    EXPECT_EQ(value(openRecordset(sql, reader), QStringLiteral("N")), Variant(qint32(1)));
}

} // namespace

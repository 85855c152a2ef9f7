#include "testhelpers.h"

#include "testsupport/database/tempdatasource.h"

using automation::Variant;

namespace {

constexpr qint64 kPiece = 16384;

QByteArray pattern(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char((i * 31 + 7) & 0xFF);
    return data;
}

// The suite's reader: pieces of 16384 while the offset is below the size.
Variant readLong(ado::Field &field)
{
    const qint64 size = field.ActualSize();
    if (size == 0)
        return Variant::null();
    Variant whole;
    QByteArray bytes;
    QString text;
    for (qint64 offset = 0; offset < size; offset += kPiece) {
        const Variant piece = field.GetChunk(kPiece);
        if (piece.type() == Variant::Type::Bytes)
            bytes += piece.toBytes();
        else
            text += piece.toString();
    }
    return bytes.isEmpty() ? Variant(text) : Variant(bytes);
}

// The suite's writer: nothing for a Null or empty value; else the row is
// found, the value appended in pieces of 16384 bytes, and the row updated.
void writeLong(const ado::RecordsetPtr &rs, int id, const QString &column, const Variant &value, bool nullFirst)
{
    if (value.isEmptyOrNull() || value.toBytes().isEmpty())
        return;
    rs->MoveFirst();
    rs->Find(QStringLiteral("Id = %1").arg(id));
    ado::Field &field = rs->Fields(column);
    if (nullFirst)
        field.AppendChunk(Variant::null());
    const QByteArray bytes = value.toBytes();
    for (qsizetype offset = 0; offset < bytes.size(); offset += kPiece) {
        const QByteArray piece = bytes.mid(offset, kPiece);
        if (value.type() == Variant::Type::String)
            field.AppendChunk(Variant(QString(reinterpret_cast<const QChar *>(piece.constData()), piece.size() / 2)));
        else
            field.AppendChunk(Variant(piece));
    }
    rs->Update();
}

class LongColumnTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        execute({ddl(engine(), QStringLiteral("CREATE TABLE Document (Id INTEGER NOT NULL PRIMARY KEY, "
                                              "Title VARCHAR(50), Content %BLOB%, Comment %MEMO%)"))});
        for (int i = 1; i <= 3; ++i)
            connection()->Execute(QStringLiteral("INSERT INTO Document (Id, Title) VALUES (?, ?)"),
                                  {Variant(qint32(i)), Variant(QStringLiteral("doc %1").arg(i))});
    }
};

TEST_P(LongColumnTest, WrittenAndReadInPiecesOf16384Bytes)
{
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Document ORDER BY Id"), connection());
    const QByteArray content = pattern(3 * kPiece + 1000);
    writeLong(rs, 2, QStringLiteral("Content"), Variant(content), false);
    auto again = openRecordset(QStringLiteral("SELECT * FROM Document ORDER BY Id"), connection());
    again->Find(QStringLiteral("Id = 2"));
    ado::Field &field = again->Fields(QStringLiteral("Content"));
    EXPECT_EQ(field.ActualSize(), content.size());
    EXPECT_EQ(readLong(field), Variant(content));
    EXPECT_TRUE(field.GetChunk(kPiece).isNull()); // nothing left
    // Other rows: Null, size 0.
    again->MoveFirst();
    EXPECT_EQ(again->Fields(QStringLiteral("Content")).ActualSize(), 0);
    EXPECT_TRUE(again->Fields(QStringLiteral("Content")).Value().isNull());
}

TEST_P(LongColumnTest, GetChunkStartsAgainOnAnotherRow)
{
    connection()->Execute(QStringLiteral("UPDATE Document SET Content = ? WHERE Id IN (1, 2)"), {Variant(pattern(100))});
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Document ORDER BY Id"), connection());
    ado::Field &field = rs->Fields(QStringLiteral("Content"));
    EXPECT_EQ(field.GetChunk(60), Variant(pattern(100).left(60)));
    EXPECT_EQ(field.GetChunk(60), Variant(pattern(100).mid(60)));
    EXPECT_TRUE(field.GetChunk(60).isNull());
    rs->MoveNext();
    EXPECT_EQ(field.GetChunk(10), Variant(pattern(10)));
    rs->MoveFirst();
    EXPECT_EQ(field.GetChunk(10), Variant(pattern(10)));
}

TEST_P(LongColumnTest, FirstAppendReplacesLaterOnesAppendNullEmpties)
{
    connection()->Execute(QStringLiteral("UPDATE Document SET Content = ? WHERE Id = 1"), {Variant(pattern(50000))});
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Document ORDER BY Id"), connection());
    ado::Field &field = rs->Fields(QStringLiteral("Content"));
    field.AppendChunk(Variant(QByteArray("abc")));
    field.AppendChunk(Variant(QByteArray("def")));
    EXPECT_EQ(field.ActualSize(), 6);
    rs->Update();
    EXPECT_EQ(field.Value(), Variant(QByteArray("abcdef")));
    // After Update a new first piece replaces again.
    field.AppendChunk(Variant(QByteArray("xyz")));
    rs->Update();
    // A leading Null empties, the pieces after it make the value.
    field.AppendChunk(Variant::null());
    field.AppendChunk(Variant(QByteArray("12")));
    rs->Update();
    auto check = openRecordset(QStringLiteral("SELECT * FROM Document WHERE Id = 1"), connection());
    EXPECT_EQ(check->Fields(QStringLiteral("Content")).Value(), Variant(QByteArray("12")));
    // Null alone stores Null.
    field.AppendChunk(Variant::null());
    rs->Update();
    check->Requery();
    EXPECT_TRUE(check->Fields(QStringLiteral("Content")).Value().isNull());
    EXPECT_EQ(check->Fields(QStringLiteral("Content")).ActualSize(), 0);
}

TEST_P(LongColumnTest, LongTextCountsTwoBytesPerUnitAndJoinsPiecesBeforeDecoding)
{
    // Pieces of an odd number of units put a surrogate pair's halves in
    // different pieces.
    QString text;
    for (int i = 0; i < 9000; ++i)
        text += (i % 3 == 0) ? QStringLiteral("\U0001F600") : QStringLiteral("ä");
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Document ORDER BY Id"), connection());
    writeLong(rs, 3, QStringLiteral("Comment"), Variant(text), true);
    auto again = openRecordset(QStringLiteral("SELECT * FROM Document ORDER BY Id"), connection());
    again->Find(QStringLiteral("Id = 3"));
    ado::Field &field = again->Fields(QStringLiteral("Comment"));
    EXPECT_EQ(field.ActualSize(), text.size() * 2);
    EXPECT_EQ(readLong(field), Variant(text));
    again->MoveFirst();
    EXPECT_EQ(again->Fields(QStringLiteral("Comment")).ActualSize(), 0);
    // Pieces of bytes make the text too, decoded once joined.
    const QByteArray bytes(reinterpret_cast<const char *>(QStringLiteral("\U0001F600x").utf16()), 6);
    ado::Field &comment = again->Fields(QStringLiteral("Comment"));
    comment.AppendChunk(Variant(bytes.left(3)));
    comment.AppendChunk(Variant(bytes.mid(3)));
    again->Update();
    EXPECT_EQ(comment.Value(), Variant(QStringLiteral("\U0001F600x")));
    // An odd number of bytes is not text: refused, nothing written.
    comment.AppendChunk(Variant(QByteArray("abc")));
    EXPECT_EQ(expectError([&] { again->Update(); }).number(), ado::AdoError::ArgumentsWrong);
    EXPECT_EQ(comment.Value(), Variant(QStringLiteral("\U0001F600x")));
}

TEST_P(LongColumnTest, LongColumnsAreReadOnFirstUseNotAtOpen)
{
    connection()->Execute(QStringLiteral("UPDATE Document SET Content = ?, Comment = 'old' WHERE Id = 1"),
                          {Variant(QByteArray("before"))});
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Document ORDER BY Id"), connection());
    EXPECT_EQ(rs->Fields(QStringLiteral("Title")).Value(), Variant(QStringLiteral("doc 1")));
    // Changed after Open: a value fetched at Open would still be the old one.
    connection()->Execute(QStringLiteral("UPDATE Document SET Content = ?, Comment = 'new', Title = 'x' WHERE Id = 1"),
                          {Variant(QByteArray("after"))});
    EXPECT_EQ(rs->Fields(QStringLiteral("Title")).Value(), Variant(QStringLiteral("doc 1")));
    EXPECT_EQ(rs->Fields(QStringLiteral("Content")).Value(), Variant(QByteArray("after")));
    EXPECT_EQ(rs->Fields(QStringLiteral("Comment")).Value(), Variant(QStringLiteral("new")));
    // Once read, the value stays for the life of the row set's rows.
    connection()->Execute(QStringLiteral("UPDATE Document SET Comment = 'newer' WHERE Id = 1"));
    EXPECT_EQ(rs->Fields(QStringLiteral("Comment")).Value(), Variant(QStringLiteral("new")));
    // Closed, the row set holds nothing of what it read: the value is the reader's alone.
    QByteArray content = rs->Fields(QStringLiteral("Content")).Value().toBytes();
    EXPECT_FALSE(content.isDetached());
    rs->Close();
    EXPECT_TRUE(content.isDetached());
}

TEST_P(LongColumnTest, WithoutARowIdentityLongColumnsAreFetchedAtOpen)
{
    connection()->Execute(QStringLiteral("UPDATE Document SET Comment = 'joined' WHERE Id = 2"));
    auto rs = openRecordset(QStringLiteral("SELECT d.Id, d.Comment FROM Document d, Document e "
                                           "WHERE d.Id = e.Id AND d.Id = 2"),
                            connection(), ado::adOpenForwardOnly, ado::adLockReadOnly);
    connection()->Execute(QStringLiteral("UPDATE Document SET Comment = 'changed' WHERE Id = 2"));
    EXPECT_EQ(rs->Fields(QStringLiteral("Comment")).Value(), Variant(QStringLiteral("joined")));
}

TEST_P(LongColumnTest, AppendChunkNeedsAnUpdatableRowSetAndALongField)
{
    auto ro = openRecordset(QStringLiteral("SELECT * FROM Document"), connection(), ado::adOpenForwardOnly,
                            ado::adLockReadOnly);
    EXPECT_EQ(expectError([&] { ro->Fields(QStringLiteral("Content")).AppendChunk(Variant(QByteArray("x"))); }).number(),
              ado::AdoError::NotSupported);
    auto rs = openRecordset(QStringLiteral("SELECT * FROM Document"), connection());
    EXPECT_EQ(expectError([&] { rs->Fields(QStringLiteral("Id")).AppendChunk(Variant(QByteArray("x"))); }).number(),
              ado::AdoError::ArgumentsWrong);
    EXPECT_EQ(expectError([&] { rs->Fields(QStringLiteral("Content")).GetChunk(0); }).number(),
              ado::AdoError::ArgumentsWrong);
}

TARVEL_INSTANTIATE_ENGINES(LongColumnTest);

} // namespace

namespace {

class LongColumnQueryShapes : public testsupport::EngineTest
{};

TEST_P(LongColumnQueryShapes, EveryShapeOfQueryReadsLongColumnsRight)
{
    execute({ddl(engine(), QStringLiteral("CREATE TABLE Note (Id INTEGER NOT NULL PRIMARY KEY, Body %MEMO%, "
                                          "Blob %BLOB%, Title VARCHAR(20))"))});
    connection()->Execute(QStringLiteral("INSERT INTO Note (Id, Body, Blob, Title) VALUES (1, ?, ?, 't')"),
                          {Variant(QStringLiteral("body text")), Variant(QByteArray("\x00\x01\x02", 3))});
    const char *queries[] = {
        "SELECT * FROM Note",
        "SELECT Id, Body, Blob FROM Note",
        "SELECT Blob, Title AS Name, Body FROM Note WHERE Id = 1",
        "SELECT n.*, 1 AS One FROM Note n",
        "SELECT n.Id, n.Body, n.Blob FROM Note n, Note m WHERE n.Id = m.Id",
    };
    for (const char *sql : queries) {
        SCOPED_TRACE(sql);
        auto rs = openRecordset(QString::fromLatin1(sql), connection());
        ASSERT_FALSE(rs->Eof());
        EXPECT_EQ(rs->Fields(QStringLiteral("Body")).Value(), Variant(QStringLiteral("body text")));
        EXPECT_EQ(rs->Fields(QStringLiteral("Blob")).Value(), Variant(QByteArray("\x00\x01\x02", 3)));
        EXPECT_EQ(rs->Fields(QStringLiteral("Body")).Type(), ado::adLongVarWChar);
        EXPECT_EQ(rs->Fields(QStringLiteral("Blob")).ActualSize(), 3);
    }
}

TARVEL_INSTANTIATE_ENGINES(LongColumnQueryShapes);

} // namespace

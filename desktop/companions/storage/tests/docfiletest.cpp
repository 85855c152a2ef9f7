#include "desktop/companions/storage/docfile.h"
#include "testsupport/core/missing.h"
#include "testsupport/core/pythonreader.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/tempdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace docfile;
using testsupport::PythonReader;

namespace {

constexpr quint32 OpenMode = 0x12;
constexpr quint32 CreateMode = 0x1012;
const QUuid ReportClass(QStringLiteral("{20CCD061-32CE-11D3-B5AD-00C0DFE69018}"));

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QStringList enumerate(TDocFileStorage &storage)
{
    QStringList names;
    EXPECT_TRUE(storage.EnumElements(7, [&](const QString &name, int type, qintptr user) {
        EXPECT_EQ(user, 7);
        names << (type == STGTY_STORAGE ? name + u'/' : name);
        return true;
    }));
    return names;
}

class DocFileTest : public testing::Test
{
protected:
    testsupport::TempDir dir;
    QString path = dir.filePath(QStringLiteral("TABULON.VRD"));
};

TEST_F(DocFileTest, ObjectsWithoutAStorageOrStreamSaySoAndFail)
{
    TDocFileStorage storage{compoundfile::Storage()};
    EXPECT_EQ(storage.LastError(), QStringLiteral("Storage is nil"));
    EXPECT_FALSE(storage.DestroyElement(QStringLiteral("x")));
    EXPECT_FALSE(storage.OpenStream(QStringLiteral("x"), OpenMode));
    EXPECT_FALSE(storage.OpenOrCreateStream(QStringLiteral("x"), OpenMode, CreateMode));
    EXPECT_FALSE(storage.CreateStorage(QStringLiteral("x"), CreateMode));
    EXPECT_FALSE(storage.EnumElements(0, [](const QString &, int, qintptr) { return true; }));
    EXPECT_FALSE(storage.SetClass(ReportClass));
    EXPECT_FALSE(storage.Commit());
    EXPECT_EQ(storage.LastError(), QStringLiteral("Storage is nil"));

    TDocFileStream stream{compoundfile::Stream()};
    EXPECT_EQ(stream.LastError(), QStringLiteral("Stream is nil!"));
    EXPECT_EQ(stream.ReadString(), QString());
    EXPECT_EQ(stream.LastError(), QStringLiteral("Stream is nil"));
    EXPECT_EQ(stream.WriteString(QStringLiteral("x")), -1);
    EXPECT_EQ(stream.Seek(0, STREAM_SEEK_SET), -1);
    stream.SetSize(3);
    EXPECT_EQ(stream.Size(), -1);
    EXPECT_EQ(stream.Read(nullptr, 0), -1);
    EXPECT_EQ(stream.LastError(), QStringLiteral("Stream is nil"));
}

TEST_F(DocFileTest, LastErrorNamesTheElementForEachResultCodeAndClearsOnSuccess)
{
    std::unique_ptr<TDocFileStorage> root = CreateDocFile(path, CreateMode);
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->CreateStream(QStringLiteral("TemplateID"), CreateMode));
    struct Case
    {
        const char *what;
        std::function<bool()> call;
        Status status;
        QString named;
    };
    const QList<Case> cases{
        {"not found", [&] { return bool(root->OpenStream(QStringLiteral("DateModified"), OpenMode)); },
         Status::NotFound, QStringLiteral("\"DateModified\"")},
        {"exists", [&] { return bool(root->CreateStorage(QStringLiteral("templateid"), OpenMode)); },
         Status::AlreadyExists, QStringLiteral("\"TemplateID\"")},
        {"invalid name", [&] { return bool(root->CreateStorage(QStringLiteral("Q1: sales"), CreateMode)); },
         Status::InvalidName, QStringLiteral("\"Q1: sales\"")},
        {"destroy what is not there", [&] { return root->DestroyElement(QStringLiteral("Gone")); }, Status::NotFound,
         QStringLiteral("\"Gone\"")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.call());
        EXPECT_EQ(root->lastStatus(), c.status);
        EXPECT_TRUE(root->LastError().contains(c.named)) << root->LastError().toStdString();
        ASSERT_TRUE(root->OpenStream(QStringLiteral("TemplateID"), OpenMode));
        EXPECT_TRUE(root->LastError().isEmpty()) << "cleared by the next success";
    }

    QString error;
    Status status = Status::Ok;
    EXPECT_FALSE(OpenDocFile(path, OpenMode, &error, &status));
    EXPECT_EQ(status, Status::InUse);
    EXPECT_EQ(error, QStringLiteral("\"%1\" is in use by another program.").arg(path));
    root.reset();
    EXPECT_FALSE(OpenDocFile(dir.filePath(QStringLiteral("none.vrd")), OpenMode, &error, &status));
    EXPECT_EQ(error, QStringLiteral("The file \"%1\" does not exist.").arg(dir.filePath(QStringLiteral("none.vrd"))));

    // A write that fails names the file and the system's reason.
    root = OpenDocFile(path, OpenMode);
    ASSERT_TRUE(root);
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral(".tmp")));
    ASSERT_TRUE(root->CreateStream(QStringLiteral("New"), CreateMode));
    EXPECT_FALSE(root->Commit());
    EXPECT_EQ(root->lastStatus(), Status::WriteFailed);
    EXPECT_EQ(root->LastError(),
              QStringLiteral("Writing \"%1\" failed: Is a directory. The file is as it was.").arg(path));
    ASSERT_TRUE(QDir(path + QStringLiteral(".tmp")).removeRecursively());

    // Read only, and reverted.
    std::unique_ptr<TDocFileStream> kept = root->OpenStream(QStringLiteral("TemplateID"), OpenMode);
    ASSERT_TRUE(kept);
    root.reset();
    EXPECT_EQ(kept->WriteString(QStringLiteral("1")), -1);
    EXPECT_EQ(kept->lastStatus(), Status::Reverted);
    EXPECT_TRUE(kept->LastError().contains(QStringLiteral("\"TemplateID\""))) << kept->LastError().toStdString();
    root = OpenDocFile(path, STGM_READ | STGM_SHARE_DENY_WRITE);
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->CreateStream(QStringLiteral("X"), CreateMode));
    EXPECT_EQ(root->lastStatus(), Status::AccessDenied);
    EXPECT_FALSE(root->LastError().isEmpty());
}

TEST_F(DocFileTest, StringsAreWindows1252WithoutLengthOrTerminatorAndReadUpToAZeroByte)
{
    std::unique_ptr<TDocFileStorage> root = CreateDocFile(path, CreateMode);
    ASSERT_TRUE(root);
    std::unique_ptr<TDocFileStream> stream = root->CreateStream(QStringLiteral("S"), CreateMode);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->ReadString(), QString());
    EXPECT_EQ(stream->WriteString(QStringLiteral("Caf\u00e9\r\n\u20ac\u4e2d")), 8);
    EXPECT_EQ(stream->Position(), 8);
    EXPECT_EQ(stream->ReadString(), QString()) << "at the end";
    EXPECT_EQ(stream->Seek(0, STREAM_SEEK_SET), 0);
    EXPECT_EQ(stream->ReadBytes(), QByteArray("Caf\xe9\r\n\x80?"));
    EXPECT_EQ(stream->Seek(0, STREAM_SEEK_SET), 0);
    // A character the code page lacks was written as "?".
    EXPECT_EQ(stream->ReadString(), QStringLiteral("Caf\u00e9\r\n\u20ac?"));

    // A zero byte ends the text; the position goes to the end all the same.
    const char withZero[] = {'a', 'b', '\0', 'c'};
    EXPECT_EQ(stream->Seek(2, STREAM_SEEK_SET), 2);
    EXPECT_EQ(stream->Write(withZero, 4), 4);
    EXPECT_EQ(stream->Seek(-4, STREAM_SEEK_CUR), 2);
    EXPECT_EQ(stream->ReadString(), QStringLiteral("ab"));
    EXPECT_EQ(stream->Position(), 8);

    // Shrinking moves a position past the new end to it; growing does not.
    stream->SetSize(3);
    EXPECT_EQ(stream->Position(), 3);
    EXPECT_EQ(stream->Size(), 3);
    EXPECT_EQ(stream->Seek(1, STREAM_SEEK_SET), 1);
    stream->SetSize(6);
    EXPECT_EQ(stream->Position(), 1);
    EXPECT_EQ(stream->Seek(-1, STREAM_SEEK_SET), -1);
    EXPECT_FALSE(stream->LastError().isEmpty());
    EXPECT_EQ(stream->Position(), 1);

    const QList<std::pair<QString, QByteArray>> texts{
        {QStringLiteral("\u20ac\u201a\u0192\u2122\u0178 \u00a0\u00ff"), QByteArray("\x80\x82\x83\x99\x9f\x20\xa0\xff")},
        {QString(QChar(0x81)) + QChar(0x8d), QByteArray("\x81\x8d")},
        {QStringLiteral("\u0100\U0001F600"), QByteArray("???")},
    };
    for (const auto &[text, bytes] : texts) {
        EXPECT_EQ(toWindows1252(text), bytes) << text.toStdString();
        if (!bytes.contains('?')) {
            EXPECT_EQ(fromWindows1252(bytes), text);
        }
    }
}

TEST_F(DocFileTest, EnumerationCallsBackInTheFilesOrderUntilTold)
{
    std::unique_ptr<TDocFileStorage> root = CreateDocFile(path, CreateMode);
    ASSERT_TRUE(root);
    EXPECT_EQ(enumerate(*root), QStringList()) << "an empty storage: no call, and true";
    for (const char *name : {"zeta", "Beta", "alpha", "b", "A"})
        ASSERT_TRUE(root->CreateStream(QString::fromLatin1(name), CreateMode));
    ASSERT_TRUE(root->CreateStorage(QStringLiteral("Cc"), CreateMode));
    EXPECT_EQ(enumerate(*root), (QStringList{"A", "b", "Cc/", "Beta", "zeta", "alpha"}));

    QStringList seen;
    EXPECT_TRUE(root->EnumElements(0, [&](const QString &name, int, qintptr) {
        seen << name;
        // Changing the storage from the callback is safe.
        root->DestroyElement(name);
        return seen.size() < 3;
    }));
    EXPECT_EQ(seen, (QStringList{"A", "b", "Cc"}));
    EXPECT_EQ(enumerate(*root), (QStringList{"Beta", "zeta", "alpha"}));

    std::unique_ptr<TDocFileStorage> child = root->CreateStorage(QStringLiteral("R"), CreateMode);
    ASSERT_TRUE(child);
    root.reset();
    EXPECT_FALSE(child->EnumElements(0, [](const QString &, int, qintptr) { return true; }));
    EXPECT_EQ(child->LastError(), QStringLiteral("Failed to start enum"));
}

TEST_F(DocFileTest, CreateStreamWithTheCreateFlagReplacesTheStream)
{
    std::unique_ptr<TDocFileStorage> root = CreateDocFile(path, CreateMode);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->CreateStream(QStringLiteral("ReportTitle"), CreateMode)->WriteString(QStringLiteral("Old title")),
              9);
    ASSERT_EQ(root->CreateStream(QStringLiteral("REPORTTITLE"), CreateMode)->WriteString(QStringLiteral("New")), 3);
    EXPECT_EQ(root->OpenStream(QStringLiteral("ReportTitle"), OpenMode)->ReadString(), QStringLiteral("New"));
    EXPECT_EQ(enumerate(*root), QStringList{"REPORTTITLE"});
    EXPECT_FALSE(root->CreateStream(QStringLiteral("reporttitle"), 0x12));
    // Open or create opens what is there and makes what is not.
    std::unique_ptr<TDocFileStream> opened = root->OpenOrCreateStream(QStringLiteral("ReportTitle"), 0x12, 0x1012);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->ReadString(), QStringLiteral("New"));
    std::unique_ptr<TDocFileStream> made = root->OpenOrCreateStream(QStringLiteral("TemplateID"), 0x12, 0x1012);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Size(), 0);
}

TEST_F(DocFileTest, OpenOrCreateMakesOnlyAMissingFileAndLeavesOthersAsTheyAre)
{
    QString error;
    Status status = Status::Ok;
    std::unique_ptr<TDocFileStorage> root = OpenOrCreateDocFile(path, OpenMode, CreateMode, &error, &status);
    ASSERT_TRUE(root) << error.toStdString();
    EXPECT_EQ(status, Status::Ok);
    EXPECT_TRUE(error.isEmpty());
    std::unique_ptr<TDocFileStorage> report = root->CreateStorage(QStringLiteral("Sales"), CreateMode);
    ASSERT_TRUE(report && report->SetClass(ReportClass));
    report.reset();
    root.reset();

    // Held by another opener: both calls fail, nothing made.
    root = OpenDocFile(path, OpenMode);
    ASSERT_TRUE(root);
    const QByteArray before = fileBytes(path);
    EXPECT_FALSE(OpenOrCreateDocFile(path, OpenMode, CreateMode, &error, &status));
    EXPECT_EQ(status, Status::InUse);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fileBytes(path), before);
    root.reset();

    // A damaged file is not replaced by an empty one.
    const QByteArray damaged = before.left(before.size() / 2);
    writeBytes(path, damaged);
    EXPECT_FALSE(OpenOrCreateDocFile(path, OpenMode, CreateMode, &error, &status));
    EXPECT_EQ(status, Status::NotCompoundFile);
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(fileBytes(path), damaged);

    // Nor is a file that is no compound file at all.
    writeBytes(path, "YES\r\n");
    EXPECT_FALSE(OpenOrCreateDocFile(path, OpenMode, CreateMode, &error, &status));
    EXPECT_EQ(fileBytes(path), QByteArray("YES\r\n"));
}

TEST_F(DocFileTest, AReportStorageReadsBackThroughOlefileWithItsClassId)
{
    {
        std::unique_ptr<TDocFileStorage> root = CreateDocFile(path, CreateMode);
        std::unique_ptr<TDocFileStorage> report = root->CreateStorage(QStringLiteral("Sales 2026"), CreateMode);
        ASSERT_TRUE(report->SetClass(ReportClass));
        EXPECT_EQ(report->classId(), ReportClass);
        ASSERT_EQ(report->CreateStream(QStringLiteral("OrderedFields"), CreateMode)
                      ->WriteString(QStringLiteral("Cost #1#4\r\nTenant#7\r\n")),
                  21);
        ASSERT_TRUE(report->Commit(STGC_OVERWRITE));
        ASSERT_TRUE(root->Commit(STGC_DEFAULT));
    }
    QString why;
    if (!PythonReader::hasModule(QStringLiteral("olefile"), &why))
        TARVEL_MISSING(why.toStdString());
    const testsupport::PythonRun run = PythonReader::run(QStringLiteral(R"(
import sys, olefile
ole = olefile.OleFileIO(sys.argv[1])
print(ole.getclsid("Sales 2026"))
print(ole.openstream("Sales 2026/OrderedFields").read().hex())
)"),
                                                         {path});
    ASSERT_TRUE(run.ok()) << run.errors.toStdString();
    EXPECT_EQ(run.output.split(u'\n').value(0), QStringLiteral("20CCD061-32CE-11D3-B5AD-00C0DFE69018"));
    EXPECT_EQ(run.output.split(u'\n').value(1), QString::fromLatin1(QByteArray("Cost #1#4\r\nTenant#7\r\n").toHex()));
}

TEST_F(DocFileTest, AnObjectsCompoundFileIsMadeInMemoryAndEmbeddedAsBytes)
{
    const QUuid documentClass(QStringLiteral("{00020906-0000-0000-C000-000000000046}"));
    const QByteArray rtf("{\\rtf1\\ansi Lease of Unit 4\\par}");
    std::unique_ptr<TDocFileStorage> object = CreateDocMemory();
    ASSERT_TRUE(object);
    ASSERT_TRUE(object->SetClass(documentClass));
    ASSERT_EQ(object->CreateStream(QStringLiteral("CONTENTS"), CreateMode)->WriteBytes(rtf), rtf.size());
    EXPECT_TRUE(object->Commit()) << "nothing to write to";
    const QByteArray bytes = object->Bytes();
    ASSERT_FALSE(bytes.isEmpty()) << object->LastError().toStdString();

    // Embedded in a stream of a file, as the exporter embeds a template.
    {
        std::unique_ptr<TDocFileStorage> root = CreateDocFile(path, CreateMode);
        ASSERT_EQ(root->CreateStream(QStringLiteral("Content"), CreateMode)->WriteBytes(bytes), bytes.size());
        std::unique_ptr<TDocFileStorage> storage = root->CreateStorage(QStringLiteral("T"), CreateMode);
        ASSERT_TRUE(storage->SetClass(documentClass));
        ASSERT_TRUE(storage->CreateStream(QStringLiteral("CONTENTS"), CreateMode)->WriteBytes(rtf));
        // A storage of a file taken as a compound file of its own.
        const QByteArray fromFile = storage->Bytes();
        std::unique_ptr<TDocFileStorage> again = OpenDocBytes(fromFile);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->classId(), documentClass);
        EXPECT_EQ(again->OpenStream(QStringLiteral("CONTENTS"), STGM_READ | STGM_SHARE_EXCLUSIVE)->ReadBytes(), rtf);
    }
    std::unique_ptr<TDocFileStorage> read = OpenDocBytes(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->classId(), documentClass);
    EXPECT_EQ(enumerate(*read), QStringList{"CONTENTS"});

    QString why;
    if (!PythonReader::hasModule(QStringLiteral("olefile"), &why))
        TARVEL_MISSING(why.toStdString());
    const testsupport::PythonRun run = PythonReader::run(QStringLiteral(R"(
import io, sys, olefile
outer = olefile.OleFileIO(sys.argv[1])
inner = olefile.OleFileIO(io.BytesIO(outer.openstream("Content").read()))
print(inner.root.clsid)
print(inner.openstream("CONTENTS").read().hex())
)"),
                                                         {path});
    ASSERT_TRUE(run.ok()) << run.errors.toStdString();
    EXPECT_EQ(run.output.split(u'\n').value(0), QStringLiteral("00020906-0000-0000-C000-000000000046"));
    EXPECT_EQ(run.output.split(u'\n').value(1), QString::fromLatin1(rtf.toHex()));
}

} // namespace

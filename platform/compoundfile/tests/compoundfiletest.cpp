#include "platform/compoundfile/compoundfile.h"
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
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace compoundfile;
using testsupport::PythonReader;

// libgsf is built without frame pointers: only full stacks show its frames,
// which the leak suppressions for libgsf match (cmake/lsan.supp).
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

namespace {

constexpr quint32 OpenMode = 0x12;
constexpr quint32 CreateMode = 0x1012;
constexpr quint32 ReadMode = STGM_READ | STGM_SHARE_EXCLUSIVE;
const QUuid ReportClass(QStringLiteral("{20CCD061-32CE-11D3-B5AD-00C0DFE69018}"));
const QUuid ExportClass(QStringLiteral("{4CB64C61-386B-11D3-B5AF-00C0DFE69018}"));

// What python3-olefile reads from a file: every element's path (joined by
// "/"), the bytes of streams (hex) and the class ids of storages and root.
const char *const OleDump = R"(
import json, sys, olefile
# libgsf writes a storage's elements as one long chain, which olefile walks
# recursively.
sys.setrecursionlimit(20000)
path = sys.argv[1]
if not olefile.isOleFile(path):
    print(json.dumps({"ole": False})); sys.exit(0)
ole = olefile.OleFileIO(path)
out = {"ole": True, "root": ole.root.clsid, "entries": {}}
for entry in ole.listdir(streams=True, storages=True):
    item = {}
    if ole.get_type(entry) == olefile.STGTY_STREAM:
        item["data"] = ole.openstream(entry).read().hex()
    else:
        item["clsid"] = ole.getclsid(entry)
    out["entries"]["/".join(entry)] = item
print(json.dumps(out))
)";

bool haveOlefile(QString *why)
{
    static QString reason;
    static const bool have = PythonReader::hasModule(QStringLiteral("olefile"), &reason);
    *why = reason;
    return have;
}

// Ends the test when Debian's python3-olefile is missing (a failure in CI).
#define REQUIRE_OLEFILE() \
    do { \
        QString why; \
        if (!haveOlefile(&why)) \
            TARVEL_MISSING(why.toStdString()); \
    } while (false)

QJsonObject olefileReads(const QString &file)
{
    const testsupport::PythonRun run = PythonReader::run(QString::fromUtf8(OleDump), {file});
    EXPECT_TRUE(run.ok()) << run.errors.toStdString();
    return QJsonDocument::fromJson(run.output.toUtf8()).object();
}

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

Storage created(const QString &path)
{
    Storage root;
    const Outcome o = createFile(path, CreateMode, &root);
    EXPECT_TRUE(o.ok()) << int(o.status);
    return root;
}

Storage opened(const QString &path, quint32 mode = OpenMode)
{
    Storage root;
    const Outcome o = openFile(path, mode, &root);
    EXPECT_TRUE(o.ok()) << int(o.status);
    return root;
}

Storage subStorage(Storage &in, const QString &name, bool create)
{
    Storage s;
    const Outcome o = create ? in.createStorage(name, CreateMode, &s) : in.openStorage(name, OpenMode, &s);
    EXPECT_TRUE(o.ok()) << name.toStdString() << " " << int(o.status);
    return s;
}

void put(Storage &in, const QString &name, const QByteArray &bytes)
{
    Stream s;
    ASSERT_TRUE(in.createStream(name, CreateMode, &s).ok()) << name.toStdString();
    qint64 done = 0;
    ASSERT_TRUE(s.write(bytes.constData(), bytes.size(), &done).ok());
    ASSERT_EQ(done, bytes.size());
}

QByteArray get(Storage &in, const QString &name)
{
    Stream s;
    if (!in.openStream(name, ReadMode, &s).ok())
        return QByteArray("<none>");
    qint64 size = 0;
    EXPECT_TRUE(s.size(&size).ok());
    QByteArray bytes(qsizetype(size), '\0');
    qint64 done = 0;
    EXPECT_TRUE(s.read(bytes.data(), size, &done).ok());
    EXPECT_EQ(done, size);
    return bytes;
}

QStringList names(const Storage &storage)
{
    QList<Element> elements;
    EXPECT_TRUE(storage.elements(&elements).ok());
    QStringList result;
    for (const Element &e : elements)
        result << (e.type == STGTY_STORAGE ? e.name + u'/' : e.name);
    return result;
}

class CompoundFileTest : public testing::Test
{
protected:
    testsupport::TempDir dir;
    QString path = dir.filePath(QStringLiteral("TABULON.VRD"));
};

TEST_F(CompoundFileTest, WhatItWritesOlefileReadsWithClassIdsInTheFormatsByteOrder)
{
    QByteArray big(100000, '\0');
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char(i * 7 % 251);
    {
        Storage root = created(path);
        ASSERT_TRUE(root.setClass(ExportClass).ok());
        Storage report = subStorage(root, QStringLiteral("Sales 2026"), true);
        ASSERT_TRUE(report.setClass(ReportClass).ok());
        put(report, QStringLiteral("ReportTitle"), QByteArray("Caf\xe9"));
        Storage inner = subStorage(report, QStringLiteral("Inner"), true);
        put(inner, QStringLiteral("Empty"), QByteArray());
        put(root, QStringLiteral("Big"), big);
        ASSERT_TRUE(report.commit(STGC_OVERWRITE).ok());
        ASSERT_TRUE(root.commit().ok());
    }
    Storage root = opened(path);
    EXPECT_EQ(root.classId(), ExportClass);
    Storage report = subStorage(root, QStringLiteral("sales 2026"), false);
    EXPECT_EQ(report.classId(), ReportClass);
    EXPECT_EQ(get(report, QStringLiteral("REPORTTITLE")), QByteArray("Caf\xe9"));
    EXPECT_EQ(get(root, QStringLiteral("Big")), big);
    root = Storage();

    REQUIRE_OLEFILE();
    const QJsonObject dump = olefileReads(path);
    EXPECT_EQ(dump.value("root").toString(), QStringLiteral("4CB64C61-386B-11D3-B5AF-00C0DFE69018"));
    const QJsonObject entries = dump.value("entries").toObject();
    EXPECT_EQ(entries.keys(), (QStringList{"Big", "Sales 2026", "Sales 2026/Inner", "Sales 2026/Inner/Empty",
                                           "Sales 2026/ReportTitle"}));
    EXPECT_EQ(entries["Sales 2026"].toObject().value("clsid").toString(),
              QStringLiteral("20CCD061-32CE-11D3-B5AD-00C0DFE69018"));
    EXPECT_EQ(entries["Sales 2026/ReportTitle"].toObject().value("data").toString(), QStringLiteral("436166e9"));
    EXPECT_EQ(entries["Sales 2026/Inner/Empty"].toObject().value("data").toString(), QString());
    EXPECT_EQ(entries["Big"].toObject().value("data").toString(), QString::fromLatin1(big.toHex()));
}

TEST_F(CompoundFileTest, ACreatedFileIsAnEmptyCompoundFileAtOnce)
{
    Storage root = created(path);
    REQUIRE_OLEFILE();
    const QJsonObject dump = olefileReads(path);
    EXPECT_TRUE(dump.value("ole").toBool());
    EXPECT_TRUE(dump.value("entries").toObject().isEmpty());
}

TEST_F(CompoundFileTest, NamesTheFormatCannotHoldAreRefusedAndNamesMatchWithoutCase)
{
    Storage root = created(path);
    const QString pair = QString::fromUtf16(u"\U0001F600");
    const QList<std::pair<QString, bool>> cases{
        {QString(31, u'x'), true},
        {QString(29, u'x') + pair, true},
        {QString(32, u'x'), false},
        {QString(30, u'x') + pair, false},
        {QString(), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("a:b"), false},
        {QStringLiteral("a!b"), false},
        {QStringLiteral("a") + QChar(0xD800), false},
        {QStringLiteral("b") + QChar(0xDC00) + u'c', false},
        {QStringLiteral("a") + QChar(0) + u'b', false},
        {QStringLiteral("Report #1 (\u00e9)"), true},
    };
    for (const auto &[name, valid] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(isValidElementName(name), valid);
        Stream stream;
        const Outcome o = root.createStream(name, CreateMode, &stream);
        EXPECT_EQ(o.ok(), valid);
        EXPECT_EQ(stream.isNull(), !valid);
        if (!valid) {
            EXPECT_EQ(o.status, Status::InvalidName);
            EXPECT_EQ(o.element, name);
        }
        Storage storage;
        EXPECT_EQ(root.createStorage(u'S' + name, CreateMode, &storage).ok(), isValidElementName(u'S' + name));
    }

    // "dup" beside "DUP" is the same element.
    put(root, QStringLiteral("DUP"), "old");
    Stream stream;
    Outcome o = root.createStream(QStringLiteral("dup"), OpenMode, &stream);
    EXPECT_EQ(o.status, Status::AlreadyExists);
    EXPECT_EQ(o.element, QStringLiteral("DUP"));
    Storage storage;
    EXPECT_EQ(root.createStorage(QStringLiteral("Dup"), OpenMode, &storage).status, Status::AlreadyExists);
    EXPECT_EQ(get(root, QStringLiteral("dUp")), QByteArray("old"));
    // With the create flag the new one replaces the old, storage or stream.
    ASSERT_TRUE(root.createStorage(QStringLiteral("dup"), CreateMode, &storage).ok());
    EXPECT_EQ(root.openStream(QStringLiteral("DUP"), OpenMode, &stream).status, Status::NotFound);
    EXPECT_TRUE(root.openStorage(QStringLiteral("DUP"), OpenMode, &storage).ok());
    ASSERT_TRUE(root.commit().ok());

    REQUIRE_OLEFILE();
    const QStringList paths = olefileReads(path).value("entries").toObject().keys();
    EXPECT_EQ(std::count_if(paths.begin(), paths.end(),
                            [](const QString &p) { return p.compare(u"dup", Qt::CaseInsensitive) == 0; }),
              1);
    EXPECT_TRUE(paths.contains(QStringLiteral("dup")));
    EXPECT_TRUE(paths.contains(QString(31, u'x')));
    EXPECT_TRUE(paths.contains(QString(29, u'x') + pair));
    EXPECT_TRUE(paths.contains(QStringLiteral("Report #1 (\u00e9)")));
}

TEST_F(CompoundFileTest, ElementsComeInTheFormatsOrder)
{
    const QStringList expected{"A", "b", "Cc/", "Beta", "zeta", "alpha", "TemplateID", "DateCreated"};
    {
        Storage root = created(path);
        EXPECT_EQ(names(root), QStringList());
        for (const char *name : {"zeta", "Beta", "alpha", "b", "TemplateID", "A", "DateCreated"})
            put(root, QString::fromLatin1(name), "x");
        subStorage(root, QStringLiteral("Cc"), true);
        EXPECT_EQ(names(root), expected);
    }
    EXPECT_EQ(names(opened(path)), expected);
}

TEST_F(CompoundFileTest, StreamsSeekReadWriteAndResize)
{
    Storage root = created(path);
    Stream s;
    ASSERT_TRUE(root.createStream(QStringLiteral("S"), CreateMode, &s).ok());
    qint64 n = 0;
    qint64 at = 0;
    ASSERT_TRUE(s.write("abc", 3, &n).ok());
    // Past the end: the gap fills with zero bytes.
    ASSERT_TRUE(s.seek(2, STREAM_SEEK_END, &at).ok());
    EXPECT_EQ(at, 5);
    ASSERT_TRUE(s.write("z", 1, &n).ok());
    EXPECT_EQ(get(root, QStringLiteral("S")), QByteArray("abc\0\0z", 6));
    ASSERT_TRUE(s.setSize(2).ok());
    EXPECT_EQ(get(root, QStringLiteral("S")), QByteArray("ab"));
    ASSERT_TRUE(s.setSize(4).ok());
    EXPECT_EQ(get(root, QStringLiteral("S")), QByteArray("ab\0\0", 4));

    char buffer[8];
    ASSERT_TRUE(s.seek(-1, STREAM_SEEK_CUR, &at).ok());
    EXPECT_EQ(at, 5);
    ASSERT_TRUE(s.read(buffer, 8, &n).ok());
    EXPECT_EQ(n, 0) << "nothing past the end";
    for (const auto &[offset, origin] : {std::pair{-1, int(STREAM_SEEK_SET)},
                                         {-6, int(STREAM_SEEK_CUR)},
                                         {0, 3},
                                         {std::numeric_limits<qint32>::max(), int(STREAM_SEEK_END)}}) {
        EXPECT_EQ(s.seek(offset, origin, &at).status, Status::InvalidArgument) << offset << " " << origin;
    }
    EXPECT_EQ(s.read(buffer, -1, &n).status, Status::InvalidArgument);
    EXPECT_EQ(s.write(buffer, -1, &n).status, Status::InvalidArgument);

    // Each opener has its own position.
    Stream other;
    ASSERT_TRUE(root.openStream(QStringLiteral("S"), OpenMode, &other).ok());
    ASSERT_TRUE(other.seek(1, STREAM_SEEK_SET, &at).ok());
    ASSERT_TRUE(s.seek(0, STREAM_SEEK_CUR, &at).ok());
    EXPECT_EQ(at, 5);
}

TEST_F(CompoundFileTest, AnElementOutlivingItsStorageOrItselfIsReverted)
{
    Storage root = created(path);
    Storage report = subStorage(root, QStringLiteral("R"), true);
    Stream destroyed, replaced, orphan;
    ASSERT_TRUE(report.createStream(QStringLiteral("TemplateID"), CreateMode, &destroyed).ok());
    ASSERT_TRUE(report.createStream(QStringLiteral("ReportTitle"), CreateMode, &replaced).ok());
    ASSERT_TRUE(report.createStream(QStringLiteral("DateCreated"), CreateMode, &orphan).ok());
    qint64 n = 0;

    ASSERT_TRUE(report.destroyElement(QStringLiteral("templateid")).ok());
    Outcome o = destroyed.write("1", 1, &n);
    EXPECT_EQ(o.status, Status::Reverted);
    EXPECT_EQ(o.element, QStringLiteral("TemplateID"));
    o = report.destroyElement(QStringLiteral("TemplateID"));
    EXPECT_EQ(o.status, Status::NotFound);

    Stream again;
    ASSERT_TRUE(report.createStream(QStringLiteral("ReportTitle"), CreateMode, &again).ok());
    EXPECT_EQ(replaced.write("x", 1, &n).status, Status::Reverted);

    // A storage destroyed takes what was opened inside it along.
    Storage inner = subStorage(report, QStringLiteral("Inner"), true);
    Stream deep;
    ASSERT_TRUE(inner.createStream(QStringLiteral("Deep"), CreateMode, &deep).ok());
    ASSERT_TRUE(report.destroyElement(QStringLiteral("Inner")).ok());
    EXPECT_EQ(deep.write("x", 1, &n).status, Status::Reverted);

    report = Storage();
    EXPECT_EQ(orphan.write("x", 1, &n).status, Status::Reverted);

    report = subStorage(root, QStringLiteral("R"), false);
    root = Storage();
    Stream late;
    EXPECT_EQ(report.createStream(QStringLiteral("X"), CreateMode, &late).status, Status::Reverted);
    QList<Element> elements;
    EXPECT_EQ(report.elements(&elements).status, Status::Reverted);
    EXPECT_EQ(report.commit().status, Status::Reverted);
}

TEST_F(CompoundFileTest, OnlyTheRootsCommitOrReleaseWritesTheFile)
{
    Storage root = created(path);
    const QByteArray empty = fileBytes(path);
    Storage report = subStorage(root, QStringLiteral("R"), true);
    put(report, QStringLiteral("TemplateID"), "0");
    ASSERT_TRUE(report.commit().ok());
    EXPECT_EQ(fileBytes(path), empty) << "a child's commit writes nothing";

    ASSERT_TRUE(root.commit().ok());
    struct stat before
    {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    ASSERT_TRUE(root.commit().ok());
    struct stat after
    {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino) << "nothing changed, no new file";

    put(report, QStringLiteral("ReportTitle"), "none");
    report = Storage();
    Storage copy = root;
    root = Storage();
    Storage onDisk;
    ASSERT_TRUE(openBytes(fileBytes(path), &onDisk).ok());
    Storage reportOnDisk;
    ASSERT_TRUE(onDisk.openStorage(QStringLiteral("R"), ReadMode, &reportOnDisk).ok());
    EXPECT_EQ(names(reportOnDisk), (QStringList{"TemplateID"})) << "a copy still holds the root open";
    copy = Storage();
    root = opened(path);
    EXPECT_EQ(names(subStorage(root, QStringLiteral("R"), false)), (QStringList{"TemplateID", "ReportTitle"}))
        << "the release wrote the change";
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".tmp")));
}

TEST_F(CompoundFileTest, AFailedWriteLeavesTheOldFileByteForByte)
{
    Storage root = created(path);
    put(root, QStringLiteral("Kept"), "old");
    ASSERT_TRUE(root.commit().ok());
    const QByteArray old = fileBytes(path);

    // A folder where the new file goes.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral(".tmp")));
    put(root, QStringLiteral("New"), "new");
    const Outcome o = root.commit();
    EXPECT_EQ(o.status, Status::WriteFailed);
    EXPECT_EQ(o.element, path);
    EXPECT_EQ(o.systemError, EISDIR);
    EXPECT_EQ(fileBytes(path), old);
    root = Storage();
    EXPECT_EQ(fileBytes(path), old) << "nor does the release's write";

    const QString other = dir.filePath(QStringLiteral("other.qlx"));
    ASSERT_TRUE(QDir().mkpath(other + QStringLiteral(".tmp")));
    Storage none;
    EXPECT_EQ(createFile(other, CreateMode, &none).status, Status::WriteFailed);
    EXPECT_TRUE(none.isNull());
    EXPECT_FALSE(QFileInfo::exists(other));

    ASSERT_TRUE(QDir(path + QStringLiteral(".tmp")).removeRecursively());
    root = opened(path);
    EXPECT_EQ(names(root), QStringList{"Kept"});
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    put(root, QStringLiteral("New"), "new");
    EXPECT_TRUE(root.commit().ok());
    struct stat written
    {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &written), 0);
    EXPECT_EQ(written.st_mode & 07777, 0640u) << "the new file keeps the old one's permissions";
}

TEST_F(CompoundFileTest, OpeningAndCreatingTellWhyTheyFail)
{
    Storage root;
    Outcome o = openFile(path, OpenMode, &root);
    EXPECT_EQ(o.status, Status::NotFound);
    EXPECT_EQ(o.element, path);
    EXPECT_EQ(openFile(dir.filePath(QStringLiteral("missing/x.vrd")), OpenMode, &root).status, Status::NotFound);
    EXPECT_EQ(createFile(dir.filePath(QStringLiteral("missing/x.vrd")), CreateMode, &root).status, Status::NotFound);
    EXPECT_EQ(openFile(path, 0x13, &root).status, Status::InvalidArgument);
    EXPECT_EQ(createFile(path, STGM_READ | STGM_CREATE, &root).status, Status::InvalidArgument);

    root = created(path);
    root = Storage();
    EXPECT_EQ(createFile(path, 0x12, &root).status, Status::AlreadyExists);
    ASSERT_TRUE(createFile(path, CreateMode, &root).ok()) << "the create flag replaces it";
    root = Storage();

    // A damaged file, a folder: no compound file, and left as they are.
    const QByteArray garbage("This is not a compound file at all, only some text.\r\n");
    writeBytes(path, garbage);
    o = openFile(path, OpenMode, &root);
    EXPECT_EQ(o.status, Status::NotCompoundFile);
    EXPECT_EQ(o.element, path);
    EXPECT_TRUE(root.isNull());
    EXPECT_EQ(fileBytes(path), garbage);
    {
        Storage ok = created(dir.filePath(QStringLiteral("ok.vrd")));
        put(ok, QStringLiteral("S"), QByteArray(9000, 'x'));
    }
    const QByteArray truncated = fileBytes(dir.filePath(QStringLiteral("ok.vrd"))).left(1536);
    writeBytes(path, truncated);
    EXPECT_EQ(openFile(path, OpenMode, &root).status, Status::NotCompoundFile);
    EXPECT_EQ(openFile(dir.path(), OpenMode, &root).status, Status::NotCompoundFile);
}

TEST_F(CompoundFileTest, AFileOpenedForReadingTakesNoChanges)
{
    {
        Storage root = created(path);
        put(root, QStringLiteral("S"), "s");
    }
    const QByteArray written = fileBytes(path);
    Storage root = opened(path, STGM_READ | STGM_SHARE_DENY_WRITE);
    Stream s;
    Storage t;
    EXPECT_EQ(root.createStream(QStringLiteral("T"), CreateMode, &s).status, Status::AccessDenied);
    EXPECT_EQ(root.createStorage(QStringLiteral("T"), CreateMode, &t).status, Status::AccessDenied);
    EXPECT_EQ(root.destroyElement(QStringLiteral("S")).status, Status::AccessDenied);
    EXPECT_EQ(root.openStream(QStringLiteral("S"), OpenMode, &s).status, Status::AccessDenied);
    EXPECT_EQ(root.setClass(ReportClass).status, Status::AccessDenied);
    ASSERT_TRUE(root.openStream(QStringLiteral("S"), ReadMode, &s).ok());
    qint64 n = 0;
    EXPECT_EQ(s.write("x", 1, &n).status, Status::AccessDenied);
    EXPECT_EQ(s.setSize(0).status, Status::AccessDenied);
    EXPECT_TRUE(root.commit().ok());
    // Two readers that share the file may hold it together.
    Storage second = opened(path, STGM_READ | STGM_SHARE_DENY_NONE);
    EXPECT_FALSE(second.isNull());
    root = Storage();
    second = Storage();
    EXPECT_EQ(fileBytes(path), written);

    // A stream opened for writing only cannot be read.
    root = opened(path);
    ASSERT_TRUE(root.openStream(QStringLiteral("S"), STGM_WRITE | STGM_SHARE_EXCLUSIVE, &s).ok());
    char c;
    EXPECT_EQ(s.read(&c, 1, &n).status, Status::AccessDenied);
}

// A lock another process takes the way the wrapper takes it: fcntl locks of
// both kinds meet each other.
const char *const HoldLock = R"(
import fcntl, sys, time
f = open(sys.argv[1] + ".lock", "a+")
try:
    fcntl.lockf(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
except OSError:
    print("busy"); sys.exit(0)
print("held", flush=True)
if len(sys.argv) > 2:
    time.sleep(float(sys.argv[2]))
)";

TEST_F(CompoundFileTest, ExclusiveModeIsALockEveryOtherOpenerMeetsAcrossRenames)
{
    Storage root = created(path);
    Storage other;
    Outcome o = openFile(path, OpenMode, &other);
    EXPECT_EQ(o.status, Status::InUse);
    EXPECT_EQ(o.element, path);
    EXPECT_EQ(openFile(path, STGM_READ | STGM_SHARE_DENY_NONE, &other).status, Status::InUse);
    EXPECT_EQ(createFile(path, CreateMode, &other).status, Status::InUse);

    // A commit renames a new file over the old; the lock holds.
    put(root, QStringLiteral("S"), "s");
    ASSERT_TRUE(root.commit().ok());
    EXPECT_EQ(openFile(path, OpenMode, &other).status, Status::InUse);

    // A reader that shares keeps an exclusive opener out, and is kept out by one.
    root = Storage();
    Storage reader = opened(path, STGM_READ | STGM_SHARE_DENY_WRITE);
    EXPECT_EQ(openFile(path, OpenMode, &other).status, Status::InUse);
    reader = Storage();

    if (!QFileInfo(PythonReader::interpreter()).isExecutable())
        TARVEL_MISSING(PythonReader::interpreter().toStdString() << " is missing");
    root = opened(path);
    EXPECT_EQ(PythonReader::run(QString::fromUtf8(HoldLock), {path}).output.trimmed(), QStringLiteral("busy"));
    root = Storage();
    EXPECT_EQ(PythonReader::run(QString::fromUtf8(HoldLock), {path}).output.trimmed(), QStringLiteral("held"));

    const QByteArray before = fileBytes(path);
    QProcess holder;
    holder.start(PythonReader::interpreter(), {QStringLiteral("-c"), QString::fromUtf8(HoldLock), path, "30"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("held"));
    EXPECT_EQ(openFile(path, OpenMode, &other).status, Status::InUse);
    EXPECT_EQ(createFile(path, CreateMode, &other).status, Status::InUse);
    EXPECT_EQ(fileBytes(path), before);
    holder.kill();
    holder.waitForFinished();
    EXPECT_TRUE(openFile(path, OpenMode, &other).ok());
}

TEST_F(CompoundFileTest, CompoundFilesInMemoryAreReadOrMadeAndTakenAsBytes)
{
    {
        Storage root = created(path);
        ASSERT_TRUE(root.setClass(ReportClass).ok());
        put(root, QStringLiteral("CONTENTS"), "{\\rtf1}");
    }
    Storage held;
    ASSERT_TRUE(openBytes(fileBytes(path), &held).ok());
    EXPECT_EQ(held.classId(), ReportClass);
    EXPECT_EQ(get(held, QStringLiteral("CONTENTS")), QByteArray("{\\rtf1}"));
    Stream s;
    EXPECT_EQ(held.createStream(QStringLiteral("X"), CreateMode, &s).status, Status::AccessDenied);
    EXPECT_TRUE(held.commit().ok());
    EXPECT_EQ(openBytes(QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1 short"), &held).status, Status::NotCompoundFile);
    EXPECT_EQ(openBytes(QByteArray(), &held).status, Status::NotCompoundFile);

    // Made in memory: filled, taken as bytes, and nothing written anywhere.
    Storage made;
    ASSERT_TRUE(createInMemory(&made).ok());
    Storage inner = subStorage(made, QStringLiteral("Object"), true);
    ASSERT_TRUE(inner.setClass(ExportClass).ok());
    put(inner, QStringLiteral("CONTENTS"), "{\\rtf1 x}");
    EXPECT_TRUE(made.commit().ok());
    QByteArray whole, part;
    ASSERT_TRUE(made.bytes(&whole).ok());
    ASSERT_TRUE(inner.bytes(&part).ok());
    made = Storage();
    QByteArray late;
    EXPECT_EQ(inner.bytes(&late).status, Status::Reverted);
    Storage back;
    ASSERT_TRUE(openBytes(whole, &back).ok());
    EXPECT_EQ(names(back), QStringList{"Object/"});
    ASSERT_TRUE(openBytes(part, &back).ok());
    EXPECT_EQ(back.classId(), ExportClass) << "the storage is the root of its own bytes";
    EXPECT_EQ(get(back, QStringLiteral("CONTENTS")), QByteArray("{\\rtf1 x}"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"TABULON.VRD", "TABULON.VRD.lock"}));
}

TEST_F(CompoundFileTest, ManyStreamsAndALargeOneSurviveTheRoundTrip)
{
    QByteArray large(10 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < large.size(); i += 4096)
        large[i] = char(i / 4096);
    {
        Storage root = created(path);
        Storage many = subStorage(root, QStringLiteral("Many"), true);
        for (int i = 0; i < 1000; ++i)
            put(many, QStringLiteral("Field_%1").arg(i), QStringLiteral("line %1\r\n").arg(i).toLatin1());
        put(root, QStringLiteral("Large"), large);
        ASSERT_TRUE(root.commit().ok());
    }
    {
        Storage root = opened(path);
        EXPECT_EQ(get(root, QStringLiteral("Large")), large);
        Storage many = subStorage(root, QStringLiteral("Many"), false);
        EXPECT_EQ(names(many).size(), 1000);
        EXPECT_EQ(get(many, QStringLiteral("Field_999")), QByteArray("line 999\r\n"));
    }
    REQUIRE_OLEFILE();
    const QJsonObject entries = olefileReads(path).value("entries").toObject();
    EXPECT_EQ(entries.size(), 1002);
    EXPECT_EQ(entries["Many/Field_500"].toObject().value("data").toString(),
              QString::fromLatin1(QByteArray("line 500\r\n").toHex()));
    EXPECT_EQ(entries["Large"].toObject().value("data").toString().size(), 2 * large.size());
}

} // namespace

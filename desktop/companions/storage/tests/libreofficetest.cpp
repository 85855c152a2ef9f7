// The wrapper lists a word-processor document that LibreOffice writes (a
// .doc is a compound file) element for element as olefile does.

#include "desktop/companions/storage/docfile.h"
#include "testsupport/core/missing.h"
#include "testsupport/core/pythonreader.h"
#include "testsupport/core/tempdir.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace docfile;
using testsupport::PythonReader;

namespace {

// Every element as "path kind size", depth first, sorted.
void list(TDocFileStorage &storage, const QString &prefix, QStringList &out)
{
    QList<std::pair<QString, int>> elements;
    ASSERT_TRUE(storage.EnumElements(0, [&](const QString &name, int type, qintptr) {
        elements.append({name, type});
        return true;
    })) << storage.LastError().toStdString();
    for (const auto &[name, type] : elements) {
        if (type == STGTY_STREAM) {
            std::unique_ptr<TDocFileStream> stream = storage.OpenStream(name, STGM_READ | STGM_SHARE_EXCLUSIVE);
            ASSERT_TRUE(stream) << storage.LastError().toStdString();
            out << QStringLiteral("%1 stream %2").arg(prefix + name).arg(stream->ReadBytes().size());
        } else {
            out << QStringLiteral("%1 storage").arg(prefix + name);
            std::unique_ptr<TDocFileStorage> inner = storage.OpenStorage(name, STGM_READ | STGM_SHARE_EXCLUSIVE);
            ASSERT_TRUE(inner) << storage.LastError().toStdString();
            list(*inner, prefix + name + u'/', out);
        }
    }
}

TEST(DocFileLibreOffice, ListsALibreOfficeDocumentAsOlefileDoes)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        TARVEL_MISSING("LibreOffice (soffice) is not installed; its documents are not listed");
    QString why;
    if (!PythonReader::hasModule(QStringLiteral("olefile"), &why))
        TARVEL_MISSING(why.toStdString());
    const testsupport::TempDir dir;
    QFile rtf(dir.filePath(QStringLiteral("lease.rtf")));
    ASSERT_TRUE(rtf.open(QIODevice::WriteOnly));
    rtf.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Lease of {\\b Unit 4}\\par Rent: 1200\\par}");
    rtf.close();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir.path() + QStringLiteral("/profile"),
                      QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                      QStringLiteral("doc"), QStringLiteral("--outdir"), dir.path(), rtf.fileName()});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString doc = dir.filePath(QStringLiteral("lease.doc"));
    ASSERT_TRUE(QFile::exists(doc)) << QString::fromLocal8Bit(p.readAll()).toStdString();

    std::unique_ptr<TDocFileStorage> root = OpenDocFile(doc, STGM_READ | STGM_SHARE_DENY_WRITE);
    ASSERT_TRUE(root);
    QStringList ours;
    list(*root, QString(), ours);
    ours.sort();

    const testsupport::PythonRun run = PythonReader::run(QStringLiteral(R"(
import sys, olefile
ole = olefile.OleFileIO(sys.argv[1])
for e in ole.listdir(streams=True, storages=True):
    path = "/".join(e)
    if ole.get_type(e) == olefile.STGTY_STREAM:
        print(path, "stream", ole.get_size(e))
    else:
        print(path, "storage")
)"),
                                                         {doc});
    ASSERT_TRUE(run.ok()) << run.errors.toStdString();
    QStringList theirs = run.output.split(u'\n', Qt::SkipEmptyParts);
    theirs.sort();
    EXPECT_EQ(ours, theirs);
    EXPECT_EQ(ours.filter(QStringLiteral("WordDocument stream ")).size(), 1) << ours.join(u'\n').toStdString();
    EXPECT_GT(ours.size(), 3);
}

} // namespace

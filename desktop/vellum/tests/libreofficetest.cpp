// LibreOffice opens a document edited in the viewer and stored back: its
// typed text and its form field, under the field's bookmark name.
#include "desktop/vellum/tests/viewertest.h"
#include "platform/word/view/editing/editsession.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "platform/word/view/widgets/documentview.h"
#include "testsupport/core/missing.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

namespace {

using vellumtest::ViewerTest;

class LibreOfficeTest : public ViewerTest
{};

TEST_F(LibreOfficeTest, OpensADocumentEditedInTheViewAndStoredBack)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        TARVEL_MISSING("LibreOffice (soffice) is not installed; the stored document is not checked");

    vellum::TfrmMain &w = open({QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("DOCUMENT")});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.toolButton(QStringLiteral("btnFileOpen")), Qt::LeftButton);
    QTest::keyClicks(w.olcDocument()->view(), QStringLiteral("Edited in Vellum. "));
    QTest::mouseClick(w.toolButton(QStringLiteral("btnFileClose")), Qt::LeftButton);

    testsupport::TempDir dir;
    const QString stored = dir.filePath(QStringLiteral("stored.rtf"));
    writeFile(stored, scalar(QStringLiteral("SELECT Content FROM Document WHERE Id = 4")).toBytes());
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir.path() + QStringLiteral("/profile"),
                      QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                      QStringLiteral("fodt"), QStringLiteral("--outdir"), dir.path(), stored});
    ASSERT_TRUE(p.waitForFinished(180000));
    const QString log = QString::fromLocal8Bit(p.readAll());
    const QString odt = QString::fromUtf8(readFile(dir.filePath(QStringLiteral("stored.fodt"))));
    ASSERT_FALSE(odt.isEmpty()) << log.toStdString();
    EXPECT_TRUE(odt.contains(QStringLiteral("Edited in Vellum.")));
    EXPECT_TRUE(odt.contains(QStringLiteral("Ann Lee")));
    EXPECT_TRUE(odt.contains(QStringLiteral("field:fieldmark")));
    EXPECT_TRUE(odt.contains(QStringLiteral("b000000000001")));
}

} // namespace

// LibreOffice opens a document edited in the viewer and stored back: its
// typed text and its form field, under the field's bookmark name.
#include "desktop/vellum/tests/flatdocument.h"
#include "desktop/vellum/tests/viewertest.h"
#include "platform/word/view/editing/editsession.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "platform/word/view/widgets/documentview.h"
#include "testsupport/core/missing.h"

#include <QLineEdit>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

using vellumtest::fieldmarkText;
using vellumtest::flatDocumentText;
using vellumtest::ViewerTest;

class LibreOfficeTest : public vellumtest::EngineCases<ViewerTest>
{
protected:
    // The stored document 4 as LibreOffice's flat document text.
    QString converted(const testsupport::TempDir &dir)
    {
        return flatDocumentText(scalar(QStringLiteral("SELECT Content FROM Document WHERE Id = 4")).toBytes(),
                                dir.path());
    }
};

TEST_P(LibreOfficeTest, ShowsEachUpdatedValueInTheFieldmarkOfItsBookmark)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        TARVEL_MISSING("LibreOffice (soffice) is not installed; the updated document is not checked");
    vellum::TfrmMain &w = open({QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("DOCUMENT")});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.pages()->setCurrentWidget(w.fieldsPage());
    ASSERT_TRUE(w.mskText()->isVisible());
    w.mskText()->setText(QStringLiteral("Grace Hopper"));
    QTest::keyClick(w.mskText(), Qt::Key_Tab);
    w.mskText()->setText(QStringLiteral("Harvard Computing"));
    QTest::mouseClick(w.toolButton(QStringLiteral("btnUpdateFields")), Qt::LeftButton);
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(u'|').toStdString();

    testsupport::TempDir dir;
    const QString odt = converted(dir);
    EXPECT_EQ(fieldmarkText(odt, QStringLiteral("b000000000001")), QStringLiteral("Grace Hopper"));
    EXPECT_EQ(fieldmarkText(odt, QStringLiteral("b000000000002")), QStringLiteral("Harvard Computing"));
}

TEST_P(LibreOfficeTest, OpensADocumentEditedInTheViewAndStoredBack)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        TARVEL_MISSING("LibreOffice (soffice) is not installed; the stored document is not checked");

    vellum::TfrmMain &w = open({QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("DOCUMENT")});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.toolButton(QStringLiteral("btnFileOpen")), Qt::LeftButton);
    QTest::keyClicks(w.olcDocument()->view(), QStringLiteral("Edited in Vellum. "));
    QTest::mouseClick(w.toolButton(QStringLiteral("btnFileClose")), Qt::LeftButton);

    testsupport::TempDir dir;
    const QString odt = converted(dir);
    ASSERT_FALSE(odt.isEmpty());
    EXPECT_TRUE(odt.contains(QStringLiteral("Edited in Vellum.")));
    EXPECT_TRUE(odt.contains(QStringLiteral("Ann Lee")));
    EXPECT_TRUE(odt.contains(QStringLiteral("field:fieldmark")));
    EXPECT_TRUE(odt.contains(QStringLiteral("b000000000001")));
}

TARVEL_INSTANTIATE_ENGINES(LibreOfficeTest);

} // namespace

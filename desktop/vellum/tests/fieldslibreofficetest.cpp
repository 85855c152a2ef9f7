// LibreOffice opens a template whose fields were added and copied in the
// viewer: each new form field is a fieldmark under its bookmark's name,
// showing the field's prompt.
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/vellum/fieldcommands.h"
#include "desktop/vellum/tests/flatdocument.h"
#include "desktop/vellum/tests/viewertest.h"
#include "desktop/vellum/tfrmfieldmaint.h"
#include "desktop/vellum/tfrmfieldproperties.h"
#include "desktop/vellum/tfrmfields.h"
#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "testsupport/core/missing.h"

#include <QAction>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using vellum::FieldCommands;
using vellumtest::fieldmarkText;
using vellumtest::flatDocumentText;
using vellumtest::ViewerTest;

class FieldsLibreOfficeTest : public vellumtest::EngineCases<ViewerTest>
{
protected:
    void TearDown() override
    {
        FieldCommands::setClock({});
        ViewerTest::TearDown();
    }
    // The stored template 8 as LibreOffice's flat document text.
    QString converted(const testsupport::TempDir &dir)
    {
        return flatDocumentText(scalar(QStringLiteral("SELECT Content FROM Document WHERE Id = 8")).toBytes(),
                                dir.path());
    }

    frametest::ScriptedDialogs m_steps;
};

TEST_P(FieldsLibreOfficeTest, ShowsANewFieldAndACopyAsFieldmarksOfTheirBookmarks)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        TARVEL_MISSING("LibreOffice (soffice) is not installed; the template's new fields are not checked");
    FieldCommands::setClock([] { return QDateTime(QDate(2026, 12, 27), QTime(4, 5, 6)); });
    vellum::TfrmMain &w = open(
        {QStringLiteral("8"), QStringLiteral("3"), QStringLiteral("TEMPLATE"), QStringLiteral("DEVELOPER")});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // A new start date at the end of the first line.
    w.openForEdit();
    word::Document *doc = w.olcDocument()->document();
    w.olcDocument()->selection()->setPosition(int(doc->text().indexOf(QStringLiteral("Between"))) - 1);
    m_steps.next([](QDialog &d) {
        auto &f = static_cast<vellum::TfrmFields &>(d);
        const auto rows = f.lvwFields()->findItems(QStringLiteral("Start date"), Qt::MatchExactly, 0);
        ASSERT_EQ(rows.size(), 1);
        f.lvwFields()->setCurrentItem(rows.first());
        f.btnSelect()->click();
    });
    m_steps.next([](QDialog &d) { static_cast<vellum::TfrmFieldProperties &>(d).btnOK()->click(); });
    w.action(QStringLiteral("mnuNewDocField"))->trigger();

    // A second copy of the contract number, at the end of the last line.
    w.openForEdit();
    w.olcDocument()->selection()->setPosition(int(doc->text().indexOf(QStringLiteral(" in every letter."))));
    m_steps.next([](QDialog &d) {
        auto &m = static_cast<vellum::TfrmFieldMaint &>(d);
        const auto nodes = m.tvwFields()->findItems(QStringLiteral("(b000000000011)"),
                                                    Qt::MatchStartsWith | Qt::MatchRecursive);
        ASSERT_EQ(nodes.size(), 1);
        m.tvwFields()->setCurrentItem(nodes.first());
        m.btnCopy()->click();
        m.btnFinish()->click();
    });
    w.action(QStringLiteral("mniFieldMaintenance"))->trigger();
    QCoreApplication::processEvents();
    QTest::mouseClick(w.toolButton(QStringLiteral("btnFileClose")), Qt::LeftButton);
    // The copy's prompt is shown once, as a warning.
    EXPECT_EQ(m_boxes.texts(), QStringList{QStringLiteral("Contract number")});

    testsupport::TempDir dir;
    const QString odt = converted(dir);
    EXPECT_EQ(fieldmarkText(odt, QStringLiteral("b002712040506")), QStringLiteral("Start date"));
    EXPECT_EQ(fieldmarkText(odt, QStringLiteral("b020000000011")), QStringLiteral("Contract number"));
    EXPECT_EQ(fieldmarkText(odt, QStringLiteral("b010000000011")), QStringLiteral("Contract number"));
}

TARVEL_INSTANTIATE_ENGINES(FieldsLibreOfficeTest);

} // namespace

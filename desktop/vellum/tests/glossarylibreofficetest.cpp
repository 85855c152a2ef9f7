// LibreOffice reads the glossary's work: a definition written in glossary
// management with its formatting, and a stored document's highlighted terms.
#include "desktop/vellum/glossarycommands.h"
#include "desktop/vellum/tests/flatdocument.h"
#include "desktop/vellum/tests/glossarytest.h"
#include "desktop/vellum/tfrmglossaryutility.h"
#include "platform/word/view/editing/editsession.h"
#include "testsupport/core/missing.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

namespace vellumtest {
namespace {

class GlossaryLibreOfficeTest : public EngineCases<GlossaryViewerTest>
{
protected:
    void SetUp() override
    {
        GlossaryViewerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            TARVEL_MISSING("LibreOffice (soffice) is not installed; the glossary's files are not checked");
    }
    // The RTF as LibreOffice's flat document text.
    QString converted(const QByteArray &rtf) { return flatDocumentText(rtf, m_out.path()); }
    // The text properties of the style of the span that holds text.
    static QString spanStyle(const QString &odt, const QString &text)
    {
        const QRegularExpression span(QStringLiteral("<text:span text:style-name=\"([^\"]+)\">([^<]*)</text:span>"));
        for (auto it = span.globalMatch(odt); it.hasNext();) {
            const auto m = it.next();
            if (!m.captured(2).contains(text))
                continue;
            const QRegularExpression style(QStringLiteral("<style:style style:name=\"")
                                           + QRegularExpression::escape(m.captured(1))
                                           + QStringLiteral("\"[^>]*>\\s*<style:text-properties([^>]*)/>"));
            return style.match(odt).captured(1);
        }
        return QStringLiteral("<no span>");
    }

    testsupport::TempDir m_out;
};

TEST_P(GlossaryLibreOfficeTest, ReadsADefinitionWrittenInTheEditorWithItsFormatting)
{
    vellum::TfrmMain &w = open({"1", "2", "TEMPLATE", "DEVELOPER"});
    m_windows.next([&](QDialog &dialog) {
        auto &u = static_cast<vellum::TfrmGlossaryUtility &>(dialog);
        u.button("btnNewTerm")->click();
        u.edtTitle()->setText("Deposit");
        word::EditSession &s = *u.editorSession();
        u.toolButton("btnBold")->click();
        s.typeText("Deposit");
        u.toolButton("btnBold")->click();
        u.toolButton("btnItalic")->click();
        s.typeText(" money held");
        u.button("btnAccept")->click();
    });
    w.action("btnGlsry")->trigger();
    const QString odt = converted(scalar("SELECT Content FROM Glossary WHERE Title = 'Deposit'").toString().toLatin1());
    EXPECT_TRUE(spanStyle(odt, "Deposit").contains("fo:font-weight=\"bold\""))
        << spanStyle(odt, "Deposit").toStdString();
    EXPECT_TRUE(spanStyle(odt, "money held").contains("fo:font-style=\"italic\""))
        << spanStyle(odt, "money held").toStdString();
}

TEST_P(GlossaryLibreOfficeTest, ReadsTheHighlightedTermsOfAStoredDocument)
{
    vellum::TfrmMain &w = open({"4", "1", "DOCUMENT"});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.glossaryCommands()->highlight(4);
    w.closeDocument();
    ASSERT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(u'|').toStdString();
    const QString odt = converted(scalar("SELECT Content FROM Document WHERE Id = 4").toBytes());
    for (const char *term : {"invoice", "customer"}) {
        const QString style = spanStyle(odt, QLatin1String(term));
        EXPECT_TRUE(style.contains("fo:background-color=\"#")) << term << ": " << style.toStdString();
    }
}

TARVEL_INSTANTIATE_ENGINES(GlossaryLibreOfficeTest);

} // namespace
} // namespace vellumtest

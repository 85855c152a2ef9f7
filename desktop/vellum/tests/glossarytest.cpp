// The glossary: looking up the selected term, highlighting the item's terms
// in the document, glossary management; "glsTemp.rtf" never written or read
// through a link.
#include "desktop/vellum/tests/glossarytest.h"

#include "desktop/vellum/glossarycommands.h"
#include "desktop/vellum/glossaryfile.h"
#include "desktop/vellum/tfrmglossary.h"
#include "desktop/vellum/tfrmglossaryutility.h"
#include "desktop/vellum/tfrmprogressbar.h"
#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/view/editing/editsession.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "platform/word/view/widgets/documentview.h"
#include "testsupport/widgets/screenshot.h"

#include <QAction>
#include <QColorDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>

namespace vellumtest {
namespace {

using vellum::GlossaryCommands;
using vellum::TfrmGlossary;
using vellum::TfrmGlossaryUtility;
using vellum::TfrmMain;

// The highlighted stretches of a document's text, in order.
QStringList highlighted(const word::Document &doc)
{
    QStringList out;
    QString run;
    const QString text = doc.text();
    for (int i = 0; i <= doc.length(); ++i) {
        const bool on = i < doc.length() && doc.charFormatAt(i).highlight != 0;
        if (on)
            run += text[i];
        else if (!run.isEmpty()) {
            out << run;
            run.clear();
        }
    }
    return out;
}

std::unique_ptr<word::Document> readRtf(const QByteArray &rtf)
{
    word::RtfReader reader;
    return reader.read(rtf);
}

// The helpers of the glossary cases; the suites below run them on each
// engine.
class GlossaryFixture : public GlossaryViewerTest
{
protected:
    TfrmMain &letter()
    {
        TfrmMain &w = open({"4", "1", "DOCUMENT"});
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
    // Opens for edit and selects the first match of what in the document.
    static void select(TfrmMain &w, const QString &what)
    {
        w.openForEdit();
        word::Selection *selection = w.olcDocument()->selection();
        ASSERT_NE(selection, nullptr);
        if (what.isEmpty())
            selection->setPosition(0);
        else
            ASSERT_TRUE(selection->find(what)) << what.toStdString();
    }
    std::unique_ptr<word::Document> stored(qint32 id)
    {
        return readRtf(scalar("SELECT Content FROM Document WHERE Id = ?", {id}).toBytes());
    }
};

class GlossaryTest : public EngineCases<GlossaryFixture>
{};

// ---- Lookup -------------------------------------------------------------------

struct LookupCase
{
    const char *name;
    QString selected;
    bool shown;         // the viewer comes up at all
    int row;            // the selected term's row, -1 for none
    QString label;      // the label's text while shown
    QString definition; // part of the definition shown
};

void PrintTo(const LookupCase &c, std::ostream *os)
{
    *os << c.name;
}

class LookupTest : public EngineCases<GlossaryFixture, LookupCase>
{};

TEST_P(LookupTest, TheSelectionIsLookedUpAmongTheItemsTermsInLinkOrder)
{
    const LookupCase &c = testCase();
    TfrmMain &w = letter();
    select(w, c.selected);
    struct Seen
    {
        QStringList terms;
        int row = -2;
        bool labelVisible = false;
        QString label;
        bool blinking = false;
        int interval = 0;
        QString definition;
    } seen;
    m_windows.next([&](QDialog &dialog) {
        auto &v = static_cast<TfrmGlossary &>(dialog);
        for (int i = 0; i < v.lstTerms()->count(); ++i)
            seen.terms << v.lstTerms()->item(i)->text();
        seen.row = v.lstTerms()->currentRow();
        seen.labelVisible = v.lblError()->isVisible();
        seen.label = v.lblError()->text();
        seen.blinking = v.tmrBlink()->isActive();
        seen.interval = v.tmrBlink()->interval();
        seen.definition = v.rtfDefinition()->toPlainText();
        v.btnClose()->click();
    });
    w.action("btnGlossarySearch")->trigger();
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(u'|').toStdString();
    if (!c.shown) {
        EXPECT_EQ(m_windows.count(), 0);
        return;
    }
    ASSERT_EQ(m_windows.captions(), QStringList{"Glossary"});
    EXPECT_EQ(seen.terms, (QStringList{"Invoice", "Customer"}));
    EXPECT_EQ(seen.row, c.row);
    EXPECT_EQ(seen.labelVisible, c.row < 0);
    EXPECT_EQ(seen.blinking, c.row < 0);
    EXPECT_EQ(seen.interval, 700);
    if (c.row < 0) {
        EXPECT_EQ(seen.label, c.label);
    }
    EXPECT_TRUE(seen.definition.contains(c.definition)) << seen.definition.toStdString();
    if (c.definition.isEmpty()) {
        EXPECT_TRUE(seen.definition.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Selections, LookupTest,
    onEngines(::testing::Values(
        LookupCase{"FoundWithoutRegardToCase", "invoice", true, 0, {}, "A bill for goods"},
        LookupCase{"OneTrailingBlankDropped", "customer", true, 1, {}, "Someone who buys"},
        LookupCase{"NotLinked", "count you ", true, -1, "The term \"count you\" was not found...", {}},
        LookupCase{"NothingSelected", {}, false, -1, {}, {}})),
    EngineCaseName<LookupCase>{[](const LookupCase &c) { return std::string(c.name); }});

TEST_P(GlossaryTest, TheNotFoundLabelBlinksUntilATermIsShown)
{
    TfrmMain &w = letter();
    select(w, "Welcome to");
    m_windows.next([&](QDialog &dialog) {
        auto &v = static_cast<TfrmGlossary &>(dialog);
        ASSERT_TRUE(v.lblError()->isVisible());
        QTest::qWait(800);
        EXPECT_FALSE(v.lblError()->isVisible()) << "the timer hid it";
        QTest::qWait(700);
        EXPECT_TRUE(v.lblError()->isVisible()) << "and showed it again";
        testsupport::saveScreenshot(&v, QStringLiteral("vellum-glossary"));
        // A click on a term shows its definition and ends the blinking.
        const QRect second = v.lstTerms()->visualItemRect(v.lstTerms()->item(1));
        QTest::mouseClick(v.lstTerms()->viewport(), Qt::LeftButton, {}, second.center());
        EXPECT_FALSE(v.tmrBlink()->isActive());
        EXPECT_FALSE(v.lblError()->isVisible());
        EXPECT_TRUE(v.rtfDefinition()->toPlainText().contains("Someone who buys from us."));
        // The definition keeps its formatting: the term in bold.
        QTextCursor cursor(v.rtfDefinition()->document());
        cursor.setPosition(2);
        EXPECT_TRUE(cursor.charFormat().fontWeight() >= QFont::Bold);
        testsupport::saveScreenshot(&v, QStringLiteral("vellum-glossary-definition"));
        v.btnClose()->click();
    });
    w.action("btnGlossarySearch")->trigger();
    ASSERT_EQ(m_windows.count(), 1);
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(u'|').toStdString();
    // Every definition went through the file in the current folder.
    const auto written = readRtf(readFile(glossaryFile()));
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->plainText().contains("Someone who buys from us."));
}

// ---- The transfer file --------------------------------------------------------

TEST_P(GlossaryTest, TheTransferFileReplacesALinkUnderItsNameAndIsPrivate)
{
    const QString target = QDir(m_tmp.path()).filePath("elsewhere.txt");
    writeFile(target, "not yours");
    ASSERT_TRUE(QFile::link(target, glossaryFile()));

    TfrmMain &w = letter();
    select(w, "invoice");
    m_windows.next([](QDialog &dialog) { static_cast<TfrmGlossary &>(dialog).btnClose()->click(); });
    w.action("btnGlossarySearch")->trigger();
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(u'|').toStdString();

    EXPECT_EQ(readFile(target), QByteArray("not yours")) << "the link's target is left alone";
    const QFileInfo file(glossaryFile());
    EXPECT_FALSE(file.isSymLink());
    EXPECT_TRUE(file.isFile());
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(glossaryFile()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << std::oct << st.st_mode;
    EXPECT_TRUE(readFile(glossaryFile()).startsWith("{\\rtf"));
    // No file of the writes is left beside it.
    EXPECT_EQ(QDir(m_currentDir.path()).entryList(QDir::Files | QDir::System), QStringList{"glsTemp.rtf"});
}

TEST_P(GlossaryTest, ThePageTabReadsTheFileOnlyWhenItIsARegularFile)
{
    TfrmMain &w = open({"1", "2", "TEMPLATE", "DEVELOPER"});
    const QString planted = QDir(m_tmp.path()).filePath("planted.rtf");
    writeFile(planted, "{\\rtf1\\ansi planted text\\par}");
    m_windows.next([&](QDialog &dialog) {
        auto &u = static_cast<TfrmGlossaryUtility &>(dialog);
        const QRect tab = u.pages()->tabBar()->tabRect(1);
        // A link under the name: not followed.
        ASSERT_TRUE(QFile::link(planted, glossaryFile()));
        QTest::mouseClick(u.pages()->tabBar(), Qt::LeftButton, {}, tab.center());
        EXPECT_EQ(u.pages()->currentIndex(), 1);
        EXPECT_EQ(u.editorSession()->document().plainText(), "\r") << "empty";
        EXPECT_TRUE(u.edtTitle()->text().isEmpty());
        // The same text in a regular file is read into the editor.
        u.pages()->setCurrentIndex(0);
        ASSERT_TRUE(QFile::remove(glossaryFile()));
        ASSERT_TRUE(QFile::copy(planted, glossaryFile()));
        QTest::mouseClick(u.pages()->tabBar(), Qt::LeftButton, {}, tab.center());
        EXPECT_TRUE(u.editorSession()->document().plainText().contains("planted text"));
        u.button("btnOK")->click();
    });
    w.action("btnGlsry")->trigger();
    ASSERT_EQ(m_windows.captions(), QStringList{"Glossary Management"});
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(u'|').toStdString();
}

// ---- Highlighting -------------------------------------------------------------

TEST_P(GlossaryTest, EachClickRemovesOrMarksTheFirstMatchOfEachTermAndTheStoreKeepsTheMarks)
{
    TfrmMain &w = letter();
    QAction *toggle = w.action("btnOnOffGlossary");
    EXPECT_EQ(toggle->text(), "Highlight");
    EXPECT_EQ(toggle->toolTip(), "Hide/Show Glossary Words");
    ASSERT_TRUE(toggle->isEnabled());
    QStringList labels;
    int maximum = -1;

    // The first click (down): the marks are removed.
    w.toolButton("btnOnOffGlossary")->click();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(toggle->text(), "Highlighting On");
    labels << w.progressWindow()->labelText();
    EXPECT_TRUE(highlighted(*w.olcDocument()->document()).isEmpty());

    // The second (up): each term's first match after the cursor, wrapping.
    w.toolButton("btnOnOffGlossary")->click();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(toggle->text(), "Highlighting Off");
    labels << w.progressWindow()->labelText();
    maximum = w.progressWindow()->progressBar()->maximum();
    EXPECT_EQ(labels, (QStringList{"Unhighlighting Glossary Terms..", "Highlighting Glossary Terms.."}));
    EXPECT_EQ(maximum, 2);
    EXPECT_EQ(w.progressWindow()->position(), 2);
    EXPECT_FALSE(w.progressWindow()->isVisible());
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(u'|').toStdString();
    // The view shows the file as marked.
    const QStringList marks{"customer", "invoice"};
    EXPECT_EQ(highlighted(*w.olcDocument()->document()), marks);
    EXPECT_EQ(highlighted(*readRtf(readFile(w.tempFileName()))), marks);

    // Stored back, the marks are in the stored document.
    w.closeDocument();
    EXPECT_EQ(highlighted(*stored(4)), marks);
}

TEST_P(GlossaryTest, AnEntryWithoutATitleIsPassedOverButCounted)
{
    execute("UPDATE Glossary SET Title = '' WHERE Id = 201");
    TfrmMain &w = letter();
    w.glossaryCommands()->highlight(4);
    EXPECT_EQ(w.progressWindow()->progressBar()->maximum(), 2);
    EXPECT_EQ(w.progressWindow()->position(), 2);
    EXPECT_EQ(highlighted(*w.olcDocument()->document()), QStringList{"customer"});
}

TEST_P(GlossaryTest, AFailedPassSaysWhereAndLeavesTheCaption)
{
    TfrmMain &w = letter();
    // The temporary file gone: the word processor cannot open it.
    ASSERT_TRUE(QFile::remove(w.tempFileName()));
    bool progressShown = true;
    m_boxes.onShow([&](const frame::MessageRequest &) {
        progressShown = w.progressWindow()->isVisible();
        return frame::MessageButton::None;
    });
    w.toolButton("btnOnOffGlossary")->click();
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_TRUE(m_boxes.texts()[0].endsWith("\rfor shiGlossaryIndex:= 1 to varDocGlossaryList.Count do etc"))
        << m_boxes.texts()[0].toStdString();
    EXPECT_FALSE(progressShown);
    EXPECT_EQ(w.action("btnOnOffGlossary")->text(), "Highlight");
}

TARVEL_INSTANTIATE_ENGINES(GlossaryTest);

// ---- Management ---------------------------------------------------------------

class ManagementTest : public EngineCases<GlossaryFixture>
{
protected:
    qint32 links(qint32 document, qint32 entry)
    {
        return scalar("SELECT count(*) FROM DocGlossary WHERE Document = ? AND Id = ?", {document, entry}).toInt32();
    }
    static QStringList texts(const QTreeWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0) + u':' + list->topLevelItem(i)->text(1);
        return out;
    }
    static void choose(QTreeWidget *list, const QString &title)
    {
        const auto found = list->findItems(title, Qt::MatchExactly, 0);
        ASSERT_EQ(found.size(), 1) << title.toStdString();
        list->setCurrentItem(found.first());
    }
};

TEST_P(ManagementTest, TermsAreLinkedOnceAndUnlinked)
{
    TfrmMain &w = open({"1", "2", "TEMPLATE", "DEVELOPER"});
    m_windows.next([&](QDialog &dialog) {
        auto &u = static_cast<TfrmGlossaryUtility &>(dialog);
        EXPECT_EQ(u.pages()->tabText(0), "Glossary Terms");
        EXPECT_EQ(u.pages()->tabText(1), "New Glossary Term");
        EXPECT_EQ(u.lvwDocTerms()->headerItem()->text(0), "Document Term Text");
        EXPECT_EQ(u.lvwAvailable()->headerItem()->text(0), "Available Term Text");
        EXPECT_EQ(u.edtTitle()->text(), "Glossary Title");
        EXPECT_EQ(texts(u.lvwDocTerms()), QStringList{"Payment terms:1"});
        EXPECT_EQ(texts(u.lvwAvailable()),
                  (QStringList{"Annual leave:2", "Customer:202", "Invoice:201", "Payment terms:1"}));
        testsupport::saveScreenshot(&u, QStringLiteral("vellum-glossary-terms"));

        choose(u.lvwAvailable(), "Annual leave");
        u.button("btnAssociate")->click();
        u.button("btnAssociate")->click();
        EXPECT_EQ(texts(u.lvwDocTerms()), (QStringList{"Payment terms:1", "Annual leave:2"}));
        EXPECT_EQ(links(1, 2), 1) << "linked once";

        choose(u.lvwDocTerms(), "Payment terms");
        u.button("btnRemove")->click();
        EXPECT_EQ(texts(u.lvwDocTerms()), QStringList{"Annual leave:2"});
        u.button("btnOK")->click();
    });
    w.action("btnGlsry")->trigger();
    ASSERT_EQ(m_windows.count(), 1);
    EXPECT_EQ(links(1, 1), 0);
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(u'|').toStdString();

    // Shown again, the window reads the item's links anew.
    m_windows.next([&](QDialog &dialog) {
        EXPECT_EQ(texts(static_cast<TfrmGlossaryUtility &>(dialog).lvwDocTerms()), QStringList{"Annual leave:2"});
    });
    w.action("btnGlsry")->trigger();
    EXPECT_EQ(m_windows.count(), 2);
}

TEST_P(ManagementTest, WithoutAnItemNothingIsLinked)
{
    TfrmMain &w = open({});
    m_windows.next([&](QDialog &dialog) {
        auto &u = static_cast<TfrmGlossaryUtility &>(dialog);
        EXPECT_EQ(u.lvwDocTerms()->topLevelItemCount(), 0);
        choose(u.lvwAvailable(), "Invoice");
        u.button("btnAssociate")->click();
        EXPECT_EQ(u.lvwDocTerms()->topLevelItemCount(), 0);
    });
    w.action("btnGlsry")->trigger();
    EXPECT_EQ(scalar("SELECT count(*) FROM DocGlossary WHERE Document = 0").toInt32(), 0);
}

TEST_P(ManagementTest, ANewTermIsAddedWithItsFormattingAndAnEditWritesTitleAndContent)
{
    TfrmMain &w = open({"1", "2", "TEMPLATE", "DEVELOPER"});
    m_windows.next([&](QDialog &dialog) {
        auto &u = static_cast<TfrmGlossaryUtility &>(dialog);
        u.button("btnEdit")->click();
        EXPECT_EQ(m_boxes.texts(), QStringList{"ETERMS1: No term selected!"});

        u.button("btnNewTerm")->click();
        EXPECT_EQ(u.pages()->currentIndex(), 1);
        EXPECT_TRUE(u.edtTitle()->text().isEmpty());
        EXPECT_EQ(u.button("btnAccept")->text(), "&Accept");
        u.edtTitle()->setText("Deposit");
        word::EditSession &s = *u.editorSession();
        u.toolButton("btnBold")->click();
        s.typeText("Deposit");
        u.toolButton("btnBold")->click();
        s.typeText(": money held. ");
        u.toolButton("btnCenter")->click();
        s.typeText("Refunded.");
        testsupport::saveScreenshot(&u, QStringLiteral("vellum-glossary-new-term"));
        u.button("btnAccept")->click();
        EXPECT_EQ(u.pages()->currentIndex(), 0);
        // The list of every term is read once, when the window is made.
        EXPECT_EQ(u.lvwAvailable()->topLevelItemCount(), 4);

        choose(u.lvwAvailable(), "Annual leave");
        u.button("btnEdit")->click();
        EXPECT_EQ(u.pages()->currentIndex(), 1);
        EXPECT_EQ(u.edtTitle()->text(), "Annual leave");
        EXPECT_EQ(u.button("btnAccept")->text(), "&Update");
        EXPECT_TRUE(u.editorSession()->document().plainText().contains("The paid days off"));
        u.edtTitle()->setText("Annual holiday");
        u.editorSession()->selection().moveToStoryEnd();
        u.editorSession()->typeText("Booked ahead.");
        u.button("btnAccept")->click();

        // Cancel goes back without writing.
        choose(u.lvwAvailable(), "Payment terms");
        u.button("btnEdit")->click();
        u.edtTitle()->setText("Not kept");
        u.button("btnCancel")->click();
        EXPECT_EQ(u.pages()->currentIndex(), 0);
    });
    w.action("btnGlsry")->trigger();
    ASSERT_EQ(m_windows.count(), 1);
    EXPECT_EQ(m_boxes.count(), 1);

    const auto added = readRtf(scalar("SELECT Content FROM Glossary WHERE Title = 'Deposit'").toString().toLatin1());
    ASSERT_TRUE(added);
    EXPECT_EQ(added->plainText(), "Deposit: money held. Refunded.\r");
    EXPECT_TRUE(added->charFormatAt(0).bold);
    EXPECT_FALSE(added->charFormatAt(10).bold);
    EXPECT_EQ(added->paraFormatAt(added->length() - 1).alignment, word::Alignment::Center);
    EXPECT_EQ(scalar("SELECT Title FROM Glossary WHERE Id = 2").toString(), "Annual holiday");
    const auto edited = readRtf(scalar("SELECT Content FROM Glossary WHERE Id = 2").toString().toLatin1());
    ASSERT_TRUE(edited);
    EXPECT_TRUE(edited->plainText().contains("Booked ahead.")) << edited->plainText().toStdString();
    EXPECT_EQ(scalar("SELECT Title FROM Glossary WHERE Id = 1").toString(), "Payment terms");
}

TEST_P(ManagementTest, TheStyleButtonsFollowTheSelectionAndTheFontAndColourDialogsApplyToIt)
{
    TfrmMain &w = open({"1", "2", "TEMPLATE", "DEVELOPER"});
    m_windows.next([&](QDialog &dialog) {
        auto &u = static_cast<TfrmGlossaryUtility &>(dialog);
        choose(u.lvwAvailable(), "Invoice");
        u.button("btnEdit")->click();
        word::EditSession &s = *u.editorSession();
        // "Invoice: " is bold, the meaning italic, the key words underlined.
        s.setPosition(3);
        EXPECT_TRUE(u.toolButton("btnBold")->isChecked());
        EXPECT_FALSE(u.toolButton("btnItalic")->isChecked());
        EXPECT_TRUE(u.toolButton("btnLeft")->isChecked());
        s.setPosition(12);
        EXPECT_FALSE(u.toolButton("btnBold")->isChecked());
        EXPECT_TRUE(u.toolButton("btnItalic")->isChecked());
        EXPECT_FALSE(u.toolButton("btnUnderline")->isChecked());

        // The font dialog starts from the selection and applies its choice.
        s.setPosition(0);
        s.setPosition(7, word::MoveMode::Extend);
        s.selection().setFontName("DejaVu Sans");
        m_windows.next([](QDialog &fd) {
            auto &font = static_cast<QFontDialog &>(fd);
            EXPECT_TRUE(font.currentFont().bold());
            EXPECT_EQ(font.currentFont().family(), "DejaVu Sans");
            EXPECT_EQ(font.currentFont().pointSize(), 12);
            QFont chosen("DejaVu Serif");
            chosen.setPointSize(18);
            chosen.setItalic(true);
            font.setCurrentFont(chosen);
            font.accept();
        });
        u.toolButton("btnFont")->click();
        m_windows.next([](QDialog &cd) {
            static_cast<QColorDialog &>(cd).setCurrentColor(QColor(0xC0, 0x00, 0x00));
            cd.accept();
        });
        u.toolButton("btnColor")->click();
        const word::CharFormat f = s.document().charFormatAt(2);
        EXPECT_EQ(s.document().fontName(f), "DejaVu Serif");
        EXPECT_EQ(f.sizeHalfPoints, 36);
        EXPECT_TRUE(f.italic);
        EXPECT_EQ(s.document().colors().color(f.color), QColor(0xC0, 0x00, 0x00));
        EXPECT_TRUE(u.toolButton("btnItalic")->isChecked());
        u.button("btnAccept")->click();
    });
    w.action("btnGlsry")->trigger();
    EXPECT_EQ(m_windows.captions(), (QStringList{"Glossary Management", "Select Font", "Select Color"}));
    const auto stored = readRtf(scalar("SELECT Content FROM Glossary WHERE Id = 201").toString().toLatin1());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->colors().color(stored->charFormatAt(2).color), QColor(0xC0, 0x00, 0x00));
}

TARVEL_INSTANTIATE_ENGINES(ManagementTest);

} // namespace
} // namespace vellumtest

// Glossary highlighting and the print preview, replayed on the viewer's
// temporary document file through a "Word.Basic" object.
#include "callscript.h"
#include "wordtestsupport.h"

#include "platform/word/automation/texteditor.h"
#include "platform/word/model/documentdump.h"
#include "platform/word/view/embedding/documentcontainer.h"

#include "platform/automation/object.h"
#include "testsupport/core/qtprinters.h"

#include <QApplication>
#include <QPrintPreviewDialog>

using automation::Object;
using namespace wordtest;

namespace {

class HighlightTest : public WordServerTest
{
protected:
    // One pass of the viewer's highlighting over the linked terms.
    void pass(const QStringList &titles, int mode)
    {
        const Object wb = Object::create("Word.Basic");
        CallScript s(wb);
        s.run("FileOpen " + CallScript::quoted(m_file));
        for (const QString &title : titles) {
            if (title.isEmpty())
                continue;
            s.run("EditFind Find:=" + CallScript::quoted(title)
                  + ", Wrap:=1, Direction:=0, MatchCase:=0, WholeWord:=0, PatternMatch:=0, SoundsLike:=0, "
                    "Format:=0, FindAllWordForms:=0");
            s.run(QStringLiteral("ToolsOptionsRevisions %1").arg(mode));
            s.run(QStringLiteral("HighLightColor %1").arg(mode));
        }
        s.run({"FileSave", "FileClose"});
    }

    // The highlighted stretches of the document's text.
    QStringList highlighted()
    {
        const auto doc = readDocument(m_file);
        QStringList out;
        QString run;
        for (int i = 0; i < doc->length(); ++i) {
            const bool on = doc->charFormatAt(i).highlight != 0;
            if (on)
                run += doc->text()[i];
            if ((!on || i + 1 == doc->length()) && !run.isEmpty()) {
                out << run;
                run.clear();
            }
        }
        return out;
    }

    QString m_file = file("doc77.DOC");
};

TEST_F(HighlightTest, TheFirstMatchAfterTheCursorOfEachTermIsMarkedAndUnmarked)
{
    writeDocument(*documentWithFields({"The Lease term and the lease deposit.", "A deposit is held."}), m_file);
    // Linked terms in list order; an empty title is skipped; a term the
    // document lacks finds nothing, which is no error.
    const QStringList titles{"lease", "", "Deposit", "rent review"};
    pass(titles, 4);
    EXPECT_EQ(highlighted(), (QStringList{"Lease", "deposit"}));
    const auto doc = readDocument(m_file);
    EXPECT_EQ(doc->colors().color(formatOf(*doc, "Lease").highlight), wordauto::TextEditor::highlightColor(4));

    pass(titles, 0);
    EXPECT_TRUE(highlighted().isEmpty());
}

TEST_F(HighlightTest, TheSearchWrapsToTheStart)
{
    writeDocument(*documentWithFields({"alpha beta", "gamma alpha"}), m_file);
    pass({"gamma", "beta"}, 4);
    // "beta" comes before the cursor after "gamma": found by wrapping.
    EXPECT_EQ(highlighted(), (QStringList{"beta", "gamma"}));
}

// The viewer shows the file it marks: the pass works on its own copy of the
// model the view holds (or on the file, once the view's document changed),
// never on the view's document itself.
TEST_F(HighlightTest, AFileAViewShowsIsMarkedApartFromTheView)
{
    writeDocument(*documentWithFields({"The Lease term and the lease deposit."}), m_file);
    word::DocumentContainer container;
    ASSERT_TRUE(container.createObjectFromFile(m_file));
    const QString shown = word::DocumentDump::toText(*container.document());
    pass({"lease"}, 4);
    EXPECT_EQ(highlighted(), (QStringList{"Lease"}));
    EXPECT_EQ(word::DocumentDump::toText(*container.document()), shown);
    EXPECT_FALSE(container.document()->isModified());

    // Typed into the view and not saved: the pass reads the file.
    ASSERT_TRUE(container.createObjectFromFile(m_file));
    container.selection()->insertText(QStringLiteral("Typed "));
    pass({"lease"}, 0);
    EXPECT_TRUE(highlighted().isEmpty());
    EXPECT_FALSE(readDocument(m_file)->plainText().contains(QStringLiteral("Typed")));
    EXPECT_TRUE(container.document()->plainText().startsWith(QStringLiteral("Typed The Lease")));
}

class PreviewTest : public WordServerTest
{};

TEST_F(PreviewTest, ThePreviewShowsTheFileAndStaysWhenTheObjectGoes)
{
    const QString temp = file("doc9.DOC");
    writeDocument(*documentWithFields({"Preview me"}), temp);
    {
        const Object wb = Object::create("Word.Basic");
        CallScript(wb).run({"FileOpen " + CallScript::quoted(temp), "FilePrintPreview", "AppMaximize"});
    }
    QPrintPreviewDialog *preview = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<QPrintPreviewDialog *>(w); p && p->isVisible())
            preview = p;
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isMaximized());
    EXPECT_TRUE(preview->windowTitle().startsWith("doc9.DOC"));
    preview->close();
    QApplication::processEvents();
}

} // namespace

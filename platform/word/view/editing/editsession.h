#pragma once

#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"
#include "platform/word/view/layout/documentlayout.h"
#include "platform/word/view/layout/layoutlinemetrics.h"

#include <QObject>

#include <memory>

namespace word {

// One document being shown and edited: the document, the user's cursor and
// selection over it, and its page layout. Views show a session and turn keys
// and clicks into its commands; the automation objects of the embedded
// document reach the same document and selection. The commands follow what
// a user of a word processor expects and keep form fields whole (see
// FieldRules); in a document protected for forms (\formprot) only form
// fields take input.
//
// Whoever changes the document or moves the selection from outside the
// commands calls notifyChanged(), so that the views follow at once (they
// also notice by themselves, a moment later).
class EditSession : public QObject
{
    Q_OBJECT
public:
    enum class Motion {
        CharacterLeft,
        CharacterRight,
        WordLeft,
        WordRight,
        LineUp,
        LineDown,
        LineStart,
        LineEnd,
        ParagraphUp,
        ParagraphDown,
        StoryStart,
        StoryEnd
    };

    explicit EditSession(std::unique_ptr<Document> doc);
    ~EditSession() override;

    Document &document() { return *m_doc; }
    const Document &document() const { return *m_doc; }
    Selection &selection() { return m_selection; }
    const Selection &selection() const { return m_selection; }
    const DocumentLayout &layout() const { return m_layout; }

    bool isFormProtected() const;

    // ---- Commands; each returns false when it changed nothing.
    bool typeText(const QString &text);
    bool insertParagraph() { return typeText(QStringLiteral("\r")); }
    bool insertLineBreak();
    bool insertPageBreak();
    bool deleteBackward(bool word = false);
    bool deleteForward(bool word = false);
    bool deleteSelection();

    bool toggleBold();
    bool toggleItalic();
    bool toggleUnderline();
    bool setAlignment(Alignment alignment);

    // Tab: the next table cell in a table, the next form field in a
    // protected document, else a tab character.
    bool tab(bool backward);
    bool moveToFormField(bool backward);
    bool toggleCheckBox(int fieldId);
    bool setDropDownEntry(int fieldId, int entry);
    // The check box or drop-down the selection is on, or -1.
    int boxFieldAtSelection() const;

    void move(Motion motion, MoveMode mode = MoveMode::Move);
    // Puts the cursor at pos (a click), or extends to it (a drag).
    void setPosition(int pos, MoveMode mode = MoveMode::Move);
    void selectWord(int pos);
    void selectAll();
    // The selection as plain text for the clipboard: paragraphs end in a
    // new line, cells in a tab.
    QString selectedText() const;

    void notifyChanged();
    void notifySelectionChanged();

signals:
    void changed();
    void selectionChanged();

private:
    bool refuseInProtected() const;
    void keepPlaceholder(int fieldId);
    void selectField(int begin, int end);
    bool deleteFrom(bool forward, bool word);

    std::unique_ptr<Document> m_doc;
    DocumentLayout m_layout;
    LayoutLineMetrics m_metrics;
    Selection m_selection;
};

} // namespace word

#pragma once

#include "platform/word/automation/instance.h"
#include "platform/word/automation/opendocument.h"

#include "platform/automation/dispatch.h"
#include "platform/automation/variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace wordauto {

// The word processor's command language: one object per instance whose
// methods are the WordBasic statements and functions, each acting on the
// active document at its selection (a WordBasic object reached through a
// document acts on that document). Arguments are positional or named after
// the statement's own argument names, numbers may come as text, and every
// argument may be left out.
//
// Fixed for the callers here: Bold, Italic and Underline without an
// argument toggle; LineUp and LineDown move by paragraphs outside tables and
// by rows inside them (TextEditor); a width given as a plain number is
// points, as text with an inch mark inches; text is read in the
// Windows-1252 sense (0x95 is the bullet). FileClose without an argument
// does not save; EditFind wraps unless told not to, and finding nothing is
// no error (EditFindFound tells); EditGoTo of a name that is no bookmark
// fails.
class WordBasicObject : public automation::Dispatch
{
public:
    using V = const automation::Variant &;

    WordBasicObject(std::shared_ptr<Instance> instance, const automation::ClassInfo &info, DocumentRef bound = {});

    const automation::ClassInfo &classInfo() const override { return *m_info; }

    // "Word.Basic", "Word.Application.WordBasic", and the WordBasic of an
    // application or a document.
    static const automation::ClassInfo &basicClass();
    static const automation::ClassInfo &applicationWordBasicClass();
    static const automation::ClassInfo &attachedClass();

    static std::shared_ptr<WordBasicObject> attached(std::shared_ptr<Instance> instance, DocumentRef bound = {});

    const std::shared_ptr<Instance> &instance() const { return m_instance; }

    // ---- Files
    void FileNew(V Template, V NewTemplate);
    void FileOpen(V Name, V ConfirmConversions, V ReadOnly, V AddToMru, V PasswordDoc, V PasswordDot, V Revert,
                  V WritePasswordDoc, V WritePasswordDot, V Format, V Visible);
    void FileSave();
    void FileSaveAs(V Name, V Format, V LockAnnot, V Password, V AddToMru, V WritePassword, V RecommendReadOnly,
                    V EmbedFonts, V NativePictureFormat, V FormsData, V SaveAsAOCELetter);
    // 1 saves, 2 closes without saving; left out (or 0) there is no one to
    // ask, and the document closes unsaved.
    void FileClose(V Save);
    void FilePrint(V Background, V AppendPrFile, V Range, V PrToFileName, V From, V To, V Type, V NumCopies, V Pages,
                   V Order, V PrintToFile, V Collate, V FileName, V OutputPrinter);
    void FilePrintPreview(V On);
    void AppMaximize(V WindowName, V State);

    // ---- Editing
    void EditGoTo(V Destination);
    void EditClear(V Count);
    void EditFind(V Find, V Replace, V Direction, V MatchCase, V WholeWord, V PatternMatch, V SoundsLike, V Format,
                  V Wrap, V FindAllWordForms);
    qint16 EditFindFound() const;
    void ToolsOptionsRevisions(V InsertedTextMark, V InsertedTextColor, V DeletedTextMark, V DeletedTextColor,
                               V RevisedLinesMark, V RevisedLinesColor, V HighlightColor);
    void HighlightColor(V Color);
    void InsertFormField(V Name, V Enable, V TextType, V TextWidth, V TextDefault, V TextFormat, V Type, V OwnHelp,
                         V HelpText, V OwnStat, V StatText, V Entry, V Exit, V CheckSize, V CheckWidth, V CheckDefault);
    void FormFieldOptions(V Name, V TextDefault, V StatText, V Entry, V Exit, V Enable, V TextType, V TextWidth,
                          V TextFormat, V CheckSize, V CheckWidth, V CheckDefault, V OwnHelp, V HelpText, V OwnStat);
    qint32 CountBookmarks() const;
    // Bookmarks by their place in the document, from 1.
    QString BookmarkName(V Count) const;
    QString Selection() const;

    // ---- Text and formats
    void Insert(V Text);
    void InsertPara();
    // 0 page break, 1 column break, 2 to 5 section breaks, 6 line break.
    void InsertBreak(V Type);
    void Bold(V On);
    void Italic(V On);
    void Underline(V On);
    void FontSize(V Size);
    void Font(V Name, V Points);
    void LeftPara();
    void CenterPara();
    void RightPara();
    void JustifyPara();

    // ---- Moves: -1 when the cursor moved, 0 when it could not.
    qint16 LineUp(V Count, V Select);
    qint16 LineDown(V Count, V Select);
    qint16 CharLeft(V Count, V Select);
    qint16 CharRight(V Count, V Select);
    qint16 WordLeft(V Count, V Select);
    qint16 WordRight(V Count, V Select);
    qint16 ParaUp(V Count, V Select);
    qint16 ParaDown(V Count, V Select);
    qint16 StartOfRow(V Select);
    qint16 EndOfRow(V Select);
    qint16 StartOfLine(V Select);
    qint16 EndOfLine(V Select);
    qint16 StartOfDocument(V Select);
    qint16 EndOfDocument(V Select);
    qint16 NextCell();
    qint16 PrevCell();

    // ---- Tables and borders
    void TableInsertTable(V ConvertFrom, V NumColumns, V NumRows, V InitialColWidth, V Wizard, V Format, V Apply);
    void TableColumnWidth(V ColumnWidth, V SpaceBetweenCols, V RulerStyle);
    void BorderOutside(V On);

private:
    // The counted moves, in the order of their table in the source.
    enum class Move : quint8 { LineUp, LineDown, CharLeft, CharRight, WordLeft, WordRight, ParaUp, ParaDown };
    qint16 move(Move which, V Count, V Select);

    static std::vector<automation::Member> members();
    DocumentRef target() const;
    TextEditor editor() const { return target()->editor(); }
    void changed() const;

    std::shared_ptr<Instance> m_instance;
    const automation::ClassInfo *m_info;
    DocumentRef m_bound;
    bool m_found = false;
};

} // namespace wordauto

#include "platform/word/automation/wordbasicobject.h"

#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/filedocument.h"
#include "platform/word/automation/worderror.h"
#include "platform/word/automation/wordtypelibrary.h"

#include "platform/automation/members.h"

#include "platform/word/model/marks.h"

namespace wordauto {

using A = ArgumentValues;
using automation::Variant;

std::vector<automation::Member> WordBasicObject::members()
{
    using M = automation::Members<WordBasicObject>;
    return {
        M::method("FileNew", &WordBasicObject::FileNew, {"Template", "NewTemplate"}),
        M::method("FileOpen", &WordBasicObject::FileOpen,
                  {"Name", "ConfirmConversions", "ReadOnly", "AddToMru", "PasswordDoc", "PasswordDot", "Revert",
                   "WritePasswordDoc", "WritePasswordDot", "Format", "Visible"}),
        M::method("FileSave", &WordBasicObject::FileSave),
        M::method("FileSaveAs", &WordBasicObject::FileSaveAs,
                  {"Name", "Format", "LockAnnot", "Password", "AddToMru", "WritePassword", "RecommendReadOnly",
                   "EmbedFonts", "NativePictureFormat", "FormsData", "SaveAsAOCELetter"}),
        M::method("FileClose", &WordBasicObject::FileClose, {"Save"}),
        M::method("FilePrint", &WordBasicObject::FilePrint,
                  {"Background", "AppendPrFile", "Range", "PrToFileName", "From", "To", "Type", "NumCopies", "Pages",
                   "Order", "PrintToFile", "Collate", "FileName", "OutputPrinter"}),
        M::method("FilePrintPreview", &WordBasicObject::FilePrintPreview, {"On"}),
        M::method("AppMaximize", &WordBasicObject::AppMaximize, {"WindowName", "State"}),
        M::method("EditGoTo", &WordBasicObject::EditGoTo, {"Destination"}),
        M::method("EditClear", &WordBasicObject::EditClear, {"Count"}),
        M::method("EditFind", &WordBasicObject::EditFind,
                  {"Find", "Replace", "Direction", "MatchCase", "WholeWord", "PatternMatch", "SoundsLike", "Format",
                   "Wrap", "FindAllWordForms"}),
        M::method("EditFindFound", &WordBasicObject::EditFindFound),
        M::method("ToolsOptionsRevisions", &WordBasicObject::ToolsOptionsRevisions,
                  {"InsertedTextMark", "InsertedTextColor", "DeletedTextMark", "DeletedTextColor", "RevisedLinesMark",
                   "RevisedLinesColor", "HighlightColor"}),
        M::method("HighlightColor", &WordBasicObject::HighlightColor, {"Color"}),
        M::method("InsertFormField", &WordBasicObject::InsertFormField,
                  {"Name", "Enable", "TextType", "TextWidth", "TextDefault", "TextFormat", "Type", "OwnHelp",
                   "HelpText", "OwnStat", "StatText", "Entry", "Exit", "CheckSize", "CheckWidth", "CheckDefault"}),
        M::method("FormFieldOptions", &WordBasicObject::FormFieldOptions,
                  {"Name", "TextDefault", "StatText", "Entry", "Exit", "Enable", "TextType", "TextWidth", "TextFormat",
                   "CheckSize", "CheckWidth", "CheckDefault", "OwnHelp", "HelpText", "OwnStat"}),
        M::method("CountBookmarks", &WordBasicObject::CountBookmarks),
        M::method("BookmarkName", &WordBasicObject::BookmarkName, {"Count"}),
        M::method("Selection", &WordBasicObject::Selection),
        M::method("Insert", &WordBasicObject::Insert, {"Text"}),
        M::method("InsertPara", &WordBasicObject::InsertPara),
        M::method("InsertBreak", &WordBasicObject::InsertBreak, {"Type"}),
        M::method("Bold", &WordBasicObject::Bold, {"On"}),
        M::method("Italic", &WordBasicObject::Italic, {"On"}),
        M::method("Underline", &WordBasicObject::Underline, {"On"}),
        M::method("FontSize", &WordBasicObject::FontSize, {"Size"}),
        M::method("Font", &WordBasicObject::Font, {"Name", "Points"}),
        M::method("LeftPara", &WordBasicObject::LeftPara),
        M::method("CenterPara", &WordBasicObject::CenterPara),
        M::method("RightPara", &WordBasicObject::RightPara),
        M::method("JustifyPara", &WordBasicObject::JustifyPara),
        M::method("LineUp", &WordBasicObject::LineUp, {"Count", "Select"}),
        M::method("LineDown", &WordBasicObject::LineDown, {"Count", "Select"}),
        M::method("CharLeft", &WordBasicObject::CharLeft, {"Count", "Select"}),
        M::method("CharRight", &WordBasicObject::CharRight, {"Count", "Select"}),
        M::method("WordLeft", &WordBasicObject::WordLeft, {"Count", "Select"}),
        M::method("WordRight", &WordBasicObject::WordRight, {"Count", "Select"}),
        M::method("ParaUp", &WordBasicObject::ParaUp, {"Count", "Select"}),
        M::method("ParaDown", &WordBasicObject::ParaDown, {"Count", "Select"}),
        M::method("StartOfRow", &WordBasicObject::StartOfRow, {"Select"}),
        M::method("EndOfRow", &WordBasicObject::EndOfRow, {"Select"}),
        M::method("StartOfLine", &WordBasicObject::StartOfLine, {"Select"}),
        M::method("EndOfLine", &WordBasicObject::EndOfLine, {"Select"}),
        M::method("StartOfDocument", &WordBasicObject::StartOfDocument, {"Select"}),
        M::method("EndOfDocument", &WordBasicObject::EndOfDocument, {"Select"}),
        M::method("NextCell", &WordBasicObject::NextCell),
        M::method("PrevCell", &WordBasicObject::PrevCell),
        M::method("TableInsertTable", &WordBasicObject::TableInsertTable,
                  {"ConvertFrom", "NumColumns", "NumRows", "InitialColWidth", "Wizard", "Format", "Apply"}),
        M::method("TableColumnWidth", &WordBasicObject::TableColumnWidth,
                  {"ColumnWidth", "SpaceBetweenCols", "RulerStyle"}),
        M::method("BorderOutside", &WordBasicObject::BorderOutside, {"On"}),
    };
}

const automation::ClassInfo &WordBasicObject::basicClass()
{
    static const automation::ClassInfo info(typeLibrary(), u"Basic", members());
    return info;
}

const automation::ClassInfo &WordBasicObject::applicationWordBasicClass()
{
    static const automation::ClassInfo info(typeLibrary(), u"Application.WordBasic", members());
    return info;
}

const automation::ClassInfo &WordBasicObject::attachedClass()
{
    static const automation::ClassInfo info(QStringLiteral("WordBasic"), members());
    return info;
}

WordBasicObject::WordBasicObject(std::shared_ptr<Instance> instance, const automation::ClassInfo &info,
                                 DocumentRef bound)
    : m_instance(std::move(instance)), m_info(&info), m_bound(std::move(bound))
{}

std::shared_ptr<WordBasicObject> WordBasicObject::attached(std::shared_ptr<Instance> instance, DocumentRef bound)
{
    return std::make_shared<WordBasicObject>(std::move(instance), attachedClass(), std::move(bound));
}

DocumentRef WordBasicObject::target() const
{
    m_instance->checkRunning();
    if (m_bound) {
        m_bound->host(); // fails once closed
        return m_bound;
    }
    return m_instance->activeDocument();
}

void WordBasicObject::changed() const
{
    if (!m_instance->hasQuit()) {
        if (m_bound)
            m_bound->changed();
        else if (!m_instance->documents().empty())
            m_instance->activeDocument()->changed();
    }
}

// ---- Files ---------------------------------------------------------------------

void WordBasicObject::FileNew(V Template, V)
{
    m_instance->add(A::plainText(Template));
}

void WordBasicObject::FileOpen(V Name, V, V, V, V, V, V, V, V, V, V)
{
    m_instance->open(A::plainText(Name));
}

void WordBasicObject::FileSave()
{
    m_instance->save(*target());
}

void WordBasicObject::FileSaveAs(V Name, V, V, V, V, V, V, V, V, V, V)
{
    m_instance->saveAs(*target(), A::plainText(Name));
}

void WordBasicObject::FileClose(V Save)
{
    const int save = A::integer(Save, 0);
    m_instance->close(target(), save == 1   ? Instance::SaveChoice::Save
                                : save == 2 ? Instance::SaveChoice::DoNotSave
                                            : Instance::SaveChoice::Prompt);
}

void WordBasicObject::FilePrint(V, V, V, V, V, V, V, V NumCopies, V, V, V, V, V FileName, V)
{
    const int copies = A::integer(NumCopies, 1);
    const QString file = A::plainText(FileName);
    if (!file.isEmpty()) {
        m_instance->checkRunning();
        const auto doc = FileDocument::read(file);
        m_instance->print(doc->document(), file, copies);
        return;
    }
    m_instance->print(*target(), copies);
}

void WordBasicObject::FilePrintPreview(V On)
{
    if (A::isGiven(On) && !A::flag(On, true)) {
        if (QWidget *w = m_instance->previewWindow())
            w->close();
        return;
    }
    m_instance->showPreview(*target());
}

void WordBasicObject::AppMaximize(V, V)
{
    m_instance->maximize();
}

// ---- Editing ---------------------------------------------------------------------

void WordBasicObject::EditGoTo(V Destination)
{
    const QString name = A::plainText(Destination).trimmed();
    if (!editor().selectBookmark(name))
        throw WordError::bookmarkMissing(name);
    changed();
}

void WordBasicObject::EditClear(V)
{
    editor().clear();
    changed();
}

void WordBasicObject::EditFind(V Find, V, V Direction, V MatchCase, V WholeWord, V, V, V, V Wrap, V)
{
    word::FindOptions options;
    options.matchCase = A::flag(MatchCase, false);
    options.wholeWord = A::flag(WholeWord, false);
    options.forward = A::integer(Direction, 0) == 0;
    options.wrap = A::flag(Wrap, true);
    m_found = editor().find(A::text(Find), options);
    changed();
}

qint16 WordBasicObject::EditFindFound() const
{
    return m_found ? Variant::True : Variant::False;
}

void WordBasicObject::ToolsOptionsRevisions(V InsertedTextMark, V, V, V, V, V, V HighlightColor)
{
    m_instance->checkRunning();
    if (A::isGiven(HighlightColor))
        m_instance->setRevisionMarking(A::integer(HighlightColor, 0));
    else if (A::isGiven(InsertedTextMark))
        m_instance->setRevisionMarking(A::integer(InsertedTextMark, 0));
}

void WordBasicObject::HighlightColor(V Color)
{
    editor().setHighlight(A::integer(Color, 0));
    changed();
}

void WordBasicObject::InsertFormField(V Name, V Enable, V TextType, V TextWidth, V TextDefault, V TextFormat, V Type,
                                      V OwnHelp, V HelpText, V OwnStat, V StatText, V Entry, V Exit, V CheckSize,
                                      V CheckWidth, V CheckDefault)
{
    const DocumentRef doc = target();
    word::FormField options;
    const int type = A::integer(Type, 0);
    options.type = type == 1   ? word::FormFieldType::CheckBox
                   : type == 2 ? word::FormFieldType::DropDown
                               : word::FormFieldType::Text;
    options.name = A::plainText(Name).trimmed();
    if (options.name.isEmpty()) {
        // A field without a name gets the next free one of its kind.
        const QString stem = type == 1   ? QStringLiteral("Check")
                             : type == 2 ? QStringLiteral("Dropdown")
                                         : QStringLiteral("Text");
        int n = 1;
        while (doc->document().bookmark(stem + QString::number(n)))
            ++n;
        options.name = stem + QString::number(n);
    }
    options.protectedField = !A::flag(Enable, true);
    options.textType = A::integer(TextType, 0);
    options.maxLength = std::max(0, A::integer(TextWidth, 0));
    options.defaultText = A::text(TextDefault);
    options.format = A::plainText(TextFormat);
    options.ownHelp = A::flag(OwnHelp, false);
    options.helpText = A::text(HelpText);
    options.ownStatus = A::flag(OwnStat, false);
    options.statusText = A::text(StatText);
    options.entryMacro = A::plainText(Entry);
    options.exitMacro = A::plainText(Exit);
    if (A::isGiven(CheckSize))
        options.sizeMode = A::integer(CheckSize, 0);
    if (A::isGiven(CheckWidth)) {
        if (const auto twips = A::measureTwips(CheckWidth))
            options.checkBoxSize = *twips / 10; // half-points
    }
    options.defaultResult = A::integer(CheckDefault, 0);
    if (doc->editor().insertFormField(options, options.defaultText) < 0)
        throw WordError::commandFailed(QStringLiteral("no form field can go at the cursor"));
    doc->changed();
}

void WordBasicObject::FormFieldOptions(V Name, V TextDefault, V StatText, V Entry, V Exit, V Enable, V TextType,
                                       V TextWidth, V TextFormat, V CheckSize, V, V CheckDefault, V OwnHelp, V HelpText,
                                       V OwnStat)
{
    const DocumentRef doc = target();
    const int id = doc->editor().selectedFormField();
    if (id < 0)
        throw WordError::commandFailed(QStringLiteral("no form field is selected"));
    word::Document &d = doc->document();
    word::FormField options = *d.field(id).formField;
    const QString name = A::plainText(Name).trimmed();
    if (!name.isEmpty())
        options.name = name;
    if (A::isGiven(TextDefault))
        options.defaultText = A::text(TextDefault);
    if (A::isGiven(StatText))
        options.statusText = A::text(StatText);
    if (A::isGiven(Entry))
        options.entryMacro = A::plainText(Entry);
    if (A::isGiven(Exit))
        options.exitMacro = A::plainText(Exit);
    if (A::isGiven(Enable))
        options.protectedField = !A::flag(Enable, true);
    if (A::isGiven(TextType))
        options.textType = A::integer(TextType, 0);
    if (A::isGiven(TextWidth))
        options.maxLength = std::max(0, A::integer(TextWidth, 0));
    if (A::isGiven(TextFormat))
        options.format = A::plainText(TextFormat);
    if (A::isGiven(CheckSize))
        options.sizeMode = A::integer(CheckSize, 0);
    if (A::isGiven(CheckDefault))
        options.defaultResult = A::integer(CheckDefault, 0);
    if (A::isGiven(OwnHelp))
        options.ownHelp = A::flag(OwnHelp, false);
    if (A::isGiven(HelpText))
        options.helpText = A::text(HelpText);
    if (A::isGiven(OwnStat))
        options.ownStatus = A::flag(OwnStat, false);
    d.setFormField(id, options);
    // A text field shows its new default text as its text.
    if (A::isGiven(TextDefault) && options.type == word::FormFieldType::Text)
        d.setFieldResult(id, options.defaultText);
    doc->changed();
}

qint32 WordBasicObject::CountBookmarks() const
{
    return target()->document().bookmarkCount();
}

QString WordBasicObject::BookmarkName(V Count) const
{
    const std::vector<word::Bookmark> all = target()->document().bookmarks();
    const int n = A::integer(Count, 0);
    if (n < 1 || n > int(all.size()))
        return QString();
    return all[size_t(n - 1)].name;
}

QString WordBasicObject::Selection() const
{
    return editor().selectedText();
}

// ---- Text and formats -------------------------------------------------------

void WordBasicObject::Insert(V Text)
{
    editor().insert(A::text(Text));
    changed();
}

void WordBasicObject::InsertPara()
{
    editor().insertParagraph();
    changed();
}

void WordBasicObject::InsertBreak(V Type)
{
    namespace marks = word::marks;
    TextEditor e = editor();
    switch (A::integer(Type, 0)) {
    case 1:
        e.insertBreak(marks::ColumnBreak);
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        e.insertBreak(marks::Section);
        break;
    case 6:
        e.insertBreak(marks::LineBreak);
        break;
    default:
        e.insertBreak(marks::PageBreak);
        break;
    }
    changed();
}

namespace {

void styleCommand(TextEditor e, TextEditor::Style style, const Variant &on)
{
    if (ArgumentValues::isGiven(on))
        e.set(style, ArgumentValues::flag(on, true));
    else
        e.toggle(style);
}

qint16 moved(int count)
{
    return count > 0 ? Variant::True : Variant::False;
}

} // namespace

void WordBasicObject::Bold(V On)
{
    styleCommand(editor(), TextEditor::Style::Bold, On);
    changed();
}

void WordBasicObject::Italic(V On)
{
    styleCommand(editor(), TextEditor::Style::Italic, On);
    changed();
}

void WordBasicObject::Underline(V On)
{
    styleCommand(editor(), TextEditor::Style::Underline, On);
    changed();
}

void WordBasicObject::FontSize(V Size)
{
    TextEditor e = editor();
    e.setFontSize(A::number(Size, e.fontSize()));
    changed();
}

void WordBasicObject::Font(V Name, V Points)
{
    TextEditor e = editor();
    e.setFontName(A::plainText(Name));
    if (A::isGiven(Points))
        e.setFontSize(A::number(Points, e.fontSize()));
    changed();
}

void WordBasicObject::LeftPara()
{
    editor().setAlignment(word::Alignment::Left);
    changed();
}

void WordBasicObject::CenterPara()
{
    editor().setAlignment(word::Alignment::Center);
    changed();
}

void WordBasicObject::RightPara()
{
    editor().setAlignment(word::Alignment::Right);
    changed();
}

void WordBasicObject::JustifyPara()
{
    editor().setAlignment(word::Alignment::Justify);
    changed();
}

// ---- Moves -----------------------------------------------------------------------

namespace {

// What tells the eight counted moves apart: the unit the editor moves by and
// the direction; Count is a number of units, its sign ignored.
struct MoveKind
{
    int (TextEditor::*by)(int count, bool extend);
    int direction;
};

constexpr MoveKind moveKinds[] = {
    {&TextEditor::lines, -1},      // LineUp
    {&TextEditor::lines, 1},       // LineDown
    {&TextEditor::characters, -1}, // CharLeft
    {&TextEditor::characters, 1},  // CharRight
    {&TextEditor::words, -1},      // WordLeft
    {&TextEditor::words, 1},       // WordRight
    {&TextEditor::paragraphs, -1}, // ParaUp
    {&TextEditor::paragraphs, 1},  // ParaDown
};

} // namespace

qint16 WordBasicObject::move(Move which, V Count, V Select)
{
    const MoveKind &kind = moveKinds[size_t(which)];
    TextEditor e = editor();
    const qint16 r = moved((e.*kind.by)(kind.direction * std::abs(A::integer(Count, 1)), A::flag(Select, false)));
    changed();
    return r;
}

qint16 WordBasicObject::LineUp(V Count, V Select)
{
    return move(Move::LineUp, Count, Select);
}
qint16 WordBasicObject::LineDown(V Count, V Select)
{
    return move(Move::LineDown, Count, Select);
}
qint16 WordBasicObject::CharLeft(V Count, V Select)
{
    return move(Move::CharLeft, Count, Select);
}
qint16 WordBasicObject::CharRight(V Count, V Select)
{
    return move(Move::CharRight, Count, Select);
}
qint16 WordBasicObject::WordLeft(V Count, V Select)
{
    return move(Move::WordLeft, Count, Select);
}
qint16 WordBasicObject::WordRight(V Count, V Select)
{
    return move(Move::WordRight, Count, Select);
}
qint16 WordBasicObject::ParaUp(V Count, V Select)
{
    return move(Move::ParaUp, Count, Select);
}
qint16 WordBasicObject::ParaDown(V Count, V Select)
{
    return move(Move::ParaDown, Count, Select);
}

qint16 WordBasicObject::StartOfRow(V Select)
{
    const qint16 r = editor().rowStart(A::flag(Select, false)) ? Variant::True : Variant::False;
    changed();
    return r;
}

qint16 WordBasicObject::EndOfRow(V Select)
{
    const qint16 r = editor().rowEnd(A::flag(Select, false)) ? Variant::True : Variant::False;
    changed();
    return r;
}

qint16 WordBasicObject::StartOfLine(V Select)
{
    editor().lineStart(A::flag(Select, false));
    changed();
    return Variant::True;
}

qint16 WordBasicObject::EndOfLine(V Select)
{
    editor().lineEnd(A::flag(Select, false));
    changed();
    return Variant::True;
}

qint16 WordBasicObject::StartOfDocument(V Select)
{
    editor().storyStart(A::flag(Select, false));
    changed();
    return Variant::True;
}

qint16 WordBasicObject::EndOfDocument(V Select)
{
    editor().storyEnd(A::flag(Select, false));
    changed();
    return Variant::True;
}

qint16 WordBasicObject::NextCell()
{
    const qint16 r = moved(editor().cells(1, false));
    changed();
    return r;
}

qint16 WordBasicObject::PrevCell()
{
    const qint16 r = moved(editor().cells(-1, false));
    changed();
    return r;
}

// ---- Tables and borders ------------------------------------------------------------

void WordBasicObject::TableInsertTable(V, V NumColumns, V NumRows, V InitialColWidth, V, V Format, V)
{
    TextEditor e = editor();
    const int columns = A::integer(NumColumns, 2);
    const int rows = A::integer(NumRows, 2);
    if (columns < 1 || columns > 63 || rows < 1 || rows > 32767)
        throw automation::Error(automation::Error::InvalidProcedureCall, QString(),
                                QStringLiteral("A table has 1 to 63 columns and 1 to 32767 rows"));
    const int table = e.insertTable(rows, columns, A::measureTwips(InitialColWidth));
    if (table < 0)
        throw WordError::commandFailed(QStringLiteral("no table can go at the cursor"));
    // A table format other than none draws every cell's edges.
    if (A::integer(Format, 0) != 0) {
        word::Document &d = e.document();
        const int last = int(d.structure().tables[size_t(table)].rows.size()) - 1;
        for (int r = 0; r <= last; ++r)
            for (int c = 0; c < columns; ++c)
                d.setOutsideBorders(table, r, r, c, c, word::Border::single());
    }
    changed();
}

void WordBasicObject::TableColumnWidth(V ColumnWidth, V, V)
{
    TextEditor e = editor();
    const auto twips = A::measureTwips(ColumnWidth);
    if (!twips)
        return;
    if (!e.setSelectedColumnWidth(*twips))
        throw WordError::notAvailable(QStringLiteral("the cursor is not in a table"));
    changed();
}

void WordBasicObject::BorderOutside(V On)
{
    TextEditor e = editor();
    word::Border border;
    if (A::flag(On, true))
        border = word::Border::single();
    e.setOutsideBorders(border);
    changed();
}

} // namespace wordauto

#include "platform/word/automation/selectionobject.h"

#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/fontobject.h"
#include "platform/word/automation/paragraphformatobject.h"
#include "platform/word/automation/rangeobject.h"
#include "platform/word/automation/tablesobject.h"
#include "platform/word/automation/worderror.h"

#include "platform/automation/members.h"
#include "platform/word/model/marks.h"

namespace wordauto {

using A = ArgumentValues;

namespace {

enum Unit {
    Character = 1,
    Word = 2,
    Sentence = 3,
    Paragraph = 4,
    Line = 5,
    Story = 6,
    Row = 10,
    Cell = 12,
};

} // namespace

const automation::ClassInfo &SelectionObject::automationClass()
{
    using M = automation::Members<SelectionObject>;
    static const automation::ClassInfo
        info(QStringLiteral("Selection"),
             {
                 M::get("Text", &SelectionObject::Text).id(automation::DispIdValue),
                 M::let("Text", &SelectionObject::letText),
                 M::get("Start", &SelectionObject::Start),
                 M::get("End", &SelectionObject::End),
                 M::get("Range", &SelectionObject::Range),
                 M::get("Font", &SelectionObject::Font),
                 M::get("ParagraphFormat", &SelectionObject::ParagraphFormat),
                 M::get("Tables", &SelectionObject::Tables),
                 M::method("HomeKey", &SelectionObject::HomeKey, {"Unit", "Extend"}),
                 M::method("EndKey", &SelectionObject::EndKey, {"Unit", "Extend"}),
                 M::method("MoveLeft", &SelectionObject::MoveLeft, {"Unit", "Count", "Extend"}),
                 M::method("MoveRight", &SelectionObject::MoveRight, {"Unit", "Count", "Extend"}),
                 M::method("MoveUp", &SelectionObject::MoveUp, {"Unit", "Count", "Extend"}),
                 M::method("MoveDown", &SelectionObject::MoveDown, {"Unit", "Count", "Extend"}),
                 M::method("TypeText", &SelectionObject::TypeText, {"Text"}),
                 M::method("TypeParagraph", &SelectionObject::TypeParagraph),
                 M::method("TypeBackspace", &SelectionObject::TypeBackspace),
                 M::method("InsertBreak", &SelectionObject::InsertBreak, {"Type"}),
                 M::method("InsertAfter", &SelectionObject::InsertAfter, {"Text"}),
                 M::method("InsertBefore", &SelectionObject::InsertBefore, {"Text"}),
                 M::method("Delete", &SelectionObject::Delete, {"Unit", "Count"}),
                 M::method("Collapse", &SelectionObject::Collapse, {"Direction"}),
                 M::method("GoTo", &SelectionObject::GoTo, {"What", "Which", "Count", "Name"}),
             });
    return info;
}

QString SelectionObject::Text() const
{
    return m_doc->editor().selectedText();
}

void SelectionObject::letText(V value)
{
    word::Selection &s = m_doc->selection();
    const int start = s.start();
    m_doc->editor().insert(A::text(value));
    s.select(start, s.end());
    m_doc->changed();
}

qint32 SelectionObject::Start() const
{
    return m_doc->selection().start();
}

qint32 SelectionObject::End() const
{
    return m_doc->selection().end();
}

std::shared_ptr<RangeObject> SelectionObject::Range() const
{
    const word::Selection &s = m_doc->selection();
    return std::make_shared<RangeObject>(m_doc, s.start(), s.end());
}

std::shared_ptr<FontObject> SelectionObject::Font() const
{
    m_doc->host();
    return std::make_shared<FontObject>(Span(m_doc));
}

std::shared_ptr<ParagraphFormatObject> SelectionObject::ParagraphFormat() const
{
    m_doc->host();
    return std::make_shared<ParagraphFormatObject>(Span(m_doc));
}

std::shared_ptr<TablesObject> SelectionObject::Tables() const
{
    m_doc->host();
    return std::make_shared<TablesObject>(m_doc, Span(m_doc));
}

qint32 SelectionObject::key(V Unit, V Extend, bool home)
{
    TextEditor e = m_doc->editor();
    const bool extend = A::flag(Extend, false);
    const int before = m_doc->selection().position();
    switch (A::integer(Unit, Line)) {
    case Story:
        home ? e.storyStart(extend) : e.storyEnd(extend);
        break;
    case Row:
    case Cell:
        home ? e.rowStart(extend) : e.rowEnd(extend);
        break;
    case Paragraph: {
        const auto &s = e.document().structure();
        const auto &p = s.paragraphs[size_t(s.paragraphAt(before))];
        const int at = home ? p.start : p.end;
        extend ? e.selection().select(e.selection().anchor(), at) : e.selection().setPosition(at);
        break;
    }
    default:
        home ? e.lineStart(extend) : e.lineEnd(extend);
        break;
    }
    m_doc->changed();
    return std::abs(m_doc->selection().position() - before);
}

qint32 SelectionObject::HomeKey(V Unit, V Extend)
{
    return key(Unit, Extend, true);
}

qint32 SelectionObject::EndKey(V Unit, V Extend)
{
    return key(Unit, Extend, false);
}

qint32 SelectionObject::move(V Unit, int defaultUnit, int count, V Extend)
{
    TextEditor e = m_doc->editor();
    const bool extend = A::flag(Extend, false);
    int moved = 0;
    switch (A::integer(Unit, defaultUnit)) {
    case Word:
    case Sentence:
        moved = e.words(count, extend);
        break;
    case Paragraph:
        moved = e.paragraphs(count, extend);
        break;
    case Line:
    case Row:
        moved = e.lines(count, extend);
        break;
    case Cell:
        moved = e.cells(count, extend);
        break;
    case Story:
        count > 0 ? e.storyEnd(extend) : e.storyStart(extend);
        moved = 1;
        break;
    default:
        moved = e.characters(count, extend);
        break;
    }
    m_doc->changed();
    return moved;
}

qint32 SelectionObject::MoveLeft(V Unit, V Count, V Extend)
{
    return move(Unit, Character, -std::abs(A::integer(Count, 1)), Extend);
}

qint32 SelectionObject::MoveRight(V Unit, V Count, V Extend)
{
    return move(Unit, Character, std::abs(A::integer(Count, 1)), Extend);
}

qint32 SelectionObject::MoveUp(V Unit, V Count, V Extend)
{
    return move(Unit, Line, -std::abs(A::integer(Count, 1)), Extend);
}

qint32 SelectionObject::MoveDown(V Unit, V Count, V Extend)
{
    return move(Unit, Line, std::abs(A::integer(Count, 1)), Extend);
}

void SelectionObject::TypeText(V Text)
{
    m_doc->editor().insert(A::text(Text));
    m_doc->changed();
}

void SelectionObject::TypeParagraph()
{
    m_doc->editor().insertParagraph();
    m_doc->changed();
}

void SelectionObject::TypeBackspace()
{
    m_doc->selection().deleteCharacter(false);
    m_doc->changed();
}

void SelectionObject::InsertBreak(V Type)
{
    namespace marks = word::marks;
    TextEditor e = m_doc->editor();
    switch (A::integer(Type, 7)) {
    case 8:
        e.insertBreak(marks::ColumnBreak);
        break;
    case 6:
        e.insertBreak(marks::LineBreak);
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        e.insertBreak(marks::Section);
        break;
    default:
        e.insertBreak(marks::PageBreak);
        break;
    }
    m_doc->changed();
}

void SelectionObject::InsertAfter(V Text)
{
    word::Selection &s = m_doc->selection();
    const int start = s.start();
    const int end = s.end();
    word::Document &d = m_doc->document();
    const int added = d.insertText(end, A::text(Text), d.insertionFormat(end));
    s.select(start, end + added);
    m_doc->changed();
}

void SelectionObject::InsertBefore(V Text)
{
    word::Selection &s = m_doc->selection();
    const int start = s.start();
    const int end = s.end();
    word::Document &d = m_doc->document();
    const int added = d.insertText(start, A::text(Text), d.insertionFormat(start));
    s.select(start, end + added);
    m_doc->changed();
}

void SelectionObject::Delete(V, V Count)
{
    word::Selection &s = m_doc->selection();
    if (!s.isEmpty()) {
        s.deleteSelection();
    } else {
        const int n = A::integer(Count, 1);
        for (int i = 0; i < std::abs(n); ++i)
            s.deleteCharacter(n > 0);
    }
    m_doc->changed();
}

void SelectionObject::Collapse(V Direction)
{
    // 1 to the start (the default), 0 to the end.
    m_doc->selection().collapse(A::integer(Direction, 1) == 0);
    m_doc->changed();
}

void SelectionObject::GoTo(V What, V, V, V Name)
{
    if (A::integer(What, 1) != -1)
        throw WordError::notAvailable(QStringLiteral("only bookmarks are gone to"));
    m_doc->editor().selectBookmark(A::plainText(Name).trimmed());
    m_doc->changed();
}

} // namespace wordauto

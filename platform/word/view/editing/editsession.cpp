#include "platform/word/view/editing/editsession.h"

#include "platform/word/model/marks.h"
#include "platform/word/view/editing/fieldrules.h"

#include <algorithm>
#include <cctype>

namespace word {

namespace {

bool isWordChar(char16_t c)
{
    const QChar q(c);
    return !marks::isMark(c) && (q.isLetterOrNumber() || c == u'_' || c == u'\'' || q.isMark());
}

// The field (any kind) whose begin or end mark is at pos, as [begin, end].
std::optional<std::pair<int, int>> fieldWithMarkAt(const Document &doc, int pos)
{
    if (pos < 0 || pos >= doc.length())
        return std::nullopt;
    const char16_t c = doc.charAt(pos);
    if (c != marks::FieldBegin && c != marks::FieldEnd)
        return std::nullopt;
    for (const Structure::FieldSpan &f : doc.structure().fields)
        if ((f.begin == pos || f.end == pos) && f.end >= 0)
            return std::make_pair(f.begin, f.end);
    return std::nullopt;
}

} // namespace

EditSession::EditSession(std::unique_ptr<Document> doc)
    : m_doc(doc ? std::move(doc) : std::make_unique<Document>()), m_layout(*m_doc), m_metrics(m_layout),
      m_selection(*m_doc)
{
    m_selection.setLineMetrics(&m_metrics);
    if (isFormProtected())
        if (auto f = FieldRules(*m_doc).first())
            m_selection.select(f->type == FormFieldType::Text ? f->resultStart() : f->begin,
                               f->type == FormFieldType::Text ? f->end : f->afterField());
}

EditSession::~EditSession() = default;

bool EditSession::isFormProtected() const
{
    static const QByteArray word = "\\formprot";
    const QByteArray &prologue = m_doc->prologue();
    for (qsizetype at = prologue.indexOf(word); at >= 0; at = prologue.indexOf(word, at + 1)) {
        const qsizetype after = at + word.size();
        if (after >= prologue.size() || !std::isalpha(static_cast<unsigned char>(prologue[after])))
            return true;
    }
    return false;
}

void EditSession::notifyChanged()
{
    emit changed();
    emit selectionChanged();
}

void EditSession::notifySelectionChanged()
{
    emit selectionChanged();
}

bool EditSession::refuseInProtected() const
{
    return isFormProtected();
}

void EditSession::selectField(int begin, int end)
{
    m_selection.select(begin, end);
    notifySelectionChanged();
}

// A text field left with nothing shows the placeholder of an empty field
// again, with the cursor at its start, so that what is typed next replaces it.
void EditSession::keepPlaceholder(int fieldId)
{
    const Structure &s = m_doc->structure();
    const int i = s.fieldById(fieldId);
    if (i < 0)
        return;
    const Structure::FieldSpan f = s.fields[size_t(i)];
    const Field &field = m_doc->field(fieldId);
    if (!field.isFormField() || field.formField->type != FormFieldType::Text || f.end != f.begin + 1)
        return;
    m_doc->setFieldResult(fieldId, QString());
    m_selection.setPosition(f.begin + 1);
}

bool EditSession::typeText(const QString &text)
{
    if (text.isEmpty())
        return false;
    const FieldRules rules(*m_doc);
    const bool isProtected = isFormProtected();
    auto inside = rules.holding(m_selection.start(), m_selection.end());
    if (inside && inside->type != FormFieldType::Text) {
        if (isProtected)
            return false;
        // A box or a list takes no text: it goes after the field.
        m_selection.setPosition(inside->afterField());
        inside.reset();
    }
    if (!inside && isProtected)
        return false;
    QString t = text;
    if (inside) {
        if (rules.showsPlaceholder(*inside))
            m_selection.select(inside->resultStart(), inside->end);
        const FormField &options = *m_doc->field(inside->id).formField;
        if (options.maxLength > 0) {
            const int kept = rules.resultLength(*inside) - (m_selection.end() - m_selection.start());
            const int room = options.maxLength - kept;
            if (room <= 0)
                return false;
            t = t.left(room);
        }
    }
    const quint64 before = m_doc->revision();
    m_selection.insertText(t);
    if (m_doc->revision() == before)
        return false;
    notifyChanged();
    return true;
}

bool EditSession::insertLineBreak()
{
    return typeText(QStringLiteral("\v"));
}

bool EditSession::insertPageBreak()
{
    if (isFormProtected() || m_selection.isInTable()
        || FieldRules(*m_doc).holding(m_selection.start(), m_selection.end()))
        return false;
    if (!m_selection.insertBreak(marks::PageBreak))
        return false;
    notifyChanged();
    return true;
}

bool EditSession::deleteSelection()
{
    if (m_selection.isEmpty())
        return false;
    const FieldRules rules(*m_doc);
    const auto inside = rules.holding(m_selection.start(), m_selection.end());
    if (isFormProtected() && (!inside || inside->type != FormFieldType::Text))
        return false;
    m_selection.deleteSelection();
    if (inside)
        keepPlaceholder(inside->id);
    notifyChanged();
    return true;
}

bool EditSession::deleteBackward(bool word)
{
    return deleteFrom(false, word);
}
bool EditSession::deleteForward(bool word)
{
    return deleteFrom(true, word);
}

bool EditSession::deleteFrom(bool forward, bool word)
{
    if (!m_selection.isEmpty())
        return deleteSelection();
    const int pos = m_selection.position();
    const bool isProtected = isFormProtected();
    const FieldRules rules(*m_doc);
    if (const auto inside = rules.holding(pos)) {
        const bool atEdge = forward ? pos == inside->end : pos == inside->resultStart();
        if (inside->type != FormFieldType::Text || atEdge || rules.showsPlaceholder(*inside)) {
            if (isProtected)
                return false;
            selectField(inside->begin, inside->afterField());
            return true;
        }
        int other = forward ? pos + 1 : pos - 1;
        if (word) {
            m_selection.moveWords(forward ? 1 : -1, MoveMode::Extend);
            other = forward ? m_selection.end() : m_selection.start();
        }
        other = std::clamp(other, inside->resultStart(), inside->end);
        m_selection.select(pos, other);
        m_selection.deleteSelection();
        keepPlaceholder(inside->id);
        notifyChanged();
        return true;
    }
    if (isProtected)
        return false;
    const int neighbour = forward ? pos : pos - 1;
    if (neighbour < 0 || neighbour >= m_doc->length() - 1)
        return false;
    // Cutting into a field's marks selects the field first.
    if (const auto f = fieldWithMarkAt(*m_doc, neighbour)) {
        selectField(f->first, f->second + 1);
        return true;
    }
    const char16_t c = m_doc->charAt(neighbour);
    if (c == marks::Cell || c == marks::Row)
        return false; // the edges of cells stay where they are
    const quint64 before = m_doc->revision();
    if (word) {
        m_selection.moveWords(forward ? 1 : -1, MoveMode::Extend);
        m_selection.deleteSelection();
    } else {
        m_selection.deleteCharacter(forward);
    }
    if (m_doc->revision() == before) {
        notifySelectionChanged();
        return false;
    }
    notifyChanged();
    return true;
}

bool EditSession::toggleBold()
{
    if (refuseInProtected())
        return false;
    m_selection.setBold(!m_selection.charFormat().bold);
    notifyChanged();
    return true;
}

bool EditSession::toggleItalic()
{
    if (refuseInProtected())
        return false;
    m_selection.setItalic(!m_selection.charFormat().italic);
    notifyChanged();
    return true;
}

bool EditSession::toggleUnderline()
{
    if (refuseInProtected())
        return false;
    m_selection.setUnderline(m_selection.charFormat().underline == Underline::None);
    notifyChanged();
    return true;
}

bool EditSession::setAlignment(Alignment alignment)
{
    if (refuseInProtected())
        return false;
    m_selection.setAlignment(alignment);
    notifyChanged();
    return true;
}

bool EditSession::tab(bool backward)
{
    if (isFormProtected())
        return moveToFormField(backward);
    if (m_selection.isInTable()) {
        const bool moved = m_selection.moveCells(backward ? -1 : 1) > 0;
        notifySelectionChanged();
        return moved;
    }
    if (backward)
        return false;
    return typeText(QStringLiteral("\t"));
}

bool EditSession::moveToFormField(bool backward)
{
    const FieldRules rules(*m_doc);
    const auto f = rules.next(backward ? m_selection.start() : m_selection.end(), backward);
    if (!f)
        return false;
    if (f->type == FormFieldType::Text)
        m_selection.select(f->resultStart(), f->end);
    else
        m_selection.select(f->begin, f->afterField());
    notifySelectionChanged();
    return true;
}

int EditSession::boxFieldAtSelection() const
{
    const auto f = FieldRules(*m_doc).boxAt(m_selection.start(), m_selection.end());
    return f ? f->id : -1;
}

bool EditSession::toggleCheckBox(int fieldId)
{
    const Field &f = m_doc->field(fieldId);
    if (!f.alive || !f.isFormField() || f.formField->type != FormFieldType::CheckBox)
        return false;
    m_doc->setFieldResult(fieldId, f.formField->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    notifyChanged();
    return true;
}

bool EditSession::setDropDownEntry(int fieldId, int entry)
{
    const Field &f = m_doc->field(fieldId);
    if (!f.alive || !f.isFormField() || f.formField->type != FormFieldType::DropDown || entry < 0
        || entry >= int(f.formField->entries.size()))
        return false;
    FormField options = *f.formField;
    options.result = entry;
    m_doc->setFormField(fieldId, options);
    notifyChanged();
    return true;
}

void EditSession::move(Motion motion, MoveMode mode)
{
    const int oldAnchor = m_selection.anchor();
    const int oldPos = m_selection.position();
    const bool isProtected = isFormProtected();
    std::optional<FieldRules::Span> from;
    if (isProtected)
        from = FieldRules(*m_doc).holding(m_selection.start(), m_selection.end());
    bool backward = false;
    switch (motion) {
    case Motion::CharacterLeft:
        m_selection.moveCharacters(-1, mode);
        backward = true;
        break;
    case Motion::CharacterRight:
        m_selection.moveCharacters(1, mode);
        break;
    case Motion::WordLeft:
        m_selection.moveWords(-1, mode);
        backward = true;
        break;
    case Motion::WordRight:
        m_selection.moveWords(1, mode);
        break;
    case Motion::LineUp:
        m_selection.moveLines(-1, mode);
        backward = true;
        break;
    case Motion::LineDown:
        m_selection.moveLines(1, mode);
        break;
    case Motion::LineStart:
        m_selection.moveToLineStart(mode);
        backward = true;
        break;
    case Motion::LineEnd:
        m_selection.moveToLineEnd(mode);
        break;
    case Motion::ParagraphUp:
        m_selection.moveParagraphs(-1, mode);
        backward = true;
        break;
    case Motion::ParagraphDown:
        m_selection.moveParagraphs(1, mode);
        break;
    case Motion::StoryStart:
        m_selection.moveToStoryStart(mode);
        backward = true;
        break;
    case Motion::StoryEnd:
        m_selection.moveToStoryEnd(mode);
        break;
    }
    if (isProtected) {
        // Only form fields take the cursor: it stays in its field's result
        // and goes on to the next field past either end.
        const int p = m_selection.position();
        const FieldRules rules(*m_doc);
        const auto at = rules.holding(p);
        const bool inSameField = from && from->type == FormFieldType::Text && p >= from->resultStart()
                                 && p <= from->end;
        if (mode == MoveMode::Extend) {
            if (from && from->type == FormFieldType::Text)
                m_selection.select(oldAnchor, std::clamp(p, from->resultStart(), from->end));
            else
                m_selection.select(oldAnchor, oldPos);
        } else if (!inSameField && !(at && at->type == FormFieldType::Text)) {
            // Leaving a field: first to its edge, from there to the next field.
            const int edge = from && from->type == FormFieldType::Text ? (backward ? from->resultStart() : from->end)
                                                                       : -1;
            if (edge >= 0 && oldPos != edge) {
                m_selection.setPosition(edge);
            } else {
                m_selection.select(oldAnchor, oldPos);
                moveToFormField(backward);
            }
        }
    }
    notifySelectionChanged();
}

void EditSession::setPosition(int pos, MoveMode mode)
{
    pos = std::clamp(pos, 0, m_doc->length() - 1);
    if (!isFormProtected()) {
        m_selection.setPosition(pos, mode);
        notifySelectionChanged();
        return;
    }
    const FieldRules rules(*m_doc);
    if (mode == MoveMode::Extend) {
        const auto f = rules.holding(m_selection.anchor());
        if (f && f->type == FormFieldType::Text)
            m_selection.select(m_selection.anchor(), std::clamp(pos, f->resultStart(), f->end));
    } else if (const auto f = rules.holding(pos); f && f->type == FormFieldType::Text) {
        if (rules.showsPlaceholder(*f))
            m_selection.select(f->resultStart(), f->end);
        else
            m_selection.setPosition(pos);
    } else if (const auto n = rules.next(pos, false)) {
        if (n->type == FormFieldType::Text)
            m_selection.select(n->resultStart(), n->end);
        else
            m_selection.select(n->begin, n->afterField());
    }
    notifySelectionChanged();
}

void EditSession::selectWord(int pos)
{
    const int last = m_doc->length() - 1;
    pos = std::clamp(pos, 0, last);
    int start = pos;
    int end = pos;
    while (start > 0 && isWordChar(m_doc->charAt(start - 1)))
        --start;
    while (end < last && isWordChar(m_doc->charAt(end)))
        ++end;
    if (start == end && end < last && !marks::isMark(m_doc->charAt(end)))
        ++end;
    while (end < last && m_doc->charAt(end) == u' ')
        ++end;
    if (isFormProtected()) {
        const auto f = FieldRules(*m_doc).holding(pos);
        if (!f || f->type != FormFieldType::Text)
            return;
        start = std::clamp(start, f->resultStart(), f->end);
        end = std::clamp(end, f->resultStart(), f->end);
    }
    m_selection.select(start, end);
    notifySelectionChanged();
}

void EditSession::selectAll()
{
    if (isFormProtected())
        return;
    m_selection.select(0, m_doc->length() - 1);
    notifySelectionChanged();
}

QString EditSession::selectedText() const
{
    QString out;
    for (int i = m_selection.start(); i < m_selection.end(); ++i) {
        const char16_t c = m_doc->charAt(i);
        if (c == marks::Row) {
            if (out.endsWith(QLatin1Char('\t')))
                out.chop(1);
            out += QLatin1Char('\n');
        } else if (c == marks::Cell) {
            out += QLatin1Char('\t');
        } else {
            QString t = m_doc->plainText(i, i + 1);
            for (QChar &ch : t)
                if (ch == u'\r' || ch == u'\v' || ch == u'\f')
                    ch = u'\n';
            out += t;
        }
    }
    return out;
}

} // namespace word

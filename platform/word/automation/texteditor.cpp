#include "platform/word/automation/texteditor.h"

#include "platform/word/model/marks.h"
#include "platform/word/model/structure.h"

#include <QColor>

#include <algorithm>

namespace wordauto {

using word::Structure;
namespace marks = word::marks;

TextEditor::TextEditor(word::Document &doc, word::Selection &selection) : m_doc(doc), m_sel(selection) {}

// ---- Text ------------------------------------------------------------------

void TextEditor::insert(const QString &text)
{
    if (text.isEmpty())
        return;
    const word::CharFormat typing = m_sel.charFormat();
    m_sel.insertText(text);
    keepTyping(typing);
}

bool TextEditor::insertBreak(char16_t mark)
{
    const word::CharFormat typing = m_sel.charFormat();
    const bool done = m_sel.insertBreak(mark);
    keepTyping(typing);
    return done;
}

void TextEditor::keepTyping(const word::CharFormat &typing)
{
    // Typing goes on in the format of what was typed, also into the next
    // paragraph after a paragraph mark, until the cursor moves.
    if (m_sel.isEmpty())
        m_sel.applyCharFormat([&typing](word::CharFormat &f) { f = typing; });
}

void TextEditor::clear()
{
    m_sel.deleteSelection();
}

QString TextEditor::selectedText() const
{
    return m_sel.text();
}

// ---- Formats ---------------------------------------------------------------

namespace {

bool styleOf(const word::CharFormat &f, TextEditor::Style style)
{
    switch (style) {
    case TextEditor::Style::Bold:
        return f.bold;
    case TextEditor::Style::Italic:
        return f.italic;
    case TextEditor::Style::Underline:
        return f.underline != word::Underline::None;
    }
    return false;
}

} // namespace

bool TextEditor::has(Style style) const
{
    if (m_sel.isEmpty())
        return styleOf(m_sel.charFormat(), style);
    bool any = false;
    for (int i = m_sel.start(); i < m_sel.end(); ++i) {
        if (marks::isMark(m_doc.charAt(i)))
            continue;
        any = true;
        if (!styleOf(m_doc.charFormatAt(i), style))
            return false;
    }
    return any || styleOf(m_sel.charFormat(), style);
}

void TextEditor::set(Style style, bool on)
{
    switch (style) {
    case Style::Bold:
        m_sel.setBold(on);
        break;
    case Style::Italic:
        m_sel.setItalic(on);
        break;
    case Style::Underline:
        m_sel.setUnderline(on);
        break;
    }
}

double TextEditor::fontSize() const
{
    return m_sel.charFormat().pointSize();
}

void TextEditor::setFontSize(double points)
{
    m_sel.setFontSize(std::clamp(points, 1.0, 1638.0));
}

QString TextEditor::fontName() const
{
    return m_doc.fontName(m_sel.charFormat());
}

void TextEditor::setFontName(const QString &name)
{
    if (!name.trimmed().isEmpty())
        m_sel.setFontName(name.trimmed());
}

QColor TextEditor::highlightColor(int colorIndex)
{
    static const QColor palette[] = {
        QColor(),
        QColor(0, 0, 0),
        QColor(0, 0, 255),
        QColor(0, 255, 255),
        QColor(0, 255, 0),
        QColor(255, 0, 255),
        QColor(255, 0, 0),
        QColor(255, 255, 0),
        QColor(255, 255, 255),
        QColor(0, 0, 128),
        QColor(0, 128, 128),
        QColor(0, 128, 0),
        QColor(128, 0, 128),
        QColor(128, 0, 0),
        QColor(128, 128, 0),
        QColor(128, 128, 128),
        QColor(192, 192, 192),
    };
    if (colorIndex <= 0 || colorIndex >= int(std::size(palette)))
        return QColor();
    return palette[colorIndex];
}

void TextEditor::setHighlight(int colorIndex)
{
    m_sel.setHighlight(highlightColor(colorIndex));
}

word::Alignment TextEditor::alignment() const
{
    return m_sel.alignment();
}

void TextEditor::setAlignment(word::Alignment alignment)
{
    m_sel.setAlignment(alignment);
}

// ---- Moves -----------------------------------------------------------------

void TextEditor::moveTo(int pos, bool extend)
{
    if (extend)
        m_sel.select(m_sel.anchor(), pos);
    else
        m_sel.setPosition(pos);
}

int TextEditor::place(int paragraph, int goal) const
{
    const Structure &s = m_doc.structure();
    const Structure::Paragraph &p = s.paragraphs[size_t(paragraph)];
    return std::min(p.start + std::max(goal, 0), p.end);
}

int TextEditor::arrive(int q, int depth, bool down, int goal) const
{
    // Reaching a paragraph deeper than the one left means entering a table
    // (from above: its first row; from below: its last row), first column.
    const Structure &s = m_doc.structure();
    const Structure::Paragraph &to = s.paragraphs[size_t(q)];
    if (to.depth > depth || to.mark == marks::Row) {
        const int entered = s.cellAtDepth(down ? to.start : to.end, depth + 1);
        if (entered >= 0) {
            const Structure::Row &row = s.rows[size_t(s.cells[size_t(entered)].row)];
            const Structure::Cell &first = s.cells[size_t(row.cells.front())];
            return place(s.paragraphAt(down ? first.start : first.end), goal);
        }
    }
    return place(q, goal);
}

int TextEditor::lineTarget(int pos, int goal, bool down) const
{
    const Structure &s = m_doc.structure();
    const int p = s.paragraphAt(pos);
    if (p < 0)
        return -1;
    const int cell = s.cellAt(pos);
    if (cell >= 0) {
        // In a table a line is a row: the same column of the next row, or
        // out of the table past its last (first) row.
        const Structure::Cell &c = s.cells[size_t(cell)];
        const Structure::Row &row = s.rows[size_t(c.row)];
        const Structure::Table &table = s.tables[size_t(row.table)];
        const int next = row.index + (down ? 1 : -1);
        if (next >= 0 && next < int(table.rows.size())) {
            const Structure::Row &to = s.rows[size_t(table.rows[size_t(next)])];
            const int target = to.cells[size_t(std::min(c.column, int(to.cells.size()) - 1))];
            const int at = down ? s.cells[size_t(target)].start : s.cells[size_t(target)].end;
            return place(s.paragraphAt(at), goal);
        }
        const int outside = down ? table.end + 1 : table.start - 1;
        if (outside < 0 || outside >= m_doc.length())
            return -1;
        return arrive(s.paragraphAt(outside), table.depth - 1, down, goal);
    }
    const int q = p + (down ? 1 : -1);
    if (q < 0 || q >= int(s.paragraphs.size()))
        return -1;
    return arrive(q, s.paragraphs[size_t(p)].depth, down, goal);
}

int TextEditor::lines(int count, bool extend)
{
    int pos = m_sel.position();
    if (!extend && !m_sel.isEmpty())
        pos = count > 0 ? m_sel.end() : m_sel.start();
    const Structure &s = m_doc.structure();
    const int goal = pos - s.paragraphs[size_t(s.paragraphAt(pos))].start;
    int moved = 0;
    for (int k = 0; k < std::abs(count); ++k) {
        const int next = lineTarget(pos, goal, count > 0);
        if (next < 0)
            break;
        pos = next;
        ++moved;
    }
    moveTo(pos, extend);
    return moved;
}

int TextEditor::words(int count, bool extend)
{
    return m_sel.moveWords(count, extend ? word::MoveMode::Extend : word::MoveMode::Move);
}

int TextEditor::characters(int count, bool extend)
{
    return m_sel.moveCharacters(count, extend ? word::MoveMode::Extend : word::MoveMode::Move);
}

int TextEditor::cells(int count, bool extend)
{
    return m_sel.moveCells(count, extend ? word::MoveMode::Extend : word::MoveMode::Move);
}

int TextEditor::paragraphs(int count, bool extend)
{
    return m_sel.moveParagraphs(count, extend ? word::MoveMode::Extend : word::MoveMode::Move);
}

void TextEditor::lineStart(bool extend)
{
    const Structure &s = m_doc.structure();
    const int pos = m_sel.position();
    int at = pos;
    const int start = s.paragraphs[size_t(s.paragraphAt(pos))].start;
    while (at > start && m_doc.charAt(at - 1) != marks::LineBreak)
        --at;
    moveTo(at, extend);
}

void TextEditor::lineEnd(bool extend)
{
    const Structure &s = m_doc.structure();
    const int pos = m_sel.position();
    int at = pos;
    const int end = s.paragraphs[size_t(s.paragraphAt(pos))].end;
    while (at < end && m_doc.charAt(at) != marks::LineBreak)
        ++at;
    moveTo(at, extend);
}

void TextEditor::storyStart(bool extend)
{
    m_sel.moveToStoryStart(extend ? word::MoveMode::Extend : word::MoveMode::Move);
}

void TextEditor::storyEnd(bool extend)
{
    m_sel.moveToStoryEnd(extend ? word::MoveMode::Extend : word::MoveMode::Move);
}

bool TextEditor::rowStart(bool extend)
{
    return m_sel.moveToRowStart(extend ? word::MoveMode::Extend : word::MoveMode::Move);
}

bool TextEditor::rowEnd(bool extend)
{
    return m_sel.moveToRowEnd(extend ? word::MoveMode::Extend : word::MoveMode::Move);
}

// ---- Tables ----------------------------------------------------------------

int TextEditor::textWidth() const
{
    const word::SectionFormat &section = m_doc.sectionFormatFor(m_sel.position());
    const word::PageSetup &page = m_doc.pageSetup();
    const int width = section.pageWidth > 0 ? section.pageWidth : page.effectivePaperWidth();
    const int left = section.marginLeft > 0 ? section.marginLeft : page.effectiveMarginLeft();
    const int right = section.marginRight > 0 ? section.marginRight : page.effectiveMarginRight();
    return std::max(width - left - right, 1440);
}

int TextEditor::currentTable() const
{
    const Structure &s = m_doc.structure();
    const int cell = s.cellAt(m_sel.position());
    return cell < 0 ? -1 : s.tableOfCell(cell);
}

int TextEditor::insertTable(int rows, int columns, std::optional<int> columnWidth)
{
    const word::CharFormat typing = m_sel.charFormat();
    const int total = columnWidth ? std::max(*columnWidth, 20) * columns : textWidth();
    if (!m_sel.insertTable(rows, columns, total))
        return -1;
    keepTyping(typing);
    return currentTable();
}

bool TextEditor::setSelectedColumnWidth(int twips)
{
    const auto block = m_sel.cellBlock();
    if (!block)
        return false;
    bool any = false;
    for (int c = block->firstColumn; c <= block->lastColumn; ++c)
        any |= m_doc.setColumnWidth(block->table, c, std::max(twips, 20));
    return any;
}

bool TextEditor::setOutsideBorders(const word::Border &border)
{
    return m_sel.setOutsideBorders(border);
}

// ---- Fields and bookmarks ------------------------------------------------------

bool TextEditor::selectBookmark(const QString &name)
{
    return m_sel.selectBookmark(name);
}

int TextEditor::selectedFormField() const
{
    const std::vector<Structure::FieldSpan> fields = m_doc.formFields();
    const int a = m_sel.start();
    const int b = m_sel.end();
    for (const Structure::FieldSpan &f : fields)
        if (f.begin >= a && f.end < b)
            return f.id;
    for (const Structure::FieldSpan &f : fields)
        if (f.begin <= a && a <= f.end)
            return f.id;
    return -1;
}

int TextEditor::insertFormField(const word::FormField &options, const QString &result)
{
    return m_sel.insertFormField(options, result);
}

bool TextEditor::find(const QString &what, const word::FindOptions &options)
{
    return !what.isEmpty() && m_sel.find(what, options);
}

} // namespace wordauto

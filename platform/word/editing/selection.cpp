#include "platform/word/editing/selection.h"

#include "platform/word/editing/linemetrics.h"

#include <algorithm>

namespace word {

namespace {

enum class CharClass { Word, Space, Punct, Mark };

CharClass classOf(char16_t c)
{
    if (marks::isMark(c))
        return CharClass::Mark;
    const QChar q(c);
    if (c == u'\t' || q.isSpace())
        return CharClass::Space;
    if (q.isLetterOrNumber() || c == u'_' || c == u'\'' || q.isMark())
        return CharClass::Word;
    return CharClass::Punct;
}

} // namespace

Selection::Selection(Document &doc) : m_doc(&doc), m_range(&doc, 0, 0), m_metrics(&LineMetrics::plain()) {}

int Selection::anchor() const
{
    return m_activeAtEnd ? m_range.start() : m_range.end();
}
int Selection::position() const
{
    return m_activeAtEnd ? m_range.end() : m_range.start();
}

void Selection::setLineMetrics(const LineMetrics *metrics)
{
    m_metrics = metrics ? metrics : &LineMetrics::plain();
}

int Selection::normalize(int pos, int direction) const
{
    const int len = m_doc->length();
    pos = std::clamp(pos, 0, len - 1);
    if (m_doc->charAt(pos) == marks::Row)
        pos = direction >= 0 ? std::min(pos + 1, len - 1) : pos - 1;
    return std::clamp(pos, 0, len - 1);
}

void Selection::setActive(int pos, MoveMode mode)
{
    const int a = mode == MoveMode::Extend ? anchor() : pos;
    m_range.set(std::min(a, pos), std::max(a, pos));
    m_activeAtEnd = pos >= a;
    m_pending.reset();
}

void Selection::setPosition(int pos, MoveMode mode)
{
    clearGoal();
    setActive(normalize(pos, 1), mode);
}

void Selection::select(int anchorPos, int active)
{
    clearGoal();
    anchorPos = std::clamp(anchorPos, 0, m_doc->length());
    active = std::clamp(active, 0, m_doc->length());
    m_range.set(std::min(anchorPos, active), std::max(anchorPos, active));
    m_activeAtEnd = active >= anchorPos;
    m_pending.reset();
}

void Selection::collapse(bool toEnd)
{
    setPosition(toEnd ? end() : start());
}

// ---- Characters and words ------------------------------------------------

int Selection::moveCharacters(int count, MoveMode mode)
{
    clearGoal();
    int pos = position();
    int moved = 0;
    // A plain move with a selection first collapses it to the side moved to.
    if (mode == MoveMode::Move && !isEmpty() && count != 0) {
        pos = count > 0 ? end() : start();
        count += count > 0 ? -1 : 1;
        ++moved;
    }
    const int last = m_doc->length() - 1;
    for (int k = 0; k < std::abs(count); ++k) {
        if (count > 0) {
            if (pos >= last)
                break;
            pos = normalize(pos + 1, 1);
        } else {
            if (pos <= 0)
                break;
            pos = normalize(pos - 1, -1);
        }
        ++moved;
    }
    setActive(pos, mode);
    return moved;
}

int Selection::wordRight(int pos) const
{
    const Document &d = *m_doc;
    const int last = d.length() - 1;
    if (pos >= last)
        return pos;
    const char16_t c = d.charAt(pos);
    if (classOf(c) == CharClass::Mark)
        return normalize(pos + 1, 1);
    if (classOf(c) == CharClass::Space) {
        while (pos < last && classOf(d.charAt(pos)) == CharClass::Space)
            ++pos;
        return pos;
    }
    const CharClass cls = classOf(c);
    while (pos < last && classOf(d.charAt(pos)) == cls)
        ++pos;
    while (pos < last && classOf(d.charAt(pos)) == CharClass::Space)
        ++pos;
    return pos;
}

int Selection::wordLeft(int pos) const
{
    const Document &d = *m_doc;
    if (pos <= 0)
        return 0;
    const char16_t before = d.charAt(pos - 1);
    if (classOf(before) == CharClass::Mark)
        return normalize(pos - 1, -1);
    while (pos > 0 && classOf(d.charAt(pos - 1)) == CharClass::Space)
        --pos;
    if (pos == 0 || classOf(d.charAt(pos - 1)) == CharClass::Mark)
        return pos;
    const CharClass cls = classOf(d.charAt(pos - 1));
    while (pos > 0 && classOf(d.charAt(pos - 1)) == cls)
        --pos;
    return pos;
}

int Selection::moveWords(int count, MoveMode mode)
{
    clearGoal();
    int pos = position();
    int moved = 0;
    for (int k = 0; k < std::abs(count); ++k) {
        const int next = count > 0 ? wordRight(pos) : wordLeft(pos);
        if (next == pos)
            break;
        pos = next;
        ++moved;
    }
    setActive(pos, mode);
    return moved;
}

// ---- Lines and paragraphs ---------------------------------------------------

std::pair<int, int> Selection::lineAround(int pos) const
{
    const Structure &s = m_doc->structure();
    const int p = s.paragraphAt(pos);
    const Structure::Paragraph &para = s.paragraphs[size_t(p)];
    const std::vector<int> starts = m_metrics->lineStarts(*m_doc, para.start, para.end);
    int lineStart = para.start;
    int lineEnd = para.end;
    for (size_t i = 0; i < starts.size(); ++i) {
        if (starts[i] <= pos) {
            lineStart = starts[i];
            lineEnd = i + 1 < starts.size() ? starts[i + 1] - 1 : para.end;
        }
    }
    return {lineStart, lineEnd};
}

double Selection::goalX(int pos)
{
    if (!m_hasGoal) {
        m_goal = m_metrics->x(*m_doc, lineAround(pos).first, pos);
        m_hasGoal = true;
    }
    return m_goal;
}

int Selection::paragraphBelow(int p) const
{
    const Structure &s = m_doc->structure();
    const Structure::Paragraph &para = s.paragraphs[size_t(p)];
    if (para.mark == marks::Cell && para.cell >= 0) {
        const Structure::Cell &cell = s.cells[size_t(para.cell)];
        const Structure::Row &row = s.rows[size_t(cell.row)];
        const Structure::Table &table = s.tables[size_t(row.table)];
        if (row.index + 1 < int(table.rows.size())) {
            const Structure::Row &next = s.rows[size_t(table.rows[size_t(row.index) + 1])];
            const int c = next.cells[size_t(std::min(cell.column, int(next.cells.size()) - 1))];
            return s.paragraphAt(s.cells[size_t(c)].start);
        }
        if (table.end + 1 < m_doc->length())
            return s.paragraphAt(table.end + 1);
        return -1;
    }
    int q = p + 1;
    while (q < int(s.paragraphs.size()) && s.paragraphs[size_t(q)].mark == marks::Row)
        ++q;
    return q < int(s.paragraphs.size()) ? q : -1;
}

int Selection::paragraphAbove(int p) const
{
    const Structure &s = m_doc->structure();
    const Structure::Paragraph &para = s.paragraphs[size_t(p)];
    if (para.cell >= 0 && para.start == s.cells[size_t(para.cell)].start) {
        const Structure::Cell &cell = s.cells[size_t(para.cell)];
        const Structure::Row &row = s.rows[size_t(cell.row)];
        const Structure::Table &table = s.tables[size_t(row.table)];
        if (row.index > 0) {
            const Structure::Row &prev = s.rows[size_t(table.rows[size_t(row.index) - 1])];
            const int c = prev.cells[size_t(std::min(cell.column, int(prev.cells.size()) - 1))];
            return s.paragraphAt(s.cells[size_t(c)].end);
        }
        if (table.start > 0)
            return s.paragraphAt(table.start - 1);
        return -1;
    }
    int q = p - 1;
    if (q < 0)
        return -1;
    if (s.paragraphs[size_t(q)].mark == marks::Row) {
        // A table ends just above: go to its last row's first cell.
        for (const Structure::Row &r : s.rows)
            if (r.end == s.paragraphs[size_t(q)].end && !r.cells.empty())
                return s.paragraphAt(s.cells[size_t(r.cells.front())].end);
        return -1;
    }
    return q;
}

int Selection::lineDown(int pos, double x) const
{
    const Structure &s = m_doc->structure();
    const int p = s.paragraphAt(pos);
    const Structure::Paragraph &para = s.paragraphs[size_t(p)];
    const std::vector<int> starts = m_metrics->lineStarts(*m_doc, para.start, para.end);
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        if (starts[i] <= pos && pos < starts[i + 1]) {
            const int lineEnd = i + 2 < starts.size() ? starts[i + 2] - 1 : para.end;
            return m_metrics->positionAt(*m_doc, starts[i + 1], lineEnd, x);
        }
    }
    const int np = paragraphBelow(p);
    if (np < 0)
        return -1;
    const Structure::Paragraph &next = s.paragraphs[size_t(np)];
    const std::vector<int> nextStarts = m_metrics->lineStarts(*m_doc, next.start, next.end);
    const int lineEnd = nextStarts.size() > 1 ? nextStarts[1] - 1 : next.end;
    return m_metrics->positionAt(*m_doc, next.start, lineEnd, x);
}

int Selection::lineUp(int pos, double x) const
{
    const Structure &s = m_doc->structure();
    const int p = s.paragraphAt(pos);
    const Structure::Paragraph &para = s.paragraphs[size_t(p)];
    const std::vector<int> starts = m_metrics->lineStarts(*m_doc, para.start, para.end);
    for (size_t i = 1; i < starts.size(); ++i) {
        const bool onThisLine = pos >= starts[i] && (i + 1 == starts.size() || pos < starts[i + 1]);
        if (onThisLine)
            return m_metrics->positionAt(*m_doc, starts[i - 1], starts[i] - 1, x);
    }
    const int pp = paragraphAbove(p);
    if (pp < 0)
        return -1;
    const Structure::Paragraph &prev = s.paragraphs[size_t(pp)];
    const std::vector<int> prevStarts = m_metrics->lineStarts(*m_doc, prev.start, prev.end);
    return m_metrics->positionAt(*m_doc, prevStarts.back(), prev.end, x);
}

int Selection::moveLines(int count, MoveMode mode)
{
    int pos = position();
    if (mode == MoveMode::Move && !isEmpty())
        pos = count > 0 ? end() : start();
    const double x = goalX(pos);
    int moved = 0;
    for (int k = 0; k < std::abs(count); ++k) {
        const int next = count > 0 ? lineDown(pos, x) : lineUp(pos, x);
        if (next < 0)
            break;
        pos = normalize(next, count);
        ++moved;
    }
    const bool goal = m_hasGoal;
    const double g = m_goal;
    setActive(pos, mode);
    m_hasGoal = goal;
    m_goal = g;
    return moved;
}

int Selection::moveParagraphs(int count, MoveMode mode)
{
    clearGoal();
    const Structure &s = m_doc->structure();
    int p = s.paragraphAt(position());
    int moved = 0;
    int pos = position();
    for (int k = 0; k < std::abs(count); ++k) {
        if (count > 0) {
            if (p + 1 >= int(s.paragraphs.size()))
                break;
            ++p;
            while (p + 1 < int(s.paragraphs.size()) && s.paragraphs[size_t(p)].mark == marks::Row)
                ++p;
            pos = s.paragraphs[size_t(p)].start;
        } else {
            const int paraStart = s.paragraphs[size_t(p)].start;
            if (pos > paraStart) {
                pos = paraStart;
            } else {
                if (p == 0)
                    break;
                --p;
                while (p > 0 && s.paragraphs[size_t(p)].mark == marks::Row)
                    --p;
                pos = s.paragraphs[size_t(p)].start;
            }
        }
        ++moved;
    }
    setActive(normalize(pos, count), mode);
    return moved;
}

void Selection::moveToLineStart(MoveMode mode)
{
    clearGoal();
    setActive(lineAround(position()).first, mode);
}

void Selection::moveToLineEnd(MoveMode mode)
{
    clearGoal();
    setActive(lineAround(position()).second, mode);
}

void Selection::moveToStoryStart(MoveMode mode)
{
    clearGoal();
    setActive(0, mode);
}

void Selection::moveToStoryEnd(MoveMode mode)
{
    clearGoal();
    setActive(m_doc->length() - 1, mode);
}

// ---- Tables ---------------------------------------------------------------------

bool Selection::isInTable() const
{
    return m_doc->structure().cellAt(position()) >= 0;
}

int Selection::moveCells(int count, MoveMode mode)
{
    clearGoal();
    const Structure &s = m_doc->structure();
    int c = s.cellAt(position());
    if (c < 0)
        return 0;
    int moved = 0;
    for (int k = 0; k < std::abs(count); ++k) {
        const Structure::Cell &cell = s.cells[size_t(c)];
        const Structure::Row &row = s.rows[size_t(cell.row)];
        const Structure::Table &table = s.tables[size_t(row.table)];
        int next = -1;
        if (count > 0) {
            if (cell.column + 1 < int(row.cells.size()))
                next = row.cells[size_t(cell.column) + 1];
            else if (row.index + 1 < int(table.rows.size()))
                next = s.rows[size_t(table.rows[size_t(row.index) + 1])].cells.front();
        } else {
            if (cell.column > 0)
                next = row.cells[size_t(cell.column) - 1];
            else if (row.index > 0)
                next = s.rows[size_t(table.rows[size_t(row.index) - 1])].cells.back();
        }
        if (next < 0)
            break;
        c = next;
        ++moved;
    }
    setActive(s.cells[size_t(c)].start, mode);
    return moved;
}

bool Selection::moveToRowStart(MoveMode mode)
{
    clearGoal();
    const Structure &s = m_doc->structure();
    const int c = s.cellAt(position());
    if (c < 0)
        return false;
    const Structure::Row &row = s.rows[size_t(s.cells[size_t(c)].row)];
    setActive(s.cells[size_t(row.cells.front())].start, mode);
    return true;
}

bool Selection::moveToRowEnd(MoveMode mode)
{
    clearGoal();
    const Structure &s = m_doc->structure();
    const int c = s.cellAt(position());
    if (c < 0)
        return false;
    const Structure::Row &row = s.rows[size_t(s.cells[size_t(c)].row)];
    setActive(s.cells[size_t(row.cells.back())].end, mode);
    return true;
}

bool Selection::moveToCell(int table, int row, int column)
{
    const Structure &s = m_doc->structure();
    const int c = s.cell(table, row, column);
    if (c < 0)
        return false;
    setPosition(s.cells[size_t(c)].start);
    return true;
}

std::optional<Selection::CellBlock> Selection::cellBlock() const
{
    const Structure &s = m_doc->structure();
    int a = s.cellAt(anchor());
    int b = s.cellAt(position());
    if (a < 0 || b < 0)
        return std::nullopt;
    auto depthOf = [&s](int cell) { return s.tables[size_t(s.tableOfCell(cell))].depth; };
    while (a >= 0 && b >= 0 && depthOf(a) > depthOf(b))
        a = s.tables[size_t(s.tableOfCell(a))].parentCell;
    while (b >= 0 && a >= 0 && depthOf(b) > depthOf(a))
        b = s.tables[size_t(s.tableOfCell(b))].parentCell;
    while (a >= 0 && b >= 0 && s.tableOfCell(a) != s.tableOfCell(b)) {
        a = s.tables[size_t(s.tableOfCell(a))].parentCell;
        b = s.tables[size_t(s.tableOfCell(b))].parentCell;
    }
    if (a < 0 || b < 0)
        return std::nullopt;
    CellBlock block;
    block.table = s.tableOfCell(a);
    const int ra = s.rows[size_t(s.cells[size_t(a)].row)].index;
    const int rb = s.rows[size_t(s.cells[size_t(b)].row)].index;
    block.firstRow = std::min(ra, rb);
    block.lastRow = std::max(ra, rb);
    block.firstColumn = std::min(s.cells[size_t(a)].column, s.cells[size_t(b)].column);
    block.lastColumn = std::max(s.cells[size_t(a)].column, s.cells[size_t(b)].column);
    return block;
}

bool Selection::setOutsideBorders(const Border &border)
{
    const auto block = cellBlock();
    if (!block)
        return false;
    // A block covering whole rows takes the width of the widest row.
    int lastColumn = block->lastColumn;
    const Structure &s = m_doc->structure();
    const Structure::Table &t = s.tables[size_t(block->table)];
    if (block->firstColumn == 0) {
        bool wholeRows = true;
        for (int r = block->firstRow; r <= block->lastRow; ++r)
            if (block->lastColumn < int(s.rows[size_t(t.rows[size_t(r)])].cells.size()) - 1)
                wholeRows = false;
        if (wholeRows)
            lastColumn = 1 << 20;
    }
    return m_doc->setOutsideBorders(block->table, block->firstRow, block->lastRow, block->firstColumn, lastColumn,
                                    border);
}

bool Selection::insertTable(int rows, int columns, int totalWidth)
{
    if (!isEmpty())
        deleteSelection();
    const int at = m_doc->insertTable(normalize(position(), 1), rows, columns, totalWidth);
    if (at < 0)
        return false;
    setPosition(at);
    return true;
}

// ---- Editing ---------------------------------------------------------------------

QString Selection::text() const
{
    return m_doc->plainText(start(), end());
}

CharFormat Selection::charFormat() const
{
    if (m_pending)
        return *m_pending;
    if (isEmpty())
        return m_doc->insertionFormat(position());
    return m_doc->charFormatAt(start());
}

void Selection::insertText(const QString &text)
{
    clearGoal();
    const std::optional<CharFormat> pending = m_pending;
    if (!isEmpty())
        m_doc->remove(start(), end());
    const int pos = normalize(start(), 1);
    const CharFormat format = pending ? *pending : m_doc->insertionFormat(pos);
    const int added = m_doc->insertText(pos, text, format);
    m_range.set(pos + added, pos + added);
    m_activeAtEnd = true;
    m_pending = added == 0 ? pending : std::nullopt;
}

bool Selection::insertBreak(char16_t mark, const SectionFormat &section)
{
    clearGoal();
    if (!isEmpty())
        m_doc->remove(start(), end());
    const int pos = normalize(start(), 1);
    const CharFormat format = m_pending ? *m_pending : m_doc->insertionFormat(pos);
    if (!m_doc->insertBreak(pos, mark, format, section))
        return false;
    m_range.set(pos + 1, pos + 1);
    m_activeAtEnd = true;
    return true;
}

void Selection::deleteSelection()
{
    clearGoal();
    if (isEmpty())
        return;
    const int s = start();
    m_doc->remove(start(), end());
    m_range.set(s, s);
    m_range.set(normalize(m_range.start(), 1), normalize(m_range.start(), 1));
    m_activeAtEnd = true;
    m_pending.reset();
}

void Selection::deleteCharacter(bool forward)
{
    if (!isEmpty()) {
        deleteSelection();
        return;
    }
    const int pos = position();
    if (forward)
        m_doc->remove(pos, pos + 1);
    else if (pos > 0)
        m_doc->remove(pos - 1, pos);
    const int at = normalize(forward ? pos : std::max(pos - 1, 0), 1);
    m_range.set(at, at);
    m_activeAtEnd = true;
    m_pending.reset();
}

void Selection::applyCharFormat(const std::function<void(CharFormat &)> &change)
{
    if (isEmpty()) {
        CharFormat f = charFormat();
        change(f);
        m_pending = f;
        return;
    }
    m_doc->applyCharFormat(start(), end(), change);
}

void Selection::setBold(bool on)
{
    applyCharFormat([on](CharFormat &f) { f.bold = on; });
}
void Selection::setItalic(bool on)
{
    applyCharFormat([on](CharFormat &f) { f.italic = on; });
}

void Selection::setUnderline(bool on)
{
    applyCharFormat([on](CharFormat &f) {
        f.underline = on ? Underline::Single : Underline::None;
        f.underlineWord.clear();
    });
}

void Selection::setFontSize(double points)
{
    const int half = std::clamp(int(points * 2 + 0.5), 2, 3276);
    applyCharFormat([half](CharFormat &f) { f.sizeHalfPoints = half; });
}

void Selection::setFontName(const QString &name)
{
    const int number = m_doc->ensureFont(name);
    applyCharFormat([number](CharFormat &f) { f.font = number; });
}

void Selection::setColor(const QColor &color)
{
    const int index = color.isValid() ? m_doc->ensureColor(color) : 0;
    applyCharFormat([index](CharFormat &f) { f.color = index; });
}

void Selection::setHighlight(const QColor &color)
{
    const int index = color.isValid() ? m_doc->ensureColor(color) : 0;
    applyCharFormat([index](CharFormat &f) { f.highlight = index; });
}

void Selection::setAlignment(Alignment a)
{
    const bool pending = m_pending.has_value();
    const std::optional<CharFormat> keep = m_pending;
    m_doc->applyParaFormat(start(), end(), [a](ParaFormat &f) { f.alignment = a; });
    if (pending)
        m_pending = keep;
}

Alignment Selection::alignment() const
{
    const Structure &s = m_doc->structure();
    const int p = s.paragraphAt(start());
    return m_doc->paraFormatAt(s.paragraphs[size_t(p)].end).alignment;
}

// ---- Fields and bookmarks ------------------------------------------------------

int Selection::insertFormField(const FormField &options, const QString &result)
{
    clearGoal();
    if (!isEmpty())
        m_doc->remove(start(), end());
    const int pos = normalize(start(), 1);
    const CharFormat format = m_pending ? *m_pending : m_doc->insertionFormat(pos);
    const int before = m_doc->length();
    const int id = m_doc->insertFormField(pos, options, result, format);
    if (id < 0)
        return -1;
    // The field is all that came in at pos: the cursor goes after its end
    // mark (found without the document's structure, built anew per edit).
    const int after = pos + m_doc->length() - before;
    m_range.set(after, after);
    m_activeAtEnd = true;
    m_pending.reset();
    return id;
}

bool Selection::selectBookmark(const QString &name)
{
    const auto b = m_doc->bookmark(name);
    if (!b)
        return false;
    select(b->start, b->end);
    return true;
}

bool Selection::addBookmark(const QString &name)
{
    return m_doc->addBookmark(name, start(), end());
}

bool Selection::find(const QString &what, const FindOptions &options)
{
    const auto hit = m_doc->find(what, options.forward ? end() : start(), options);
    if (!hit)
        return false;
    select(hit->first, hit->second);
    return true;
}

} // namespace word

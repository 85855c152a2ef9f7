#include "platform/word/model/structure.h"

#include "platform/word/model/document.h"

#include <algorithm>

namespace word {

namespace {

struct OpenTable
{
    int table = 0;
    int row = -1;  // open row, -1 right after a row mark
    int cell = -1; // open cell, -1 between cells
};

} // namespace

Structure Structure::build(const Document &doc)
{
    Structure s;
    const QStringView text(doc.m_text.constData(), doc.m_text.size());
    const int n = int(text.size());
    std::vector<OpenTable> stack;
    auto fail = [&s](const QString &why) {
        if (s.valid) {
            s.valid = false;
            s.error = why;
        }
    };
    auto container = [&]() -> std::vector<Block> & {
        if (stack.empty())
            return s.body;
        return s.cells[size_t(stack.back().cell)].blocks;
    };
    auto openRowAndCell = [&](int at) {
        OpenTable &top = stack.back();
        if (top.row < 0) {
            Row r;
            r.start = at;
            r.table = top.table;
            r.index = int(s.tables[size_t(top.table)].rows.size());
            s.rows.push_back(r);
            top.row = int(s.rows.size()) - 1;
            s.tables[size_t(top.table)].rows.push_back(top.row);
        }
        if (top.cell < 0) {
            Cell c;
            c.start = at;
            c.row = top.row;
            c.column = int(s.rows[size_t(top.row)].cells.size());
            s.cells.push_back(c);
            top.cell = int(s.cells.size()) - 1;
            s.rows[size_t(top.row)].cells.push_back(top.cell);
        }
    };

    int start = 0;
    int sectionStart = 0;
    std::vector<int> fieldStack;
    const char16_t *chars = reinterpret_cast<const char16_t *>(text.constData());
    for (int i = 0; i < n; ++i) {
        // Every mark that shapes the structure is a control character.
        while (i < n && chars[i] >= 0x20)
            ++i;
        if (i >= n)
            break;
        const char16_t c = chars[i];
        if (c == marks::FieldBegin) {
            FieldSpan f;
            f.id = int(doc.m_aux[size_t(i)]);
            f.begin = i;
            f.end = -1;
            f.parent = fieldStack.empty() ? -1 : fieldStack.back();
            s.fields.push_back(f);
            fieldStack.push_back(int(s.fields.size()) - 1);
            continue;
        }
        if (c == marks::FieldEnd) {
            if (fieldStack.empty() || s.fields[size_t(fieldStack.back())].id != int(doc.m_aux[size_t(i)])) {
                fail(QStringLiteral("unbalanced field marks at %1").arg(i));
                continue;
            }
            s.fields[size_t(fieldStack.back())].end = i;
            fieldStack.pop_back();
            continue;
        }
        if (!marks::isParagraphEnd(c))
            continue;

        const int depth = doc.depthAt(i);
        if (c == marks::Row) {
            if (int(stack.size()) != depth || stack.empty() || stack.back().row < 0 || stack.back().cell >= 0
                || start != i) {
                fail(QStringLiteral("misplaced row mark at %1").arg(i));
            } else {
                OpenTable &top = stack.back();
                Row &r = s.rows[size_t(top.row)];
                r.end = i;
                s.tables[size_t(top.table)].end = i;
                top.row = -1;
            }
            Paragraph p;
            p.start = start;
            p.end = i;
            p.mark = c;
            p.depth = depth;
            s.paragraphs.push_back(p);
            start = i + 1;
            continue;
        }

        while (int(stack.size()) > depth) {
            if (stack.back().row >= 0) {
                fail(QStringLiteral("table cell not closed before %1").arg(start));
                break;
            }
            stack.pop_back();
        }
        while (int(stack.size()) < depth) {
            if (!stack.empty())
                openRowAndCell(start);
            Table t;
            t.start = start;
            t.depth = int(stack.size()) + 1;
            t.parentCell = stack.empty() ? -1 : stack.back().cell;
            s.tables.push_back(t);
            container().push_back(Block{true, int(s.tables.size()) - 1});
            OpenTable o;
            o.table = int(s.tables.size()) - 1;
            stack.push_back(o);
        }
        if (!stack.empty())
            openRowAndCell(start);

        Paragraph p;
        p.start = start;
        p.end = i;
        p.mark = c;
        p.depth = depth;
        p.cell = stack.empty() ? -1 : stack.back().cell;
        s.paragraphs.push_back(p);
        container().push_back(Block{false, int(s.paragraphs.size()) - 1});

        if (c == marks::Cell) {
            if (stack.empty()) {
                fail(QStringLiteral("cell mark outside a table at %1").arg(i));
            } else {
                s.cells[size_t(stack.back().cell)].end = i;
                stack.back().cell = -1;
            }
        } else if (c == marks::Section) {
            if (depth != 0)
                fail(QStringLiteral("section break inside a table at %1").arg(i));
            Section sec;
            sec.start = sectionStart;
            sec.end = i;
            s.sections.push_back(sec);
            sectionStart = i + 1;
        }
        start = i + 1;
    }
    if (!stack.empty() && (stack.size() > 1 || stack.back().row >= 0))
        fail(QStringLiteral("table not closed at the end"));
    if (!fieldStack.empty())
        fail(QStringLiteral("field not closed at the end"));
    if (n == 0 || text[n - 1] != QChar(marks::Paragraph) || doc.depthAt(n - 1) != 0)
        fail(QStringLiteral("story does not end with a paragraph mark"));
    Section last;
    last.start = sectionStart;
    last.end = std::max(0, n - 1);
    last.isFinal = true;
    s.sections.push_back(last);
    return s;
}

int Structure::paragraphAt(int pos) const
{
    if (paragraphs.empty())
        return -1;
    auto it = std::lower_bound(paragraphs.begin(), paragraphs.end(), pos,
                               [](const Paragraph &p, int v) { return p.end < v; });
    if (it == paragraphs.end())
        return int(paragraphs.size()) - 1;
    return int(it - paragraphs.begin());
}

int Structure::cellAt(int pos) const
{
    const int p = paragraphAt(pos);
    if (p < 0)
        return -1;
    return paragraphs[size_t(p)].cell;
}

int Structure::cellAtDepth(int pos, int depth) const
{
    int c = cellAt(pos);
    if (c < 0) {
        // A row mark belongs to its row but to no cell: take its last cell.
        const int p = paragraphAt(pos);
        if (p < 0 || paragraphs[size_t(p)].mark != 0x0006 || pos != paragraphs[size_t(p)].end)
            return -1;
        for (const Row &r : rows)
            if (r.end == pos && !r.cells.empty())
                c = r.cells.back();
        if (c < 0)
            return -1;
    }
    while (c >= 0) {
        const Table &t = tables[size_t(tableOfCell(c))];
        if (t.depth == depth)
            return c;
        if (t.depth < depth)
            return -1;
        c = t.parentCell;
    }
    return -1;
}

int Structure::cell(int table, int row, int column) const
{
    if (table < 0 || table >= int(tables.size()))
        return -1;
    const Table &t = tables[size_t(table)];
    if (row < 0 || row >= int(t.rows.size()))
        return -1;
    const Row &r = rows[size_t(t.rows[size_t(row)])];
    if (column < 0 || column >= int(r.cells.size()))
        return -1;
    return r.cells[size_t(column)];
}

int Structure::fieldAt(int pos) const
{
    int best = -1;
    for (int i = 0; i < int(fields.size()); ++i) {
        const FieldSpan &f = fields[size_t(i)];
        if (f.begin > pos)
            break;
        if (f.begin < pos && pos <= f.end)
            best = i;
    }
    return best;
}

int Structure::fieldById(int id) const
{
    for (int i = 0; i < int(fields.size()); ++i)
        if (fields[size_t(i)].id == id)
            return i;
    return -1;
}

} // namespace word

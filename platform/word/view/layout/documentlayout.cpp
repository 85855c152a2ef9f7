#include "platform/word/view/layout/documentlayout.h"

#include "platform/word/model/document.h"
#include "platform/word/model/marks.h"
#include "platform/word/view/layout/formatmapper.h"
#include "platform/word/view/layout/paragraphlayout.h"

#include <algorithm>
#include <cmath>

namespace word {

namespace {

constexpr qreal kMinimumCellWidth = 60;
constexpr qreal kMinimumTextWidth = 720;
constexpr qreal kMinimumPageSide = 1440;
constexpr qreal kMaximumPageSide = 1440 * 200; // word processors allow pages up to about 200 inches
constexpr int kMaximumTableDepth = 32;         // deeper tables show as plain paragraphs
constexpr qreal kDefaultBorderWidth = 10;      // half a point

qreal distanceTo(const QRectF &r, const QPointF &p)
{
    const qreal dx = p.x() < r.left() ? r.left() - p.x() : (p.x() > r.right() ? p.x() - r.right() : 0);
    const qreal dy = p.y() < r.top() ? r.top() - p.y() : (p.y() > r.bottom() ? p.y() - r.bottom() : 0);
    // Lines above or below count more than lines beside, so a click in a
    // column's blank part finds that column's nearest line.
    return dy * 4 + dx;
}

} // namespace

struct DocumentLayout::Flow
{
    std::vector<PlacedLine> lines;
    std::vector<Rule> rules;
    qreal height = 0;

    void append(const Flow &other, qreal dx, qreal dy)
    {
        for (PlacedLine l : other.lines) {
            l.origin += QPointF(dx, dy);
            l.box.translate(dx, dy);
            lines.push_back(l);
        }
        for (Rule r : other.rules) {
            r.line.translate(dx, dy);
            rules.push_back(r);
        }
    }
};

struct DocumentLayout::Geometry
{
    qreal width = 12240;
    qreal height = 15840;
    qreal left = 1800, right = 1800, top = 1440, bottom = 1440;

    QRectF textArea() const { return QRectF(left, top, width - left - right, height - top - bottom); }
    bool operator==(const Geometry &o) const = default;
};

DocumentLayout::DocumentLayout(const Document &doc) : m_doc(doc) {}

DocumentLayout::~DocumentLayout() = default;

bool DocumentLayout::update() const
{
    if (m_revision == m_doc.revision() && !m_pages.empty())
        return false;
    relayout();
    m_revision = m_doc.revision();
    return true;
}

int DocumentLayout::pageCount() const
{
    update();
    return int(m_pages.size());
}

const DocumentLayout::Page &DocumentLayout::page(int index) const
{
    update();
    return m_pages[size_t(std::clamp(index, 0, int(m_pages.size()) - 1))];
}

const ParagraphLayout *DocumentLayout::paragraph(int index) const
{
    update();
    if (index < 0 || index >= int(m_paragraphs.size()))
        return nullptr;
    return m_paragraphs[size_t(index)].get();
}

DocumentLayout::Geometry DocumentLayout::geometryOf(int section) const
{
    const Structure &s = m_doc.structure();
    const PageSetup &ps = m_doc.pageSetup();
    const SectionFormat *sf = nullptr;
    if (section >= 0 && section < int(s.sections.size()))
        sf = s.sections[size_t(section)].isFinal ? &m_doc.finalSection()
                                                 : &m_doc.sectionFormatAt(s.sections[size_t(section)].end);
    auto pick = [](int own, int document) { return qreal(own > 0 ? own : document); };
    Geometry g;
    g.width = pick(sf ? sf->pageWidth : 0, ps.effectivePaperWidth());
    g.height = pick(sf ? sf->pageHeight : 0, ps.effectivePaperHeight());
    if (((sf && sf->landscape) || ps.landscape) && g.width < g.height)
        std::swap(g.width, g.height);
    g.width = std::clamp(g.width, kMinimumPageSide, kMaximumPageSide);
    g.height = std::clamp(g.height, kMinimumPageSide, kMaximumPageSide);
    g.left = pick(sf ? sf->marginLeft : 0, ps.effectiveMarginLeft());
    g.right = pick(sf ? sf->marginRight : 0, ps.effectiveMarginRight());
    g.top = pick(sf ? sf->marginTop : 0, ps.effectiveMarginTop());
    g.bottom = pick(sf ? sf->marginBottom : 0, ps.effectiveMarginBottom());
    g.left = std::max<qreal>(0, g.left);
    g.right = std::max<qreal>(0, g.right);
    g.top = std::max<qreal>(0, g.top);
    g.bottom = std::max<qreal>(0, g.bottom);
    // Margins that leave no room for text shrink in proportion.
    auto fit = [](qreal side, qreal &a, qreal &b) {
        const qreal room = side - kMinimumTextWidth;
        if (a + b > room && a + b > 0) {
            const qreal k = std::max<qreal>(0, room) / (a + b);
            a *= k;
            b *= k;
        }
    };
    fit(g.width, g.left, g.right);
    fit(g.height, g.top, g.bottom);
    return g;
}

ParagraphLayout &DocumentLayout::layoutParagraph(int index, qreal width) const
{
    const Structure::Paragraph &p = m_doc.structure().paragraphs[size_t(index)];
    auto &slot = m_paragraphs[size_t(index)];
    if (size_t(index) < m_previous.size() && m_previous[size_t(index)]
        && m_previous[size_t(index)]->reuseIfPlainAsBefore(m_doc, *m_formats, p.start, p.end, width)) {
        slot = std::move(m_previous[size_t(index)]);
        m_placements[size_t(index)].assign(size_t(slot->lineCount()), {-1, -1});
        return *slot;
    }
    hashPrevious();
    ParagraphLayout::Content content = ParagraphLayout::Content::of(m_doc, *m_formats, p.start, p.end, width);
    const auto [first, last] = m_reuse.equal_range(content.hash());
    for (auto it = first; it != last; ++it) {
        if (it->second->content().showsAs(content)) {
            slot = std::move(it->second);
            m_reuse.erase(it);
            slot->reuseFor(std::move(content), p.start);
            break;
        }
    }
    if (!slot)
        slot = std::make_unique<ParagraphLayout>(std::move(content), p.start);
    m_placements[size_t(index)].assign(size_t(slot->lineCount()), {-1, -1});
    return *slot;
}

DocumentLayout::Flow DocumentLayout::flowBlocks(const std::vector<Structure::Block> &blocks, qreal width) const
{
    Flow f;
    qreal y = 0;
    for (const Structure::Block &b : blocks) {
        if (b.isTable) {
            const Flow t = flowTable(b.index, width);
            f.append(t, 0, y);
            y += t.height;
            continue;
        }
        const ParagraphLayout &pl = layoutParagraph(b.index, width);
        for (int k = 0; k < pl.lineCount(); ++k) {
            PlacedLine l;
            l.paragraph = b.index;
            l.line = k;
            l.origin = QPointF(0, y);
            l.box = QRectF(0, y + pl.line(k).top, width, pl.line(k).height);
            f.lines.push_back(l);
        }
        y += pl.height();
    }
    f.height = y;
    return f;
}

DocumentLayout::Flow DocumentLayout::flowTable(int table, qreal width) const
{
    const Structure &s = m_doc.structure();
    Flow f;
    const Structure::Table &t = s.tables[size_t(table)];
    if (t.depth > kMaximumTableDepth) {
        // Too deep to show as tables: its cells' paragraphs one below the other.
        for (int r : t.rows)
            for (int c : s.rows[size_t(r)].cells) {
                const Flow cell = flowBlocks(s.cells[size_t(c)].blocks, width);
                f.append(cell, 0, f.height);
                f.height += cell.height;
            }
        return f;
    }
    for (int r : t.rows) {
        const Flow row = flowRow(r, width);
        f.append(row, 0, f.height);
        f.height += row.height;
    }
    return f;
}

DocumentLayout::Flow DocumentLayout::flowRow(int rowIndex, qreal width) const
{
    const Structure &s = m_doc.structure();
    const Structure::Row &row = s.rows[size_t(rowIndex)];
    const RowFormat &rf = m_doc.rowFormatAt(row.end);
    const int n = int(row.cells.size());
    Flow f;
    if (n == 0)
        return f;

    // Cell edges from the row's definition (twips from the column's left);
    // cells beyond it take the average width of those defined.
    std::vector<qreal> left(static_cast<size_t>(n)), right(static_cast<size_t>(n));
    const int defined = int(rf.cells.size());
    qreal spare = defined > 0 ? 0 : width / n;
    if (defined > 0) {
        const qreal span = rf.cells.back().rightEdge - rf.left;
        spare = std::max(kMinimumCellWidth, span / defined);
    }
    qreal edge = defined > 0 ? qreal(rf.left) : 0;
    for (int i = 0; i < n; ++i) {
        qreal r = i < defined ? qreal(rf.cells[size_t(i)].rightEdge) : edge + spare;
        r = std::clamp(r, edge + kMinimumCellWidth, edge + kMaximumPageSide);
        left[size_t(i)] = edge;
        right[size_t(i)] = r;
        edge = r;
    }
    qreal dx = 0;
    if (rf.alignment == RowAlignment::Center)
        dx = (width - (right.back() - left.front())) / 2 - left.front();
    else if (rf.alignment == RowAlignment::Right)
        dx = width - right.back();

    std::vector<Flow> cells;
    std::vector<qreal> contentLeft(static_cast<size_t>(n));
    qreal height = 0;
    for (int i = 0; i < n; ++i) {
        const qreal cellWidth = right[size_t(i)] - left[size_t(i)];
        const qreal gap = std::clamp(qreal(rf.gap), qreal(0), std::max<qreal>(0, (cellWidth - kMinimumCellWidth) / 2));
        contentLeft[size_t(i)] = left[size_t(i)] + gap;
        cells.push_back(
            flowBlocks(s.cells[size_t(row.cells[size_t(i)])].blocks, std::max(kMinimumCellWidth, cellWidth - 2 * gap)));
        height = std::max(height, cells.back().height);
    }
    if (rf.height > 0)
        height = std::max(height, qreal(rf.height));
    else if (rf.height < 0)
        height = qreal(-rf.height);

    for (int i = 0; i < n; ++i) {
        qreal dy = 0;
        if (i < defined) {
            const VerticalAlignment va = rf.cells[size_t(i)].verticalAlignment;
            if (va == VerticalAlignment::Center)
                dy = std::max<qreal>(0, (height - cells[size_t(i)].height) / 2);
            else if (va == VerticalAlignment::Bottom)
                dy = std::max<qreal>(0, height - cells[size_t(i)].height);
        }
        f.append(cells[size_t(i)], contentLeft[size_t(i)] + dx, dy);
        if (i >= defined)
            continue;
        const CellFormat &cf = rf.cells[size_t(i)];
        const qreal l = left[size_t(i)] + dx;
        const qreal r = right[size_t(i)] + dx;
        auto rule = [&](const Border &b, QLineF line) {
            if (!b.isVisible())
                return;
            Rule out;
            out.line = line;
            out.style = b.style;
            out.width = b.width > 0 ? qreal(b.width) : kDefaultBorderWidth;
            if (b.style == BorderStyle::Thick)
                out.width *= 2;
            const QColor c = m_doc.colors().color(b.color);
            out.color = c.isValid() ? c : QColor(Qt::black);
            f.rules.push_back(out);
        };
        rule(cf.top, QLineF(l, 0, r, 0));
        rule(cf.bottom, QLineF(l, height, r, height));
        rule(cf.left, QLineF(l, 0, l, height));
        rule(cf.right, QLineF(r, 0, r, height));
    }
    f.height = height;
    return f;
}

void DocumentLayout::relayout() const
{
    m_formats = std::make_unique<FormatMapper>(m_doc);
    const Structure &s = m_doc.structure();
    // Paragraphs that show the same as before (in this document or in the
    // one offered) keep their lines.
    // Those of a document read in place of this one are tried by index, else
    // those of the last pass.
    m_reuse.clear();
    auto *byIndex = m_offered.empty() ? &m_paragraphs : &m_offered;
    m_previous = std::move(*byIndex);
    byIndex->clear();
    for (auto *from : {&m_paragraphs, &m_offered})
        for (auto &p : *from)
            if (p) {
                const size_t h = p->content().hash();
                m_reuse.emplace(h, std::move(p));
            }
    m_offered.clear();
    m_paragraphs.clear();
    m_paragraphs.resize(s.paragraphs.size());
    m_placements.assign(s.paragraphs.size(), {});
    m_pages.clear();

    // A story whose marks do not make tables shows its paragraphs plainly.
    std::vector<Structure::Block> plain;
    const std::vector<Structure::Block> *body = &s.body;
    if (!s.valid) {
        for (int i = 0; i < int(s.paragraphs.size()); ++i)
            if (s.paragraphs[size_t(i)].mark != marks::Row)
                plain.push_back(Structure::Block{false, i});
        body = &plain;
    }

    int section = 0;
    Geometry g = geometryOf(0);
    qreal y = 0;
    bool hasContent = false;
    auto startPage = [&](bool reuse) {
        if (!reuse || m_pages.empty())
            m_pages.emplace_back();
        Page &p = m_pages.back();
        p.size = QSizeF(g.width, g.height);
        p.textArea = g.textArea();
        p.section = section;
        y = p.textArea.top();
        hasContent = false;
    };
    auto place = [&](const Flow &f, qreal dx, qreal dy) {
        const int pageIndex = int(m_pages.size()) - 1;
        Page &p = m_pages.back();
        for (PlacedLine l : f.lines) {
            l.origin += QPointF(dx, dy);
            l.box.translate(dx, dy);
            auto &lineSlots = m_placements[size_t(l.paragraph)];
            if (l.line < int(lineSlots.size()))
                lineSlots[size_t(l.line)] = {pageIndex, int(p.lines.size())};
            p.lines.push_back(l);
        }
        for (Rule r : f.rules) {
            r.line.translate(dx, dy);
            p.rules.push_back(r);
        }
    };
    startPage(false);

    bool forceBreak = false;
    for (const Structure::Block &b : *body) {
        const int startPos = b.isTable ? s.tables[size_t(b.index)].start : s.paragraphs[size_t(b.index)].start;
        int sec = section;
        while (sec + 1 < int(s.sections.size()) && startPos > s.sections[size_t(sec)].end)
            ++sec;
        if (sec != section) {
            const Structure::Section &next = s.sections[size_t(sec)];
            const SectionFormat &sf = next.isFinal ? m_doc.finalSection() : m_doc.sectionFormatAt(next.end);
            const Geometry ng = geometryOf(sec);
            if (sf.breakKind != SectionBreak::None || !(ng == g))
                forceBreak = true;
            section = sec;
            g = ng;
        }
        if (forceBreak) {
            startPage(!hasContent);
            forceBreak = false;
        }
        const QRectF area = m_pages.back().textArea;
        if (b.isTable) {
            for (int r : s.tables[size_t(b.index)].rows) {
                const Flow row = flowRow(r, area.width());
                if (hasContent && y + row.height > m_pages.back().textArea.bottom() + 0.5)
                    startPage(false);
                place(row, m_pages.back().textArea.left(), y);
                y += row.height;
                hasContent = true;
            }
            continue;
        }
        const ParagraphLayout &pl = layoutParagraph(b.index, area.width());
        qreal originY = y;
        for (int k = 0; k < pl.lineCount(); ++k) {
            const ParagraphLayout::Line &ln = pl.line(k);
            const qreal bottom = originY + ln.top + ln.height;
            if (ln.pageBreakBefore || (hasContent && bottom > m_pages.back().textArea.bottom() + 0.5)) {
                startPage(false);
                originY = y - (k == 0 ? 0 : ln.top);
            }
            const QRectF &a = m_pages.back().textArea;
            Flow one;
            PlacedLine l;
            l.paragraph = b.index;
            l.line = k;
            l.origin = QPointF(a.left(), originY);
            l.box = QRectF(a.left(), originY + ln.top, a.width(), ln.height);
            one.lines.push_back(l);
            place(one, 0, 0);
            hasContent = true;
        }
        y = originY + pl.height();
        if (pl.endsWithPageBreak())
            forceBreak = true;
    }
    if (forceBreak)
        startPage(false);
    m_previous.clear();
    m_reuse.clear();
}

void DocumentLayout::hashPrevious() const
{
    for (auto &p : m_previous)
        if (p) {
            const size_t h = p->content().hash();
            m_reuse.emplace(h, std::move(p));
        }
    m_previous.clear();
}

std::vector<std::unique_ptr<ParagraphLayout>> DocumentLayout::takeParagraphs() const
{
    std::vector<std::unique_ptr<ParagraphLayout>> taken;
    taken.reserve(m_paragraphs.size());
    for (auto &p : m_paragraphs)
        taken.push_back(std::move(p)); // leaves the slot empty until the next pass
    m_placements.clear();
    m_pages.clear();
    m_revision = ~quint64(0);
    return taken;
}

void DocumentLayout::offerParagraphs(std::vector<std::unique_ptr<ParagraphLayout>> layouts) const
{
    m_offered = std::move(layouts);
    m_revision = ~quint64(0);
}

const DocumentLayout::PlacedLine *DocumentLayout::placed(int paragraph, int line, int *page) const
{
    if (paragraph < 0 || paragraph >= int(m_placements.size()))
        return nullptr;
    const auto &lineSlots = m_placements[size_t(paragraph)];
    if (line < 0 || line >= int(lineSlots.size()) || lineSlots[size_t(line)].first < 0)
        return nullptr;
    const auto [p, i] = lineSlots[size_t(line)];
    if (page)
        *page = p;
    return &m_pages[size_t(p)].lines[size_t(i)];
}

std::pair<int, int> DocumentLayout::lineOf(int pos) const
{
    update();
    const Structure &s = m_doc.structure();
    int p = s.paragraphAt(std::clamp(pos, 0, std::max(0, m_doc.length() - 1)));
    if (p < 0)
        return {-1, -1};
    // A row's end mark shows at the end of the row's last cell.
    while (p > 0 && !m_paragraphs[size_t(p)]) {
        --p;
        pos = s.paragraphs[size_t(p)].end;
    }
    const ParagraphLayout *pl = m_paragraphs[size_t(p)].get();
    if (!pl)
        return {-1, -1};
    return {p, pl->lineOf(pos)};
}

DocumentLayout::Caret DocumentLayout::caret(int pos) const
{
    const auto [p, k] = lineOf(pos);
    int pageIndex = -1;
    const PlacedLine *l = placed(p, k, &pageIndex);
    if (!l)
        return {};
    const ParagraphLayout &pl = *m_paragraphs[size_t(p)];
    const qreal x = pl.textLine(k).cursorToX(pl.toLayout(std::clamp(pos, pl.start(), pl.mark())));
    return Caret{pageIndex, QRectF(l->origin.x() + x, l->box.top(), 0, l->box.height())};
}

qreal DocumentLayout::xOf(int pos) const
{
    const Caret c = caret(pos);
    return c.isValid() ? c.rect.x() : 0;
}

int DocumentLayout::positionOnLine(int lineStart, qreal x) const
{
    const auto [p, k] = lineOf(lineStart);
    const PlacedLine *l = placed(p, k);
    if (!l)
        return lineStart;
    const ParagraphLayout &pl = *m_paragraphs[size_t(p)];
    return pl.toStory(pl.textLine(k).xToCursor(x - l->origin.x()));
}

int DocumentLayout::hitTest(int pageIndex, const QPointF &point) const
{
    update();
    if (pageIndex < 0 || pageIndex >= int(m_pages.size()) || m_pages[size_t(pageIndex)].lines.empty())
        return 0;
    const Page &pg = m_pages[size_t(pageIndex)];
    const PlacedLine *best = nullptr;
    qreal bestDistance = 0;
    for (const PlacedLine &l : pg.lines) {
        const qreal d = distanceTo(l.box, point);
        if (!best || d < bestDistance) {
            best = &l;
            bestDistance = d;
        }
    }
    const ParagraphLayout &pl = *m_paragraphs[size_t(best->paragraph)];
    const QTextLine tl = pl.textLine(best->line);
    int index = tl.xToCursor(point.x() - best->origin.x());
    // The end of a line that wrapped is the start of the next one: stay on
    // the line clicked.
    const int lineEnd = tl.textStart() + tl.textLength();
    if (best->line + 1 < pl.lineCount() && index >= lineEnd)
        index = std::max(tl.textStart(), lineEnd - 1);
    return std::clamp(pl.toStory(index), pl.start(), pl.mark());
}

std::optional<DocumentLayout::FieldHit> DocumentLayout::fieldAt(int pageIndex, const QPointF &point) const
{
    update();
    if (pageIndex < 0 || pageIndex >= int(m_pages.size()))
        return std::nullopt;
    for (const PlacedLine &l : m_pages[size_t(pageIndex)].lines) {
        if (!l.box.contains(point))
            continue;
        const ParagraphLayout &pl = *m_paragraphs[size_t(l.paragraph)];
        const QTextLine tl = pl.textLine(l.line);
        for (const ParagraphLayout::FieldRun &f : pl.fieldRuns()) {
            if (f.type == FormFieldType::Text || f.end <= tl.textStart() || f.start >= tl.textStart() + tl.textLength())
                continue;
            const qreal x1 = l.origin.x() + tl.cursorToX(f.start);
            const qreal x2 = l.origin.x() + tl.cursorToX(f.end);
            const QRectF r(std::min(x1, x2), l.box.top(), std::abs(x2 - x1), l.box.height());
            if (r.contains(point))
                return FieldHit{f.fieldId, f.type, r};
        }
    }
    return std::nullopt;
}

} // namespace word

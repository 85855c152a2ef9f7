#include "platform/word/rtf/rtfparser_p.h"

#include <string_view>

namespace word {

using namespace rtf;

// ---- Story marks ----------------------------------------------------------------

void RtfParser::appendStory(char16_t c, quint32 fmt, quint32 aux)
{
    Document &doc = *m_doc;
    doc.m_text += QChar(c);
    doc.m_fmt.push_back(fmt);
    doc.m_aux.push_back(aux);
}

void RtfParser::insertStory(int at, char16_t c, quint32 fmt, quint32 aux)
{
    Document &doc = *m_doc;
    doc.m_text.insert(at, QChar(c));
    doc.m_fmt.insert(doc.m_fmt.begin() + at, fmt);
    doc.m_aux.insert(doc.m_aux.begin() + at, aux);
    // Bookmarks are added as they end, so their ends never decrease: from
    // the back, the first one ending before `at` ends the work.
    for (auto it = doc.m_bookmarks.rbegin(); it != doc.m_bookmarks.rend(); ++it) {
        Bookmark &b = *it;
        if (b.end < at)
            break;
        if (b.start >= at) {
            b.start += 1;
            b.end += 1;
        } else if (b.end > at) {
            b.end += 1;
        }
    }
    for (OpenBookmark &b : m_openBookmarks)
        if (b.start >= at)
            b.start += 1;
}

quint32 RtfParser::paraIndex(int depth)
{
    ParaFormat pf = top().pf;
    pf.depth = depth;
    return m_doc->m_paraFormats.intern(pf);
}

void RtfParser::closeOpenCell(int level)
{
    Document &doc = *m_doc;
    const int at = m_paraStart;
    if (at > 0 && doc.m_text[at - 1] == QChar(marks::Paragraph) && doc.depthAt(at - 1) == level) {
        doc.m_text[at - 1] = QChar(marks::Cell);
        return;
    }
    ParaFormat pf;
    pf.depth = level;
    insertStory(at, marks::Cell, doc.m_fmt.empty() ? 0 : doc.m_fmt[size_t(std::max(0, at - 1))],
                doc.m_paraFormats.intern(pf));
    ++m_paraStart;
}

void RtfParser::closeLevelsTo(int depth)
{
    Document &doc = *m_doc;
    while (int(m_levels.size()) > depth) {
        const int level = int(m_levels.size());
        Level lv = m_levels.back();
        if (lv.openCell) {
            closeOpenCell(level);
            lv.rowHasCells = true;
        }
        if (lv.rowHasCells) {
            doc.m_rows.push_back(Document::RowRecord{rowState().row, level});
            insertStory(m_paraStart, marks::Row, 0, quint32(doc.m_rows.size() - 1));
            ++m_paraStart;
        }
        m_levels.pop_back();
    }
}

void RtfParser::endParagraph(char16_t mark, int depth)
{
    if (!inBody())
        return;
    flushText();
    startBody();
    depth = std::clamp(depth, 0, Document::MaxTableDepth);
    if (mark == marks::Section && depth > 0)
        mark = marks::Paragraph;
    closeLevelsTo(depth);
    while (int(m_levels.size()) < depth) {
        for (Level &lv : m_levels)
            lv.openCell = true;
        m_levels.push_back(Level{});
    }
    for (Level &lv : m_levels)
        lv.openCell = true;
    Document &doc = *m_doc;
    const quint32 fmt = cfIndex(top());
    if (mark == marks::Section) {
        doc.m_sections.push_back(Document::SectionRecord{top().sf, paraIndex(0)});
        appendStory(marks::Section, fmt, quint32(doc.m_sections.size() - 1));
    } else {
        appendStory(mark, fmt, paraIndex(depth));
    }
    if (mark == marks::Cell && depth > 0) {
        m_levels[size_t(depth - 1)].openCell = false;
        m_levels[size_t(depth - 1)].rowHasCells = true;
    }
    m_paraStart = int(doc.m_text.size());
}

void RtfParser::endRow(int depth)
{
    if (!inBody())
        return;
    flushText();
    depth = std::clamp(depth, 1, Document::MaxTableDepth);
    Document &doc = *m_doc;
    if (int(doc.m_text.size()) > m_paraStart) {
        endParagraph(marks::Cell, depth);
    } else if (int(m_levels.size()) >= depth) {
        closeLevelsTo(depth);
        if (m_levels[size_t(depth - 1)].openCell) {
            closeOpenCell(depth);
            m_levels[size_t(depth - 1)].openCell = false;
            m_levels[size_t(depth - 1)].rowHasCells = true;
        }
    }
    closeLevelsTo(depth);
    if (int(m_levels.size()) < depth || !m_levels[size_t(depth - 1)].rowHasCells)
        return;
    doc.m_rows.push_back(Document::RowRecord{rowState().row, depth});
    appendStory(marks::Row, 0, quint32(doc.m_rows.size() - 1));
    m_levels[size_t(depth - 1)] = Level{};
    m_paraStart = int(doc.m_text.size());
}

void RtfParser::sectionBreak()
{
    if (!inBody())
        return;
    flushText();
    Document &doc = *m_doc;
    const int len = int(doc.m_text.size());
    const int depth = stateDepth();
    if (len == m_paraStart && depth == 0 && m_levels.empty() && len > 0
        && doc.m_text[len - 1] == QChar(marks::Paragraph) && doc.depthAt(len - 1) == 0) {
        // "\par \sect": the paragraph just ended closes the section.
        doc.m_sections.push_back(Document::SectionRecord{top().sf, doc.m_aux[size_t(len - 1)]});
        doc.m_text[len - 1] = QChar(marks::Section);
        doc.m_aux[size_t(len - 1)] = quint32(doc.m_sections.size() - 1);
        return;
    }
    endParagraph(marks::Section, depth);
}

void RtfParser::inlineMark(char16_t c)
{
    if (!inBody()) {
        if (c == u'\t')
            appendUnicode(c);
        return;
    }
    flushText();
    startBody();
    if (c == u'\t') {
        appendUnicode(c);
        return;
    }
    appendStory(c, cfIndex(top()), 0);
}

RtfParser::RowState &RtfParser::rowState()
{
    State &s = top();
    if (!s.row)
        s.row = std::make_shared<RowState>();
    else if (s.row.use_count() > 1)
        s.row = std::make_shared<RowState>(*s.row);
    return *s.row;
}

// ---- Row and cell definitions ------------------------------------------------------

void RtfParser::cellx(int param)
{
    RowState &r = rowState();
    r.pending.rightEdge = clampTwips(param);
    if (r.row.cells.size() < 1024)
        r.row.cells.push_back(r.pending);
    r.pending = CellFormat{};
    top().border = BorderTarget::None;
}

// ---- Borders -------------------------------------------------------------------------

namespace {

struct BorderStyleWord
{
    std::string_view name;
    BorderStyle style;
};

// Border style words kept by name. Words that begin with one of the
// families after them are styles the model does not draw itself.
constexpr BorderStyleWord borderStyleWords[] = {
    {"brdrnil", BorderStyle::None},      {"brdrnone", BorderStyle::None},    {"brdrtbl", BorderStyle::None},
    {"brdrs", BorderStyle::Single},      {"brdrsh", BorderStyle::Single},    {"brdrth", BorderStyle::Thick},
    {"brdrdb", BorderStyle::Double},     {"brdrdot", BorderStyle::Dotted},   {"brdrdash", BorderStyle::Dashed},
    {"brdrhair", BorderStyle::Hairline}, {"brdremboss", BorderStyle::Other}, {"brdrengrave", BorderStyle::Other},
    {"brdrinset", BorderStyle::Other},   {"brdroutset", BorderStyle::Other}, {"brdrframe", BorderStyle::Other},
    {"brdrdashsm", BorderStyle::Other},
};
constexpr std::string_view otherBorderStyleFamilies[] = {"brdrtnth", "brdrthtn", "brdrtriple", "brdrdash", "brdrwavy"};

std::optional<BorderStyle> borderStyleOf(QByteArrayView name)
{
    const std::string_view word(name.data(), size_t(name.size()));
    for (const BorderStyleWord &s : borderStyleWords)
        if (s.name == word)
            return s.style;
    for (std::string_view family : otherBorderStyleFamilies)
        if (word.starts_with(family))
            return BorderStyle::Other;
    return std::nullopt;
}

} // namespace

// The border the last border word named, or null where the border's words
// are kept with the format they belong to (which this does).
Border *RtfParser::currentBorder(const ControlWord &w)
{
    State &s = top();
    switch (s.border) {
    case BorderTarget::CellTop:
        return &pendingCell().top;
    case BorderTarget::CellLeft:
        return &pendingCell().left;
    case BorderTarget::CellBottom:
        return &pendingCell().bottom;
    case BorderTarget::CellRight:
        return &pendingCell().right;
    case BorderTarget::Row:
        rowState().row.extra.append(w.name, w.optParam());
        return nullptr;
    case BorderTarget::Para:
        s.pf.extra.append(w.name, w.optParam());
        return nullptr;
    case BorderTarget::Page:
        s.sf.extra.append(w.name, w.optParam());
        return nullptr;
    case BorderTarget::Char:
    case BorderTarget::None:
        s.cf.extra.append(w.name, w.optParam());
        s.cfValid = false;
        return nullptr;
    }
    return nullptr;
}

void RtfParser::borderWord(const ControlWord &w)
{
    Border *b = currentBorder(w);
    if (!b)
        return;
    switch (w.kw.id) {
    case Kw::Brdrw:
        b->width = std::clamp(w.param, 0, 1000);
        return;
    case Kw::Brdrcf:
        b->color = std::clamp(w.param, 0, 65535);
        return;
    case Kw::Brsp:
        b->space = std::clamp(w.param, 0, 10000);
        return;
    default:
        break;
    }
    if (const std::optional<BorderStyle> style = borderStyleOf(w.name)) {
        b->style = *style;
        b->styleWord = w.name.toByteArray();
        return;
    }
    appendWord(b->extra, w.name, w.hasParam, w.param, 256);
}

} // namespace word

#include "platform/word/rtf/rtfwriter.h"

#include "platform/word/model/document.h"

#include <QSaveFile>
#include <algorithm>

namespace word {

// The writing machine behind RtfWriter. Hidden: its calls stay inside the
// library and can be inlined.
class Q_DECL_HIDDEN RtfEmitter
{
public:
    explicit RtfEmitter(const Document &doc) : m_doc(doc) {}

    QByteArray run();

private:
    struct Level
    {
        quint32 charFormat = 0;
        qint64 paraFormat = -1; // -1: none written at this level
        quint64 id = 0;         // which group this is
    };
    struct BookmarkEvent
    {
        int pos = 0;
        int order = 0; // 0 end, 1 start, 2 end of an empty bookmark
        QString name;
    };

    void word(QByteArrayView w);
    void word(QByteArrayView w, int value);
    void raw(QByteArrayView bytes);
    void openGroup();
    void closeGroup();
    void text(QStringView s, quint32 fmt);
    void escaped(QStringView s, bool allUnicode = false);

    void charProps(const CharFormat &f);
    void paraProps(const ParaFormat &f);
    void rowProps(const RowFormat &r);
    void border(QByteArrayView edge, const Border &b);
    void sectionProps(const SectionFormat &s);
    void fontTable();
    void colorTable();
    void instruction(const Field &f);

    void ensureRun(quint32 fmt);
    void openFormatted(quint32 fmt);
    void closeRun();
    void setParagraph(quint32 paraIndex);
    Level &level() { return m_levels.back(); }

    // The parts of run(), in the order they write.
    void header();
    void collectBookmarkEvents();
    void collectRowOrder();
    void startParagraph(int i);
    void bookmarkMarksAt(int i, char16_t c);
    void bookmarkMark(const BookmarkEvent &e);
    void paragraphMark(int i, char16_t c, quint32 fmt);
    void rowMark(int i);
    void object(int i, quint32 fmt);
    void fieldBegin(int i, quint32 fmt);
    void fieldEnd(quint32 fmt);
    int textRun(int i, quint32 fmt);
    void trailer();

    const Document &m_doc;
    const Structure *m_structure = nullptr;
    QByteArray m_out;
    bool m_needDelimiter = false;
    std::vector<Level> m_levels;
    bool m_runOpen = false;
    quint32 m_runFormat = 0;
    quint64 m_nextGroup = 1;
    quint64 m_sectionGroup = 0;          // the group the current section's properties were written in
    std::vector<BookmarkEvent> m_events; // bookmark marks in story order
    size_t m_nextEvent = 0;
    std::vector<int> m_rowOrder; // rows by their start, outer rows first
    size_t m_nextRow = 0;
    size_t m_nextSection = 0;
    bool groupOpen(quint64 id) const
    {
        return std::any_of(m_levels.begin(), m_levels.end(), [id](const Level &l) { return l.id == id; });
    }
};

void RtfEmitter::word(QByteArrayView w)
{
    m_out += '\\';
    m_out += w;
    m_needDelimiter = true;
}

void RtfEmitter::word(QByteArrayView w, int value)
{
    // The number is written in place, without a string of its own.
    char digits[12];
    char *end = digits + sizeof digits;
    char *p = end;
    unsigned v = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        *--p = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (value < 0)
        *--p = '-';
    m_out += '\\';
    m_out += w;
    m_out.append(p, end - p);
    m_needDelimiter = true;
}

void RtfEmitter::raw(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    if (m_needDelimiter && bytes[0] != '\\' && bytes[0] != '{' && bytes[0] != '}')
        m_out += ' ';
    m_out += bytes;
    const char last = bytes[bytes.size() - 1];
    m_needDelimiter = last != '}' && last != ' ';
}

void RtfEmitter::openGroup()
{
    m_out += '{';
    m_needDelimiter = false;
    m_levels.push_back(m_levels.back());
    m_levels.back().id = m_nextGroup++;
}

void RtfEmitter::closeGroup()
{
    m_out += '}';
    m_needDelimiter = false;
    if (m_levels.size() > 1)
        m_levels.pop_back();
}

void RtfEmitter::escaped(QStringView s, bool allUnicode)
{
    const QChar *chars = s.data();
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = chars[i].unicode();
        if (!allUnicode && c >= 0x20 && c < 0x80 && c != u'\\' && c != u'{' && c != u'}') {
            // A run of plain ASCII goes in at once.
            qsizetype j = i + 1;
            while (j < n) {
                const char16_t d = chars[j].unicode();
                if (d < 0x20 || d >= 0x80 || d == u'\\' || d == u'{' || d == u'}')
                    break;
                ++j;
            }
            if (m_needDelimiter) {
                m_out += ' ';
                m_needDelimiter = false;
            }
            const qsizetype at = m_out.size();
            m_out.resize(at + (j - i));
            char *out = m_out.data() + at;
            for (qsizetype k = i; k < j; ++k)
                *out++ = char(chars[k].unicode());
            i = j - 1;
            continue;
        }
        if (allUnicode && c > 0x20 && c != u'\\' && c != u'{' && c != u'}') {
            word("u", c > 32767 ? int(c) - 65536 : int(c));
            m_out += '?';
            m_needDelimiter = false;
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            if (m_needDelimiter)
                m_out += ' ';
            m_out += '\\';
            m_out += char(c);
            m_needDelimiter = false;
        } else if (c == u'\t') {
            word("tab");
        } else if (c >= 0x20 && c < 0x80) {
            if (m_needDelimiter) {
                m_out += ' ';
                m_needDelimiter = false;
            }
            m_out += char(c);
        } else if (c < 0x20) {
            continue;
        } else {
            word("u", c > 32767 ? int(c) - 65536 : int(c));
            m_out += '?';
            m_needDelimiter = false;
        }
    }
}

void RtfEmitter::text(QStringView s, quint32 fmt)
{
    // In a symbol font plain bytes stand for symbols: write every
    // character by its code so it reads back as itself.
    const CharFormat &f = m_doc.charFormat(fmt);
    const Font *font = m_doc.m_fonts.find(f.font >= 0 ? f.font : m_doc.m_defaultFont);
    escaped(s, font && font->charset == 2);
}

void RtfEmitter::charProps(const CharFormat &f)
{
    if (f.bold)
        word("b");
    if (f.italic)
        word("i");
    if (f.strike)
        word("strike");
    if (f.hidden)
        word("v");
    if (f.caps)
        word("caps");
    if (f.smallCaps)
        word("scaps");
    switch (f.underline) {
    case Underline::None:
        break;
    case Underline::Single:
        word("ul");
        break;
    case Underline::Double:
        word("uldb");
        break;
    case Underline::Dotted:
        word("uld");
        break;
    case Underline::Dashed:
        word("uldash");
        break;
    case Underline::Thick:
        word("ulth");
        break;
    case Underline::Wave:
        word("ulwave");
        break;
    case Underline::Words:
        word("ulw");
        break;
    case Underline::Other:
        word(f.underlineWord.isEmpty() ? QByteArrayView("ul") : QByteArrayView(f.underlineWord));
        break;
    }
    if (f.position == VerticalPosition::Superscript)
        word("super");
    if (f.position == VerticalPosition::Subscript)
        word("sub");
    if (f.font >= 0)
        word("f", f.font);
    if (f.sizeHalfPoints != CharFormat::DefaultSize)
        word("fs", f.sizeHalfPoints);
    if (f.color != 0)
        word("cf", f.color);
    if (f.highlight != 0)
        word("highlight", f.highlight);
    if (f.charStyle >= 0)
        word("cs", f.charStyle);
    if (!f.extra.isEmpty()) {
        m_out += f.extra.text();
        m_needDelimiter = true;
    }
}

void RtfEmitter::paraProps(const ParaFormat &f)
{
    word("pard");
    switch (f.alignment) {
    case Alignment::Left:
        break;
    case Alignment::Center:
        word("qc");
        break;
    case Alignment::Right:
        word("qr");
        break;
    case Alignment::Justify:
        word("qj");
        break;
    case Alignment::Distribute:
        word("qd");
        break;
    }
    if (f.style >= 0)
        word("s", f.style);
    if (f.leftIndent)
        word("li", f.leftIndent);
    if (f.rightIndent)
        word("ri", f.rightIndent);
    if (f.firstIndent)
        word("fi", f.firstIndent);
    if (f.spaceBefore)
        word("sb", f.spaceBefore);
    if (f.spaceAfter)
        word("sa", f.spaceAfter);
    if (f.lineSpacing)
        word("sl", f.lineSpacing);
    if (f.lineMultiple)
        word("slmult", 1);
    if (!f.extra.isEmpty()) {
        raw(f.extra.text());
        m_needDelimiter = true;
    }
    if (f.depth >= 1)
        word("intbl");
    if (f.depth >= 2)
        word("itap", f.depth);
}

void RtfEmitter::border(QByteArrayView edge, const Border &b)
{
    if (b.style == BorderStyle::None && b.styleWord.isEmpty() && b.width == 0 && b.color == 0 && b.space == 0
        && b.extra.isEmpty())
        return;
    word(edge);
    if (!b.styleWord.isEmpty()) {
        word(b.styleWord);
    } else {
        switch (b.style) {
        case BorderStyle::None:
            break;
        case BorderStyle::Single:
            word("brdrs");
            break;
        case BorderStyle::Thick:
            word("brdrth");
            break;
        case BorderStyle::Double:
            word("brdrdb");
            break;
        case BorderStyle::Dotted:
            word("brdrdot");
            break;
        case BorderStyle::Dashed:
            word("brdrdash");
            break;
        case BorderStyle::Hairline:
            word("brdrhair");
            break;
        case BorderStyle::Other:
            word("brdrs");
            break;
        }
    }
    if (b.width)
        word("brdrw", b.width);
    if (b.color)
        word("brdrcf", b.color);
    if (b.space)
        word("brsp", b.space);
    if (!b.extra.isEmpty()) {
        raw(b.extra);
        m_needDelimiter = true;
    }
}

void RtfEmitter::rowProps(const RowFormat &r)
{
    word("trowd");
    if (r.gap)
        word("trgaph", r.gap);
    if (r.left)
        word("trleft", r.left);
    if (r.height)
        word("trrh", r.height);
    if (r.alignment == RowAlignment::Center)
        word("trqc");
    if (r.alignment == RowAlignment::Right)
        word("trqr");
    if (r.header)
        word("trhdr");
    if (r.keep)
        word("trkeep");
    if (!r.extra.isEmpty()) {
        raw(r.extra.text());
        m_needDelimiter = true;
    }
    for (const CellFormat &c : r.cells) {
        if (c.verticalAlignment == VerticalAlignment::Center)
            word("clvertalc");
        if (c.verticalAlignment == VerticalAlignment::Bottom)
            word("clvertalb");
        if (c.horizontalMerge == CellMerge::First)
            word("clmgf");
        if (c.horizontalMerge == CellMerge::Continue)
            word("clmrg");
        if (c.verticalMerge == CellMerge::First)
            word("clvmgf");
        if (c.verticalMerge == CellMerge::Continue)
            word("clvmrg");
        border("clbrdrt", c.top);
        border("clbrdrl", c.left);
        border("clbrdrb", c.bottom);
        border("clbrdrr", c.right);
        if (!c.extra.isEmpty()) {
            raw(c.extra.text());
            m_needDelimiter = true;
        }
        word("cellx", c.rightEdge);
    }
}

void RtfEmitter::sectionProps(const SectionFormat &s)
{
    word("sectd");
    switch (s.breakKind) {
    case SectionBreak::Page:
        break;
    case SectionBreak::None:
        word("sbknone");
        break;
    case SectionBreak::Column:
        word("sbkcol");
        break;
    case SectionBreak::Even:
        word("sbkeven");
        break;
    case SectionBreak::Odd:
        word("sbkodd");
        break;
    }
    if (s.pageWidth)
        word("pgwsxn", s.pageWidth);
    if (s.pageHeight)
        word("pghsxn", s.pageHeight);
    if (s.marginLeft)
        word("marglsxn", s.marginLeft);
    if (s.marginRight)
        word("margrsxn", s.marginRight);
    if (s.marginTop)
        word("margtsxn", s.marginTop);
    if (s.marginBottom)
        word("margbsxn", s.marginBottom);
    if (s.landscape)
        word("lndscpsxn");
    if (s.titlePage)
        word("titlepg");
    if (s.columns)
        word("cols", s.columns);
    if (!s.extra.isEmpty()) {
        raw(s.extra.text());
        m_needDelimiter = true;
    }
}

void RtfEmitter::fontTable()
{
    if (m_doc.m_fonts.isEmpty())
        return;
    m_out += "{\\fonttbl";
    m_needDelimiter = false;
    for (const Font &f : m_doc.m_fonts.fonts()) {
        m_out += '{';
        m_needDelimiter = false;
        word("f", f.number);
        if (!f.family.isEmpty())
            word(f.family);
        if (f.charset >= 0)
            word("fcharset", f.charset);
        if (f.pitch >= 0)
            word("fprq", f.pitch);
        if (f.codePage > 0)
            word("cpg", f.codePage);
        if (!f.extra.isEmpty())
            raw(f.extra);
        QString name = f.name;
        name.remove(QLatin1Char(';'));
        escaped(name);
        m_out += ";}";
        m_needDelimiter = false;
    }
    m_out += "}\r\n";
}

void RtfEmitter::colorTable()
{
    if (m_doc.m_colors.count() == 0)
        return;
    m_out += "{\\colortbl";
    m_needDelimiter = false;
    for (const ColorEntry &c : m_doc.m_colors.entries()) {
        if (!c.automatic) {
            word("red", c.red);
            word("green", c.green);
            word("blue", c.blue);
        }
        if (!c.extra.isEmpty())
            raw(c.extra);
        m_out += ';';
        m_needDelimiter = false;
    }
    m_out += "}\r\n";
}

void RtfEmitter::instruction(const Field &f)
{
    if (!f.rawInstruction.isEmpty() && !(f.isFormField() && f.formFieldChanged)) {
        // The instruction reads with the \uc it was read with.
        if (f.instructionUnicodeSkip != 1)
            word("uc", f.instructionUnicodeSkip);
        raw(f.rawInstruction);
        if (f.instructionUnicodeSkip != 1)
            word("uc", 1);
        return;
    }
    m_out += "{\\*\\fldinst ";
    m_needDelimiter = false;
    escaped(f.instruction);
    if (f.isFormField()) {
        const FormField &ff = *f.formField;
        m_out += "{\\*\\formfield{";
        m_needDelimiter = false;
        word("fftype", int(ff.type));
        if (ff.textType)
            word("fftypetxt", ff.textType);
        if (ff.ownHelp)
            word("ffownhelp");
        if (ff.ownStatus)
            word("ffownstat");
        if (ff.protectedField)
            word("ffprot");
        if (ff.recalc)
            word("ffrecalc");
        if (ff.hasListBox)
            word("ffhaslistbox");
        if (ff.maxLength)
            word("ffmaxlen", ff.maxLength);
        if (ff.result != 25)
            word("ffres", ff.result);
        if (ff.defaultResult)
            word("ffdefres", ff.defaultResult);
        if (ff.checkBoxSize >= 0)
            word("ffhps", ff.checkBoxSize);
        if (ff.sizeMode >= 0)
            word("ffsize", ff.sizeMode);
        if (!ff.extra.isEmpty()) {
            raw(ff.extra.text());
            m_needDelimiter = true;
        }
        auto dest = [this](const char *name, const QString &value) {
            if (value.isEmpty())
                return;
            m_out += "{\\*\\";
            m_out += name;
            m_out += ' ';
            m_needDelimiter = false;
            escaped(value);
            m_out += '}';
            m_needDelimiter = false;
        };
        dest("ffname", ff.name);
        dest("ffdeftext", ff.defaultText);
        dest("ffformat", ff.format);
        dest("ffhelptext", ff.helpText);
        dest("ffstattext", ff.statusText);
        dest("ffentrymcr", ff.entryMacro);
        dest("ffexitmcr", ff.exitMacro);
        for (const QString &e : ff.entries) {
            m_out += "{\\*\\ffl ";
            m_needDelimiter = false;
            escaped(e);
            m_out += '}';
        }
        m_out += "}}";
    }
    m_out += '}';
    m_needDelimiter = false;
}

void RtfEmitter::closeRun()
{
    if (!m_runOpen)
        return;
    m_runOpen = false;
    closeGroup();
}

void RtfEmitter::ensureRun(quint32 fmt)
{
    if (m_runOpen && m_runFormat == fmt)
        return;
    closeRun();
    if (fmt == level().charFormat)
        return;
    openFormatted(fmt);
    level().charFormat = fmt;
    m_runOpen = true;
    m_runFormat = fmt;
}

// A group whose text has the format fmt, over the format it is inside.
void RtfEmitter::openFormatted(quint32 fmt)
{
    openGroup();
    if (level().charFormat != 0)
        word("plain");
    charProps(m_doc.charFormat(fmt));
}

void RtfEmitter::setParagraph(quint32 paraIndex)
{
    if (level().paraFormat == qint64(paraIndex))
        return;
    paraProps(m_doc.m_paraFormats.at(paraIndex));
    level().paraFormat = paraIndex;
}

QByteArray RtfEmitter::run()
{
    const Document &doc = m_doc;
    m_out.reserve(doc.length() * 2 + doc.m_prologue.size() + 1024);
    m_levels.push_back(Level{});
    m_structure = &doc.structure();
    header();
    collectBookmarkEvents();
    collectRowOrder();

    const int len = doc.length();
    const QString &t = doc.m_text;
    for (int i = 0; i < len; ++i) {
        const char16_t c = t[i].unicode();
        const bool paragraphStart = i == 0 || marks::isParagraphEnd(t[i - 1].unicode());
        if (paragraphStart && c != marks::Row)
            startParagraph(i);
        if (m_nextEvent < m_events.size() && m_events[m_nextEvent].pos <= i)
            bookmarkMarksAt(i, c);
        const quint32 fmt = doc.m_fmt[size_t(i)];
        switch (c) {
        case marks::Paragraph:
        case marks::Cell:
        case marks::Section:
            paragraphMark(i, c, fmt);
            break;
        case marks::Row:
            rowMark(i);
            break;
        case marks::PageBreak:
            ensureRun(fmt);
            word("page");
            break;
        case marks::ColumnBreak:
            ensureRun(fmt);
            word("column");
            break;
        case marks::LineBreak:
            ensureRun(fmt);
            word("line");
            break;
        case marks::Object:
            object(i, fmt);
            break;
        case marks::FieldBegin:
            fieldBegin(i, fmt);
            break;
        case marks::FieldEnd:
            fieldEnd(fmt);
            break;
        default:
            i = textRun(i, fmt) - 1;
            break;
        }
    }
    trailer();
    return m_out;
}

void RtfEmitter::header()
{
    const Document &doc = m_doc;
    m_out += "{\\rtf1";
    word(doc.m_charsetWord.isEmpty() ? QByteArrayView("ansi") : QByteArrayView(doc.m_charsetWord));
    if (doc.m_ansiCodePage > 0)
        word("ansicpg", doc.m_ansiCodePage);
    word("uc", 1);
    word("deff", doc.m_defaultFont);
    m_out += "\r\n";
    m_needDelimiter = false;
    fontTable();
    colorTable();
    raw(doc.m_prologue);
    const PageSetup &p = doc.m_pageSetup;
    if (p.paperWidth >= 0)
        word("paperw", p.paperWidth);
    if (p.paperHeight >= 0)
        word("paperh", p.paperHeight);
    if (p.marginLeft >= 0)
        word("margl", p.marginLeft);
    if (p.marginRight >= 0)
        word("margr", p.marginRight);
    if (p.marginTop >= 0)
        word("margt", p.marginTop);
    if (p.marginBottom >= 0)
        word("margb", p.marginBottom);
    if (p.gutter >= 0)
        word("gutter", p.gutter);
    if (p.landscape)
        word("landscape");
    if (p.facingPages)
        word("facingp");
    m_out += "\r\n";
    m_needDelimiter = false;
}

void RtfEmitter::collectBookmarkEvents()
{
    for (const Bookmark &b : m_doc.m_bookmarks) {
        m_events.push_back(BookmarkEvent{b.start, 1, b.name});
        m_events.push_back(BookmarkEvent{b.end, b.start == b.end ? 2 : 0, b.name});
    }
    std::stable_sort(m_events.begin(), m_events.end(), [](const BookmarkEvent &a, const BookmarkEvent &b) {
        return a.pos != b.pos ? a.pos < b.pos : a.order < b.order;
    });
}

void RtfEmitter::collectRowOrder()
{
    const Structure &s = *m_structure;
    for (int r = 0; r < int(s.rows.size()); ++r)
        m_rowOrder.push_back(r);
    std::stable_sort(m_rowOrder.begin(), m_rowOrder.end(), [&s](int a, int b) {
        const int sa = s.rows[size_t(a)].start, sb = s.rows[size_t(b)].start;
        if (sa != sb)
            return sa < sb;
        return s.tables[size_t(s.rows[size_t(a)].table)].depth < s.tables[size_t(s.rows[size_t(b)].table)].depth;
    });
}

// A paragraph begins: the section and the row it begins, then its format.
void RtfEmitter::startParagraph(int i)
{
    const Document &doc = m_doc;
    const Structure &s = *m_structure;
    closeRun();
    if (m_nextSection < s.sections.size() && s.sections[m_nextSection].start == i) {
        const Structure::Section &sec = s.sections[m_nextSection++];
        m_sectionGroup = level().id;
        sectionProps(sec.isFinal ? doc.m_finalSection : doc.sectionFormatAt(sec.end));
        m_out += "\r\n";
        m_needDelimiter = false;
    }
    while (m_nextRow < m_rowOrder.size() && s.rows[size_t(m_rowOrder[m_nextRow])].start <= i) {
        const Structure::Row &row = s.rows[size_t(m_rowOrder[m_nextRow++])];
        if (row.start == i && s.tables[size_t(row.table)].depth == 1) {
            rowProps(doc.rowFormatAt(row.end));
            m_out += "\r\n";
            m_needDelimiter = false;
        }
    }
    int paraEnd = i;
    const int len = doc.length();
    const QChar *chars = doc.m_text.constData();
    while (paraEnd < len && !marks::isParagraphEnd(chars[paraEnd].unicode()))
        ++paraEnd;
    level().paraFormat = -1;
    setParagraph(doc.paraFormatIndexAt(paraEnd));
}

void RtfEmitter::bookmarkMarksAt(int i, char16_t c)
{
    while (m_nextEvent < m_events.size() && m_events[m_nextEvent].pos <= i) {
        const BookmarkEvent &e = m_events[m_nextEvent++];
        if (marks::isParagraphEnd(c) || c == marks::FieldBegin || c == marks::FieldEnd)
            closeRun();
        bookmarkMark(e);
    }
}

void RtfEmitter::bookmarkMark(const BookmarkEvent &e)
{
    raw(e.order == 1 ? QByteArrayView("{\\*\\bkmkstart ") : QByteArrayView("{\\*\\bkmkend "));
    m_needDelimiter = false;
    escaped(e.name);
    m_out += '}';
    m_needDelimiter = false;
}

void RtfEmitter::paragraphMark(int i, char16_t c, quint32 fmt)
{
    const Document &doc = m_doc;
    closeRun();
    setParagraph(doc.paraFormatIndexAt(i));
    const bool grouped = fmt != level().charFormat;
    if (grouped)
        openFormatted(fmt);
    if (c == marks::Paragraph) {
        word("par");
    } else if (c == marks::Cell) {
        word(doc.depthAt(i) >= 2 ? QByteArrayView("nestcell") : QByteArrayView("cell"));
    } else {
        const bool emptyAfterParagraph = (i == 0 || doc.m_text[i - 1] == QChar(marks::Paragraph)) && i > 0
                                         && doc.depthAt(i - 1) == 0;
        if (emptyAfterParagraph)
            word("par");
        // A section begun inside a group closed since lost its
        // properties with it: give them again.
        if (!groupOpen(m_sectionGroup))
            sectionProps(doc.sectionFormatAt(i));
        word("sect");
    }
    if (grouped)
        closeGroup();
    m_out += "\r\n";
    m_needDelimiter = false;
}

void RtfEmitter::rowMark(int i)
{
    const Document &doc = m_doc;
    closeRun();
    const int depth = doc.depthAt(i);
    if (depth >= 2) {
        m_out += "{\\*\\nesttableprops";
        m_needDelimiter = false;
        rowProps(doc.rowFormatAt(i));
        word("nestrow");
        m_out += "}{\\nonesttables\\par}";
        m_needDelimiter = false;
    } else {
        // The row's definition again before its end, in a group of its own,
        // as word processors write it: some readers (LibreOffice) take
        // properties such as preferred widths only from this copy. It also
        // stands for a definition written in a group closed since (a
        // field's result).
        openGroup();
        rowProps(doc.rowFormatAt(i));
        word("row");
        closeGroup();
    }
    m_out += "\r\n";
    m_needDelimiter = false;
}

void RtfEmitter::object(int i, quint32 fmt)
{
    ensureRun(fmt);
    const OpaqueGroup &g = m_doc.opaque(int(m_doc.m_aux[size_t(i)]));
    if (g.unicodeSkip != 1) {
        m_out += "{\\uc" + QByteArray::number(g.unicodeSkip) + ' ';
        m_needDelimiter = false;
        raw(g.rtf);
        m_out += '}';
        m_needDelimiter = false;
    } else {
        raw(g.rtf);
    }
}

void RtfEmitter::fieldBegin(int i, quint32 fmt)
{
    closeRun();
    const Field &f = m_doc.field(int(m_doc.m_aux[size_t(i)]));
    const quint32 inherited = level().charFormat;
    openGroup();
    word("field");
    if (!f.flags.isEmpty())
        raw(f.flags);
    if (fmt != inherited) {
        if (inherited != 0)
            word("plain");
        charProps(m_doc.charFormat(fmt));
        level().charFormat = fmt;
    }
    instruction(f);
    openGroup();
    word("fldrslt");
}

void RtfEmitter::fieldEnd(quint32 fmt)
{
    closeRun();
    closeGroup(); // fldrslt
    if (fmt != level().charFormat) {
        word("plain");
        charProps(m_doc.charFormat(fmt));
    }
    closeGroup(); // field
}

// Writes the text from i that has one format and no mark or bookmark in it;
// gives where it ends.
int RtfEmitter::textRun(int i, quint32 fmt)
{
    const Document &doc = m_doc;
    const QString &t = doc.m_text;
    ensureRun(fmt);
    // The run ends at the next bookmark mark at the latest.
    const int end = m_nextEvent < m_events.size() ? std::min(m_events[m_nextEvent].pos, doc.length()) : doc.length();
    const quint32 *formats = doc.m_fmt.data();
    const QChar *chars = t.constData();
    int j = i + 1;
    while (j < end && formats[j] == fmt && !marks::isMark(chars[j].unicode()))
        ++j;
    text(QStringView(t).mid(i, j - i), fmt);
    return j;
}

void RtfEmitter::trailer()
{
    closeRun();
    // The last section's properties count as they stand at the end: when
    // they were written inside a group closed since, give them again.
    if (!groupOpen(m_sectionGroup))
        sectionProps(m_doc.m_finalSection);
    while (m_nextEvent < m_events.size())
        bookmarkMark(m_events[m_nextEvent++]);
    m_out += "}\r\n";
}

QByteArray RtfWriter::write(const Document &doc)
{
    return write(doc, Options{});
}

QByteArray RtfWriter::write(const Document &doc, const Options &options)
{
    if (!options.regenerate && !doc.isModified() && !doc.originalRtf().isEmpty())
        return doc.originalRtf();
    RtfEmitter emitter(doc);
    return emitter.run();
}

bool RtfWriter::writeFile(const Document &doc, const QString &path, QString *error)
{
    QSaveFile file(path);
    const QByteArray bytes = write(doc);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace word

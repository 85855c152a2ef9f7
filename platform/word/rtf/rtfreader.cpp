#include "platform/word/rtf/rtfreader.h"

#include "platform/word/rtf/rtfparser_p.h"

#include <climits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace word {

using namespace rtf;

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

void rtf::appendWord(QByteArray &kept, QByteArrayView name, bool hasParam, int param, qsizetype limit)
{
    if (limit >= 0 && kept.size() >= limit)
        return;
    kept += '\\';
    kept += name;
    if (hasParam)
        kept += QByteArray::number(param);
}

void RtfParser::warn(const QString &warning)
{
    m_warnings << warning;
    qCWarning(lcWord) << warning;
}

// ---- Groups ---------------------------------------------------------------

void RtfParser::pushGroup()
{
    flushText();
    m_skip = 0;
    m_star = false;
    if (int(m_states.size()) >= m_limits.maxDepth) {
        m_error = QStringLiteral("RTF groups are nested deeper than %1 levels").arg(m_limits.maxDepth);
        m_failed = true;
        return;
    }
    if (m_states.empty()) {
        m_states.emplace_back();
        top().row = std::make_shared<RowState>();
    } else {
        // A group inside a group is its content: a destination word after
        // it no longer starts the outer group, whose text is read already.
        m_states.back().fresh = false;
        m_states.push_back(m_states.back());
    }
    State &s = top();
    s.fresh = true;
    s.role = Role::None;
    s.groupOpen = pos;
    s.border = BorderTarget::None;
}

void RtfParser::popGroup()
{
    flushText();
    m_skip = 0;
    m_star = false;
    if (m_states.empty())
        return;
    State st = std::move(m_states.back());
    m_states.pop_back();
    if (const RoleCloser close = roleClosers()[size_t(st.role)]) {
        const QString collected = st.collector >= 0 ? m_collectors[size_t(st.collector)] : QString();
        close(*this, st, collected);
    }
    if (st.dest == Dest::FontTable && st.role != Role::FontTable && m_fontActive && m_fontCollector >= 0
        && !m_collectors[size_t(m_fontCollector)].trimmed().isEmpty()) {
        // A font entry in its own group without a closing semicolon.
        finishFont();
    }
    if (m_states.empty()) {
        m_rootClosed = true;
        m_rootSection = st.sf;
        m_rootPara = st.pf;
        m_lastRow = st.row;
    }
}

qsizetype RtfParser::scanGroupEnd(qsizetype from, bool *truncated)
{
    int depth = 1;
    qsizetype i = from;
    *truncated = false;
    while (i < n) {
        const char c = d[i];
        if (c == '\\') {
            if (i + 1 >= n)
                break;
            if (isLetter(d[i + 1])) {
                qsizetype j = i + 1;
                while (j < n && isLetter(d[j]))
                    ++j;
                const QByteArrayView word(d + i + 1, j - i - 1);
                bool negative = false;
                if (j < n && d[j] == '-') {
                    negative = true;
                    ++j;
                }
                qint64 value = 0;
                while (j < n && isDigit(d[j])) {
                    if (value < INT_MAX)
                        value = value * 10 + (d[j] - '0');
                    ++j;
                }
                if (j < n && d[j] == ' ')
                    ++j;
                if (word == "bin" && !negative && value > 0)
                    j += qsizetype(std::min<qint64>(value, n - j));
                i = j;
            } else {
                i += 2;
            }
            continue;
        }
        if (c == '{') {
            ++depth;
            if (depth + int(m_states.size()) > m_limits.maxDepth) {
                m_error = QStringLiteral("RTF groups are nested deeper than %1 levels").arg(m_limits.maxDepth);
                m_failed = true;
                return n;
            }
        } else if (c == '}') {
            if (--depth == 0)
                return i;
        }
        ++i;
    }
    *truncated = true;
    return n;
}

// ---- Text ---------------------------------------------------------------------

quint32 RtfParser::cfIndex(State &s)
{
    if (!s.cfValid) {
        s.cfIndex = m_doc->m_charFormats.intern(s.cf);
        s.cfValid = true;
    }
    return s.cfIndex;
}

int RtfParser::currentTarget() const
{
    const State &s = top();
    if (s.collector >= 0)
        return s.collector;
    if (s.dest == Dest::Body && !s.instruction)
        return BodyTarget;
    return NoTarget;
}

int RtfParser::codePageOfFont(int number) const
{
    const auto it = m_fontCodePages.find(number);
    if (it != m_fontCodePages.end() && CodePageDecoder::isSupported(it->second))
        return it->second;
    return -1;
}

int RtfParser::currentCodePage() const
{
    int cp = -1;
    if (top().dest == Dest::FontTable && m_fontActive) {
        // A font's name is in its character set, except for a symbol font,
        // whose name is plain text.
        cp = m_font.codePage > 0 ? m_font.codePage : CodePageDecoder::codePageForCharset(m_font.charset);
        if (!CodePageDecoder::isSupported(cp) || cp == CodePageDecoder::Symbol)
            cp = -1;
    } else {
        cp = codePageOfFont(top().cf.font >= 0 ? top().cf.font : m_doc->m_defaultFont);
    }
    if (cp > 0)
        return cp;
    return documentCodePage();
}

int RtfParser::documentCodePage() const
{
    if (CodePageDecoder::isSupported(m_doc->m_ansiCodePage) && m_doc->m_ansiCodePage != CodePageDecoder::Symbol)
        return m_doc->m_ansiCodePage;
    if (m_doc->m_charsetWord == "mac")
        return 10000;
    if (m_doc->m_charsetWord == "pc")
        return 437;
    if (m_doc->m_charsetWord == "pca")
        return 850;
    return 1252;
}

void RtfParser::appendBytes(QByteArrayView bytes)
{
    const int target = currentTarget();
    if (target == NoTarget)
        return;
    int cp = currentCodePage();
    // Names and field instructions are plain text, also in a symbol font.
    if (target >= 0 && cp == CodePageDecoder::Symbol)
        cp = documentCodePage();
    if (!m_pending.isEmpty() && (target != m_pendingTarget || cp != m_pendingCodePage))
        flushText();
    m_pendingTarget = target;
    m_pendingCodePage = cp;
    m_pending += bytes;
}

void RtfParser::appendUnicode(char16_t c)
{
    const int target = currentTarget();
    if (target == NoTarget)
        return;
    flushText();
    deliver(QString(QChar(c)), target);
}

void RtfParser::flushText()
{
    if (m_pending.isEmpty())
        return;
    QString text;
    m_decoder.decode(m_pendingCodePage, m_pending, text);
    m_pending.resize(0); // keeps its room for the next run
    deliver(text, m_pendingTarget);
}

// A collector (a name, an instruction, a form field's text) takes printable
// text up to a bound.
void RtfParser::deliverToCollector(const QString &text, int target)
{
    QString &c = m_collectors[size_t(target)];
    for (QChar ch : text) {
        if (c.size() >= 65536)
            break;
        if ((ch.unicode() >= 0x20 || ch.unicode() == u'\t') && ch.unicode() != 0x7F)
            c += ch;
    }
}

namespace {

// Whether no character of the run is dropped or replaced on its way into the
// story (control characters but the tab, DEL, the kept-content mark): the
// usual case, checked eight characters at a time where SSE2 is there.
bool isPlainText(const char16_t *p, qsizetype n)
{
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i below = _mm_set1_epi16(0x1F);
    const __m128i tab = _mm_set1_epi16(u'\t');
    const __m128i del = _mm_set1_epi16(0x7F);
    const __m128i object = _mm_set1_epi16(short(marks::Object));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const __m128i control = _mm_andnot_si128(_mm_cmpeq_epi16(v, tab),
                                                 _mm_cmpeq_epi16(_mm_subs_epu16(v, below), zero));
        const __m128i bad = _mm_or_si128(control, _mm_or_si128(_mm_cmpeq_epi16(v, del), _mm_cmpeq_epi16(v, object)));
        if (_mm_movemask_epi8(bad))
            return false;
    }
#endif
    for (; i < n; ++i)
        if ((p[i] < 0x20 && p[i] != u'\t') || p[i] == 0x7F || p[i] == marks::Object)
            return false;
    return true;
}

} // namespace

void RtfParser::deliver(const QString &text, int target)
{
    if (target >= 0) {
        deliverToCollector(text, target);
        return;
    }
    if (target != BodyTarget)
        return;
    const quint32 fmt = cfIndex(top());
    Document &doc = *m_doc;
    // The run goes in at once; only a run with characters to drop or
    // replace is filtered character by character.
    const qsizetype before = doc.m_text.size();
    const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    if (isPlainText(in, n)) {
        doc.m_text.append(text);
    } else {
        QString kept;
        kept.reserve(n);
        for (qsizetype i = 0; i < n; ++i) {
            char16_t c = in[i];
            if ((c < 0x20 && c != u'\t') || c == 0x7F)
                continue;
            if (c == marks::Object)
                c = 0xFFFD;
            kept += QChar(c);
        }
        doc.m_text.append(kept);
    }
    const size_t added = size_t(doc.m_text.size() - before);
    doc.m_fmt.insert(doc.m_fmt.end(), added, fmt);
    doc.m_aux.insert(doc.m_aux.end(), added, 0);
    startBody();
}

void RtfParser::handleText(const char *p, qsizetype len)
{
    top().fresh = false;
    m_star = false;
    if (m_skip > 0) {
        const qsizetype skip = std::min<qsizetype>(m_skip, len);
        m_skip -= int(skip);
        p += skip;
        len -= skip;
        if (len == 0)
            return;
    }
    State &s = top();
    if (s.dest == Dest::FontTable) {
        for (qsizetype i = 0; i < len; ++i) {
            if (p[i] == ';') {
                finishFont();
            } else {
                collectIntoFont();
                appendBytes(QByteArrayView(p + i, 1));
            }
        }
        return;
    }
    if (s.dest == Dest::ColorTable) {
        for (qsizetype i = 0; i < len; ++i)
            if (p[i] == ';')
                finishColor();
        return;
    }
    appendBytes(QByteArrayView(p, len));
}

// ---- Control words -------------------------------------------------------------

bool RtfParser::parseControl()
{
    // d[pos] is the backslash.
    ++pos;
    if (pos >= n)
        return false;
    const char c = d[pos];
    if (!isLetter(c)) {
        ++pos;
        handleSymbol(c);
        return true;
    }
    const qsizetype nameStart = pos;
    while (pos < n && isLetter(d[pos]))
        ++pos;
    QByteArrayView name(d + nameStart, pos - nameStart);
    if (name.size() > MaxNameLength)
        name = name.first(MaxNameLength);
    bool hasParam = false;
    bool negative = false;
    qint64 value = 0;
    if (pos < n && d[pos] == '-' && pos + 1 < n && isDigit(d[pos + 1])) {
        negative = true;
        ++pos;
    }
    while (pos < n && isDigit(d[pos])) {
        hasParam = true;
        if (value <= INT_MAX)
            value = value * 10 + (d[pos] - '0');
        ++pos;
    }
    if (pos < n && d[pos] == ' ')
        ++pos;
    if (value > INT_MAX)
        value = INT_MAX;
    const int param = negative ? int(-value) : int(value);
    handleWord(name, hasParam, param);
    return true;
}

void RtfParser::handleSymbol(char c)
{
    State &s = top();
    if (c == '*') {
        m_star = true;
        return;
    }
    s.fresh = false;
    if (c == '\'') {
        hexByte(s);
        return;
    }
    if (m_skip > 0 && c != '\r' && c != '\n') {
        --m_skip;
        return;
    }
    switch (c) {
    case '\\':
    case '{':
    case '}': {
        const char byte = c;
        handleText(&byte, 1);
        break;
    }
    case '~':
        appendUnicode(0x00A0);
        break;
    case '-':
        appendUnicode(0x00AD);
        break;
    case '_':
        appendUnicode(0x2011);
        break;
    case '\r':
    case '\n':
        endParagraph(marks::Paragraph, stateDepth());
        break;
    case '\t':
        inlineMark(u'\t');
        break;
    default:
        break;
    }
}

void RtfParser::hexByte(State &s)
{
    // Take the hex digits there are, up to two.
    int value = 0;
    int digits = 0;
    while (digits < 2 && pos < n && d[pos] != '\\' && d[pos] != '{' && d[pos] != '}') {
        const int h = hexValue(d[pos]);
        ++pos;
        if (h < 0) {
            digits = 2;
            break;
        }
        value = value * 16 + h;
        ++digits;
    }
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    const char byte = char(value);
    if (s.dest == Dest::FontTable && byte != ';') {
        handleText(&byte, 1);
        return;
    }
    if (s.dest == Dest::FontTable || s.dest == Dest::ColorTable)
        return;
    appendBytes(QByteArrayView(&byte, 1));
}

void RtfParser::handleWord(QByteArrayView name, bool hasParam, int param)
{
    // Text read so far belongs to the state before this word.
    flushText();
    State &s = top();
    const bool wasFresh = s.fresh;
    s.fresh = false;
    const bool starred = m_star;
    m_star = false;
    const ControlWord w{RtfKeywords::lookup(name), name, hasParam, param};
    if (m_skip > 0 && w.kw.id != Kw::U)
        m_skip = 0;

    if (s.dest == Dest::Upr && s.role != Role::UprSelf && wasFresh) {
        if (w.kw.id == Kw::Ud) {
            top().dest = top().uprParent;
            return;
        }
        discardGroup();
        return;
    }

    // A destination opens its group: only a word first in its group (after
    // an optional \*) starts one.
    if (wasFresh) {
        switch (w.kw.kind) {
        case KeywordKind::Handled:
            if (startDestination(w))
                return;
            break;
        case KeywordKind::DocDestination:
        case KeywordKind::SectionDestination:
        case KeywordKind::InlineDestination:
            keepGroup(w.kw.kind, name);
            return;
        default:
            if (starred) {
                keepGroup(KeywordKind::InlineDestination, name);
                return;
            }
            break;
        }
    }

    switch (top().dest) {
    case Dest::FontTable:
        fontWord(w);
        return;
    case Dest::ColorTable:
        colorWord(w);
        return;
    case Dest::FormField:
        formFieldWord(w);
        return;
    case Dest::Upr:
        return;
    default:
        bodyWord(w);
        return;
    }
}

// ---- The whole document ------------------------------------------------------

void RtfParser::finish()
{
    flushText();
    if (!m_rootClosed) {
        warn(QStringLiteral("the file ends before its last group is closed"));
        m_closingAtEnd = true;
        pos = n;
        while (!m_states.empty())
            popGroup();
        m_closingAtEnd = false;
    }
    finishStory();
    finishBookmarks();
    m_doc->m_prologue = m_prologue;
    m_doc->ensureFormFieldBookmarks();
}

// Closes the last paragraph and every table still open, at top level.
void RtfParser::finishStory()
{
    Document &doc = *m_doc;
    m_states.clear();
    m_states.emplace_back();
    State &s = top();
    s.sf = m_rootSection;
    s.pf = m_rootPara;
    s.row = m_lastRow ? m_lastRow : std::make_shared<RowState>();
    if (int(doc.m_text.size()) > m_paraStart)
        endParagraph(marks::Paragraph, 0);
    closeLevelsTo(0);
    const int len = int(doc.m_text.size());
    if (len == 0 || doc.m_text[len - 1] != QChar(marks::Paragraph) || doc.depthAt(len - 1) != 0) {
        ParaFormat pf = m_rootPara;
        pf.depth = 0;
        appendStory(marks::Paragraph, 0, doc.m_paraFormats.intern(pf));
    }
    doc.m_finalSection = m_rootSection;
}

// A bookmark never ended is an empty one where it began, after those that
// ended, in the order they were opened (not the hash's, which differs from
// run to run); every bookmark lies within the story.
void RtfParser::finishBookmarks()
{
    Document &doc = *m_doc;
    std::vector<const OpenBookmark *> neverEnded;
    for (auto it = m_openBookmarks.cbegin(); it != m_openBookmarks.cend(); ++it) {
        if (!m_bookmarkIndex.contains(it.key()))
            neverEnded.push_back(&*it);
    }
    std::sort(neverEnded.begin(), neverEnded.end(),
              [](const OpenBookmark *a, const OpenBookmark *b) { return a->opened < b->opened; });
    for (const OpenBookmark *b : neverEnded)
        doc.m_bookmarks.push_back(Bookmark{b->name, b->start, b->start});
    const int last = int(doc.m_text.size()) - 1;
    for (Bookmark &b : doc.m_bookmarks) {
        b.start = std::clamp(b.start, 0, last);
        b.end = std::clamp(b.end, b.start, last + 1);
    }
}

std::unique_ptr<Document> RtfParser::run()
{
    qsizetype start = 0;
    if (n >= 3 && uchar(d[0]) == 0xEF && uchar(d[1]) == 0xBB && uchar(d[2]) == 0xBF)
        start = 3;
    while (start < n && (d[start] == ' ' || d[start] == '\r' || d[start] == '\n' || d[start] == '\t'))
        ++start;
    if (n - start < 5 || QByteArrayView(d + start, 5) != QByteArrayView("{\\rtf")) {
        m_error = n == 0 ? QStringLiteral("the file is empty")
                         : QStringLiteral("the file is not an RTF document (it does not begin with {\\rtf)");
        return nullptr;
    }
    m_doc = std::make_unique<Document>();
    Document &doc = *m_doc;
    // A read document has only the tables its file gives.
    doc.m_text.clear();
    doc.m_fmt.clear();
    doc.m_aux.clear();
    doc.m_fonts = FontTable{};
    doc.m_colors = ColorTable{};
    doc.m_charsetWord = "ansi";
    doc.m_text.reserve(n / 2);
    doc.m_fmt.reserve(size_t(n / 2));
    doc.m_aux.reserve(size_t(n / 2));

    pos = start;
    while (pos < n && !m_failed && !m_rootClosed) {
        const char c = d[pos];
        if (c == '{') {
            pushGroup();
            ++pos;
        } else if (c == '}') {
            ++pos;
            popGroup();
        } else if (c == '\\') {
            if (!parseControl())
                break;
        } else if (c == '\r' || c == '\n') {
            ++pos;
        } else {
            qsizetype j = pos;
            while (j < n && d[j] != '\\' && d[j] != '{' && d[j] != '}' && d[j] != '\r' && d[j] != '\n')
                ++j;
            handleText(d + pos, j - pos);
            pos = j;
        }
    }
    if (m_failed)
        return nullptr;
    // The story was built in place: what was known of its structure is not.
    ++doc.m_textRevision;
    ++doc.m_revision;
    finish();
    doc.m_original = m_data;
    doc.m_modified = false;
#ifndef NDEBUG
    // The rules hold by construction; debug builds (the tests) check them on
    // every read, the fuzz target checks them itself in every build.
    QString why;
    if (!doc.checkInvariants(&why)) {
        m_error = QStringLiteral("internal error: the document read breaks its rules: ") + why;
        return nullptr;
    }
#endif
    return std::move(m_doc);
}

// ---- RtfReader ----------------------------------------------------------------------

RtfReader::RtfReader() = default;

RtfReader::RtfReader(const Limits &limits) : m_limits(limits) {}

std::unique_ptr<Document> RtfReader::read(const QByteArray &rtf)
{
    m_error.clear();
    m_warnings.clear();
    RtfParser parser(rtf, m_limits, m_error, m_warnings);
    return parser.run();
}

} // namespace word

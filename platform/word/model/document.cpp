#include "platform/word/model/document.h"

#include "platform/word/model/trackedrange.h"

#include <QHash>
#include <QVarLengthArray>
#include <algorithm>

namespace word {

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

Document::Document()
{
    m_text.push_back(QChar(marks::Paragraph));
    m_fmt.push_back(0);
    m_aux.push_back(0);
    Font f;
    f.number = 0;
    f.name = QStringLiteral("Times New Roman");
    f.charset = 0;
    f.family = "froman";
    f.pitch = 2;
    m_fonts.insert(f);
    m_colors.append(ColorEntry{});
}

// Every member but the attached ranges; the structure too while it is up to
// date, as the copy's text is the same.
Document::Document(const Document &other)
    : m_text(other.m_text), m_fmt(other.m_fmt), m_aux(other.m_aux), m_charFormats(other.m_charFormats),
      m_paraFormats(other.m_paraFormats), m_rows(other.m_rows), m_sections(other.m_sections), m_fields(other.m_fields),
      m_opaque(other.m_opaque), m_bookmarks(other.m_bookmarks), m_finalSection(other.m_finalSection),
      m_fonts(other.m_fonts), m_colors(other.m_colors), m_pageSetup(other.m_pageSetup),
      m_defaultFont(other.m_defaultFont), m_prologue(other.m_prologue), m_charsetWord(other.m_charsetWord),
      m_ansiCodePage(other.m_ansiCodePage), m_original(other.m_original), m_modified(other.m_modified),
      m_revision(other.m_revision), m_textRevision(other.m_textRevision),
      m_formFieldBookmarksSettled(other.m_formFieldBookmarksSettled)
{
    if (other.m_structure && other.m_structureRevision == other.m_textRevision) {
        m_structure = std::make_unique<Structure>(*other.m_structure);
        m_structureRevision = m_textRevision;
    }
}

std::unique_ptr<Document> Document::copy() const
{
    return std::unique_ptr<Document>(new Document(*this));
}

Document::~Document()
{
    for (TrackedRange *r : m_ranges)
        r->m_doc = nullptr;
}

void Document::touch()
{
    m_modified = true;
    ++m_revision;
}

void Document::touchText()
{
    touch();
    ++m_textRevision;
}

void Document::attach(TrackedRange *r)
{
    m_ranges.push_back(r);
}

void Document::detach(TrackedRange *r)
{
    m_ranges.erase(std::remove(m_ranges.begin(), m_ranges.end(), r), m_ranges.end());
}

char16_t Document::charAt(int pos) const
{
    if (pos < 0 || pos >= length())
        return 0;
    return m_text[pos].unicode();
}

quint32 Document::charFormatIndexAt(int pos) const
{
    if (pos < 0 || pos >= length())
        return 0;
    return m_fmt[size_t(pos)];
}

const CharFormat &Document::charFormatAt(int pos) const
{
    return m_charFormats.at(charFormatIndexAt(pos));
}

quint32 Document::paraFormatIndexAt(int markPos) const
{
    const char16_t c = charAt(markPos);
    if (c == marks::Paragraph || c == marks::Cell)
        return m_aux[size_t(markPos)];
    if (c == marks::Section) {
        const quint32 i = m_aux[size_t(markPos)];
        return i < m_sections.size() ? m_sections[i].paraFormat : 0;
    }
    if (c == marks::Row) {
        // A row mark takes the format of the cell paragraph before it.
        if (markPos > 0 && charAt(markPos - 1) == marks::Cell)
            return m_aux[size_t(markPos - 1)];
    }
    return 0;
}

void Document::setParaFormatIndexAt(int markPos, quint32 index)
{
    const char16_t c = charAt(markPos);
    if (c == marks::Paragraph || c == marks::Cell)
        m_aux[size_t(markPos)] = index;
    else if (c == marks::Section && m_aux[size_t(markPos)] < m_sections.size())
        m_sections[m_aux[size_t(markPos)]].paraFormat = index;
}

const ParaFormat &Document::paraFormatAt(int markPos) const
{
    return m_paraFormats.at(paraFormatIndexAt(markPos));
}

int Document::depthAt(int markPos) const
{
    if (charAt(markPos) == marks::Row) {
        const quint32 i = m_aux[size_t(markPos)];
        return i < m_rows.size() ? m_rows[i].depth : 1;
    }
    return paraFormatAt(markPos).depth;
}

const RowFormat &Document::rowFormatAt(int rowMarkPos) const
{
    static const RowFormat empty;
    if (charAt(rowMarkPos) != marks::Row)
        return empty;
    const quint32 i = m_aux[size_t(rowMarkPos)];
    return i < m_rows.size() ? m_rows[i].format : empty;
}

const SectionFormat &Document::sectionFormatAt(int sectionMarkPos) const
{
    if (charAt(sectionMarkPos) != marks::Section)
        return m_finalSection;
    const quint32 i = m_aux[size_t(sectionMarkPos)];
    return i < m_sections.size() ? m_sections[i].format : m_finalSection;
}

void Document::setFinalSection(const SectionFormat &f)
{
    touch();
    m_finalSection = f;
}

const SectionFormat &Document::sectionFormatFor(int pos) const
{
    for (const Structure::Section &s : structure().sections)
        if (pos <= s.end)
            return s.isFinal ? m_finalSection : sectionFormatAt(s.end);
    return m_finalSection;
}

int Document::ensureFont(const QString &name)
{
    const int existing = m_fonts.numberOf(name);
    if (existing >= 0)
        return existing;
    touch();
    return m_fonts.ensure(name);
}

int Document::ensureColor(const QColor &color)
{
    const int before = m_colors.count();
    const int index = m_colors.ensure(color);
    if (m_colors.count() != before)
        touch();
    return index;
}

QString Document::fontName(const CharFormat &f) const
{
    const Font *font = m_fonts.find(f.font >= 0 ? f.font : m_defaultFont);
    if (!font && !m_fonts.isEmpty())
        font = &m_fonts.fonts().front();
    return font ? font->name : QString();
}

QString Document::plainText(int start, int end) const
{
    start = std::clamp(start, 0, length());
    end = std::clamp(end, start, length());
    QString out;
    out.reserve(end - start);
    for (int i = start; i < end; ++i) {
        const char16_t c = m_text[i].unicode();
        switch (c) {
        case marks::Paragraph:
            out += QLatin1Char('\r');
            break;
        case marks::Cell:
        case marks::Row:
            out += QLatin1Char('\a');
            break;
        case marks::Section:
        case marks::PageBreak:
            out += QLatin1Char('\f');
            break;
        case marks::ColumnBreak:
            out += QChar(0x0E);
            break;
        case marks::LineBreak:
            out += QLatin1Char('\v');
            break;
        case marks::FieldBegin:
        case marks::FieldEnd:
            break;
        case marks::Object:
            if (opaque(int(m_aux[size_t(i)])).isVisible())
                out += QChar(c);
            break;
        default:
            out += QChar(c);
            break;
        }
    }
    return out;
}

const Structure &Document::structure() const
{
    if (!m_structure || m_structureRevision != m_textRevision) {
        m_structure = std::make_unique<Structure>(Structure::build(*this));
        m_structureRevision = m_textRevision;
    }
    return *m_structure;
}

// ---- Fields ---------------------------------------------------------------

const Field &Document::field(int id) const
{
    static const Field none = [] {
        Field f;
        f.alive = false;
        return f;
    }();
    if (id < 0 || id >= int(m_fields.size()))
        return none;
    return m_fields[size_t(id)];
}

std::vector<Structure::FieldSpan> Document::formFields() const
{
    std::vector<Structure::FieldSpan> out;
    for (const Structure::FieldSpan &f : structure().fields)
        if (field(f.id).isFormField())
            out.push_back(f);
    return out;
}

int Document::formFieldByName(const QString &name) const
{
    for (const Structure::FieldSpan &f : structure().fields) {
        const Field &fld = field(f.id);
        if (fld.isFormField() && fld.formField->name.compare(name, Qt::CaseInsensitive) == 0)
            return f.id;
    }
    return -1;
}

QString Document::fieldResult(int id) const
{
    const Structure &s = structure();
    const int i = s.fieldById(id);
    if (i < 0)
        return {};
    return plainText(s.fields[size_t(i)].begin + 1, s.fields[size_t(i)].end);
}

const QString &Document::emptyTextResult()
{
    static const QString fiveEnSpaces(5, QChar(0x2002));
    return fiveEnSpaces;
}

bool Document::setFieldResult(int id, const QString &text)
{
    const Structure &s = structure();
    const int i = s.fieldById(id);
    if (i < 0)
        return false;
    Field &fld = m_fields[size_t(id)];
    if (fld.isFormField() && fld.formField->type != FormFieldType::Text) {
        if (fld.formField->type == FormFieldType::DropDown) {
            const qsizetype k = fld.formField->entries.indexOf(text);
            if (k < 0)
                return false;
            fld.formField->result = int(k);
        } else {
            fld.formField->result = (text == QLatin1String("1")
                                     || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                                        ? 1
                                        : 0;
        }
        fld.formFieldChanged = true;
        touch();
        return true;
    }
    const int begin = s.fields[size_t(i)].begin;
    const int end = s.fields[size_t(i)].end;
    const CharFormat format = charFormatAt(end > begin + 1 ? begin + 1 : begin);
    remove(begin + 1, end);
    QString shown = text;
    if (shown.isEmpty() && fld.isFormField())
        shown = emptyTextResult();
    insertText(begin + 1, shown, format);
    touch();
    return true;
}

bool Document::setFormField(int id, const FormField &options)
{
    if (id < 0 || id >= int(m_fields.size()) || !m_fields[size_t(id)].alive || !m_fields[size_t(id)].isFormField())
        return false;
    Field &fld = m_fields[size_t(id)];
    const QString oldName = fld.formField->name;
    fld.formField = options;
    fld.formFieldChanged = true;
    m_formFieldBookmarksSettled = false;
    if (oldName.compare(options.name, Qt::CaseInsensitive) != 0) {
        const int b = bookmarkIndex(oldName);
        if (b >= 0 && !options.name.isEmpty()) {
            const Bookmark old = m_bookmarks[size_t(b)];
            m_bookmarks.erase(m_bookmarks.begin() + b);
            addBookmark(options.name, old.start, old.end);
        }
    }
    touch();
    return true;
}

int Document::insertFormField(int pos, const FormField &options, const QString &result, const CharFormat &format)
{
    if (pos < 0 || pos >= length() || charAt(pos) == marks::Row)
        return -1;
    Field fld;
    switch (options.type) {
    case FormFieldType::Text:
        fld.instruction = QStringLiteral(" FORMTEXT ");
        break;
    case FormFieldType::CheckBox:
        fld.instruction = QStringLiteral(" FORMCHECKBOX ");
        break;
    case FormFieldType::DropDown:
        fld.instruction = QStringLiteral(" FORMDROPDOWN ");
        break;
    }
    fld.formField = options;
    fld.formFieldChanged = true;
    // A field of a name no other field has gets its bookmark below whatever
    // the passes on the way did with a bookmark of that name, and the other
    // fields are left as they were: when they were settled, the passes are
    // skipped and all is settled after (so a program writing a document
    // with form fields costs no pass per field).
    // (Settled, every named field has a bookmark of its name: a name no
    // bookmark has is one no field has.)
    const bool uniqueName = m_formFieldBookmarksSettled && !options.name.trimmed().isEmpty()
                            && bookmarkIndex(options.name) < 0;
    const int id = int(m_fields.size());
    m_fields.push_back(fld);
    m_formFieldBookmarksSettled = uniqueName;
    const quint32 fi = m_charFormats.intern(format);
    insertRaw(pos, QString(QChar(marks::FieldBegin)) + QChar(marks::FieldEnd), {fi, fi}, {quint32(id), quint32(id)});
    adjustForInsert(pos, 2);
    QString shown = result;
    if (options.type == FormFieldType::Text && shown.isEmpty())
        shown = emptyTextResult();
    if (options.type != FormFieldType::Text)
        shown.clear();
    const int added = shown.isEmpty() ? 0 : insertText(pos + 1, shown, format);
    if (!options.name.isEmpty())
        addBookmark(options.name, pos, pos + 2 + added);
    if (uniqueName)
        m_formFieldBookmarksSettled = true;
    touch();
    return id;
}

bool Document::ensureFormFieldBookmarks()
{
    bool changed = false;
    QHash<QString, int> byName;
    for (int i = 0; i < int(m_bookmarks.size()); ++i)
        byName.insert(m_bookmarks[size_t(i)].name.toCaseFolded(), i);
    for (const Structure::FieldSpan &f : structure().fields) {
        const Field &fld = m_fields[size_t(f.id)];
        if (!fld.isFormField() || fld.formField->name.isEmpty())
            continue;
        const QString key = fld.formField->name.toCaseFolded();
        const int b = byName.value(key, -1);
        if (b < 0)
            byName.insert(key, int(m_bookmarks.size()));
        if (b < 0) {
            m_bookmarks.push_back(Bookmark{fld.formField->name, f.begin, f.end + 1});
            changed = true;
            continue;
        }
        // A bookmark written inside the field's instruction starts just
        // after the field's first mark: let it hold the whole field.
        Bookmark &bm = m_bookmarks[size_t(b)];
        if (bm.start == f.begin + 1 && bm.end >= f.begin + 1) {
            bm.start = f.begin;
            changed = true;
        }
        if (bm.start == f.begin && bm.end == f.end) {
            bm.end = f.end + 1;
            changed = true;
        }
    }
    // A pass that changed nothing leaves a state that insertions keep: they
    // move bookmarks and field marks alike, so no bookmark comes to start
    // just after its field's first mark or to end on its last, and no field
    // or name comes or goes.
    m_formFieldBookmarksSettled = !changed;
    return changed;
}

const OpaqueGroup &Document::opaque(int id) const
{
    static const OpaqueGroup none;
    if (id < 0 || id >= int(m_opaque.size()))
        return none;
    return m_opaque[size_t(id)];
}

int Document::opaqueAt(int pos) const
{
    if (charAt(pos) != marks::Object)
        return -1;
    return int(m_aux[size_t(pos)]);
}

int Document::fieldAt(int pos) const
{
    const char16_t c = charAt(pos);
    if (c != marks::FieldBegin && c != marks::FieldEnd)
        return -1;
    return int(m_aux[size_t(pos)]);
}

// ---- Bookmarks --------------------------------------------------------------

int Document::bookmarkIndex(const QString &name) const
{
    return m_bookmarks.indexOf(name);
}

std::vector<Bookmark> Document::bookmarks() const
{
    std::vector<Bookmark> out = m_bookmarks.list();
    std::stable_sort(out.begin(), out.end(), [](const Bookmark &a, const Bookmark &b) {
        if (a.start != b.start)
            return a.start < b.start;
        if (a.end != b.end)
            return a.end < b.end;
        return a.name < b.name;
    });
    return out;
}

std::optional<Bookmark> Document::bookmark(const QString &name) const
{
    const int i = bookmarkIndex(name);
    if (i < 0)
        return std::nullopt;
    return m_bookmarks[size_t(i)];
}

bool Document::addBookmark(const QString &name, int start, int end)
{
    if (name.trimmed().isEmpty() || start < 0 || end < start || end > length())
        return false;
    const int i = bookmarkIndex(name);
    if (i >= 0)
        m_bookmarks[size_t(i)] = Bookmark{name, start, end};
    else
        m_bookmarks.push_back(Bookmark{name, start, end});
    m_formFieldBookmarksSettled = false;
    touch();
    return true;
}

bool Document::removeBookmark(const QString &name)
{
    const int i = bookmarkIndex(name);
    // A form field's bookmark goes only with the field.
    if (i < 0 || formFieldByName(name) >= 0)
        return false;
    m_bookmarks.erase(m_bookmarks.begin() + i);
    m_formFieldBookmarksSettled = false;
    touch();
    return true;
}

// ---- Editing ----------------------------------------------------------------

void Document::insertRaw(int pos, const QString &chars, const std::vector<quint32> &fmt, const std::vector<quint32> &aux)
{
    m_text.insert(pos, chars.constData(), chars.size());
    m_fmt.insert(pos, fmt.data(), qsizetype(fmt.size()));
    m_aux.insert(pos, aux.data(), qsizetype(aux.size()));
    touchText();
}

void Document::adjustForInsert(int pos, int count)
{
    m_bookmarks.shiftForInsert(pos, count);
    for (TrackedRange *r : m_ranges) {
        if (r->m_start > pos)
            r->m_start += count;
        if (r->m_end >= pos)
            r->m_end += count;
    }
    // A named form field keeps the bookmark that names it (settled already
    // unless something other than an insertion changed since the last pass;
    // so typing costs no pass over the document's fields).
    if (!m_fields.empty() && !m_formFieldBookmarksSettled)
        ensureFormFieldBookmarks();
}

int Document::insertText(int pos, const QString &text, const CharFormat &format)
{
    if (pos < 0 || pos >= length() || charAt(pos) == marks::Row || text.isEmpty())
        return 0;
    // New paragraph marks take the format of the paragraph they split.
    int mark = pos;
    while (mark < length() - 1 && !marks::isParagraphEnd(charAt(mark)))
        ++mark;
    const quint32 paraIndex = paraFormatIndexAt(mark);
    const quint32 fi = m_charFormats.intern(format);
    // Converted in place into buffers of the text's size, then put in the
    // story at once.
    QVarLengthArray<QChar, 256> chars(text.size());
    QVarLengthArray<quint32, 256> aux(text.size());
    qsizetype count = 0;
    const QChar *in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i].unicode();
        char16_t out = c;
        quint32 a = 0;
        if (c >= 0x20 && c != 0x7F && c != marks::Object) {
            // ordinary text
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && in[i + 1] == QLatin1Char('\n'))
                ++i;
            out = marks::Paragraph;
            a = paraIndex;
        } else if (c == u'\v') {
            out = marks::LineBreak;
        } else if (c == u'\f') {
            out = marks::PageBreak;
        } else if (c == u'\t') {
            out = c;
        } else if (c < 0x20 || c == 0x7F) {
            continue;
        } else if (c == marks::Object) {
            out = 0xFFFD;
        }
        chars[count] = QChar(out);
        aux[count] = a;
        ++count;
    }
    if (count == 0)
        return 0;
    m_text.insert(pos, chars.constData(), count);
    m_fmt.insert(pos, count, fi);
    m_aux.insert(pos, aux.constData(), count);
    touchText();
    adjustForInsert(pos, int(count));
    return int(count);
}

bool Document::insertBreak(int pos, char16_t mark, const CharFormat &format, const SectionFormat &section)
{
    if (pos < 0 || pos >= length() || charAt(pos) == marks::Row)
        return false;
    const quint32 fi = m_charFormats.intern(format);
    if (mark == marks::PageBreak || mark == marks::ColumnBreak || mark == marks::LineBreak) {
        insertRaw(pos, QString(QChar(mark)), {fi}, {0});
        adjustForInsert(pos, 1);
        return true;
    }
    if (mark != marks::Section)
        return false;
    const Structure &s = structure();
    const int p = s.paragraphAt(pos);
    if (p < 0 || s.paragraphs[size_t(p)].depth != 0)
        return false;
    SectionRecord rec;
    rec.format = section;
    rec.paraFormat = paraFormatIndexAt(s.paragraphs[size_t(p)].end);
    m_sections.push_back(rec);
    insertRaw(pos, QString(QChar(marks::Section)), {fi}, {quint32(m_sections.size() - 1)});
    adjustForInsert(pos, 1);
    return true;
}

void Document::applyDeletion(int start, const std::vector<char> &mask)
{
    const int n = int(mask.size());
    std::vector<int> before(size_t(n) + 1, 0);
    for (int i = 0; i < n; ++i)
        before[size_t(i) + 1] = before[size_t(i)] + (mask[size_t(i)] ? 1 : 0);
    const int total = before[size_t(n)];
    if (total == 0)
        return;
    auto mapPos = [&](int p) {
        if (p <= start)
            return p;
        if (p >= start + n)
            return p - total;
        return p - before[size_t(p - start)];
    };
    auto deletedAt = [&](int p) { return p >= start && p < start + n && mask[size_t(p - start)]; };

    // Fields whose marks go lose their record.
    bool fieldMarksGo = false;
    for (int i = 0; i < n; ++i) {
        if (!mask[size_t(i)])
            continue;
        const char16_t c = charAt(start + i);
        fieldMarksGo = fieldMarksGo || c == marks::FieldBegin || c == marks::FieldEnd;
        if (c == marks::FieldBegin && m_aux[size_t(start + i)] < m_fields.size())
            m_fields[m_aux[size_t(start + i)]].alive = false;
    }
    // Bookmarks whose text is all gone go too.
    m_bookmarks.applyRemoval(
        [&](const Bookmark &b) {
            if (b.start == b.end)
                return deletedAt(b.start - 1) && deletedAt(b.start);
            for (int p = b.start; p < b.end; ++p)
                if (!deletedAt(p))
                    return false;
            return true;
        },
        mapPos);
    for (TrackedRange *r : m_ranges) {
        r->m_start = mapPos(r->m_start);
        r->m_end = mapPos(r->m_end);
    }

    // Each run of deleted code units goes from the buffers, the last first,
    // so the gaps move only within the range.
    for (int i = n; i > 0;) {
        if (!mask[size_t(i - 1)]) {
            --i;
            continue;
        }
        int j = i;
        while (j > 0 && mask[size_t(j - 1)])
            --j;
        m_text.erase(start + j, i - j);
        m_fmt.erase(start + j, i - j);
        m_aux.erase(start + j, i - j);
        i = j;
    }
    touchText();
    // A named form field keeps the bookmark that names it. With every field
    // mark kept, a settled state stays settled: the marks and the bookmarks
    // around them move alike, and a form field's bookmark, holding its marks,
    // cannot have gone.
    if (!m_fields.empty() && (fieldMarksGo || !m_formFieldBookmarksSettled))
        ensureFormFieldBookmarks();
}

void Document::remove(int start, int end)
{
    start = std::clamp(start, 0, length());
    end = std::clamp(end, start, length());
    if (start >= end)
        return;
    // Text and inline breaks alone: nothing in the range can cut a field or
    // end a paragraph, cell or row, so every code unit goes and the structure
    // is not built (deleting then costs what typing costs, in any document).
    bool plain = true;
    for (int i = start; i < end && plain; ++i) {
        const char16_t c = charAt(i);
        plain = !marks::isParagraphEnd(c) && c != marks::FieldBegin && c != marks::FieldEnd;
    }
    if (plain) {
        applyDeletion(start, std::vector<char>(size_t(end - start), 1));
        return;
    }
    const Structure &s = structure();
    // Grow the range over every field it cuts into.
    bool grown = true;
    while (grown) {
        grown = false;
        for (const Structure::FieldSpan &f : s.fields) {
            const bool beginIn = f.begin >= start && f.begin < end;
            const bool endIn = f.end >= start && f.end < end;
            if (beginIn != endIn) {
                start = std::min(start, f.begin);
                end = std::max(end, f.end + 1);
                grown = true;
            }
        }
    }
    const int n = end - start;
    std::vector<char> mask(size_t(n), 1);
    for (int i = start; i < end; ++i) {
        const char16_t c = charAt(i);
        if (c == marks::Cell || c == marks::Row) {
            mask[size_t(i - start)] = 0;
        } else if (c == marks::Paragraph || c == marks::Section) {
            if (i == length() - 1) {
                mask[size_t(i - start)] = 0;
                continue;
            }
            const int p = s.paragraphAt(i);
            const Structure::Paragraph &para = s.paragraphs[size_t(p)];
            const bool whole = para.start >= start;
            bool joinable = false;
            if (p + 1 < int(s.paragraphs.size())) {
                const Structure::Paragraph &next = s.paragraphs[size_t(p) + 1];
                joinable = next.depth == para.depth && next.mark != marks::Row;
            }
            if (!whole && !joinable)
                mask[size_t(i - start)] = 0;
        }
    }
    // Whole rows inside the range go with all their marks.
    for (const Structure::Row &r : s.rows) {
        if (r.start >= start && r.end < end)
            for (int i = r.start; i <= r.end; ++i)
                mask[size_t(i - start)] = 1;
    }
    applyDeletion(start, mask);
}

void Document::applyCharFormat(int start, int end, const std::function<void(CharFormat &)> &change)
{
    start = std::clamp(start, 0, length());
    end = std::clamp(end, start, length());
    if (start >= end)
        return;
    QHash<quint32, quint32> mapped;
    for (int i = start; i < end; ++i) {
        // A row mark shows nothing and keeps no format.
        if (charAt(i) == marks::Row)
            continue;
        const quint32 old = m_fmt[size_t(i)];
        auto it = mapped.constFind(old);
        if (it == mapped.constEnd()) {
            CharFormat f = m_charFormats.at(old);
            change(f);
            it = mapped.insert(old, m_charFormats.intern(f));
        }
        m_fmt[size_t(i)] = *it;
    }
    touch();
}

void Document::applyParaFormat(int start, int end, const std::function<void(ParaFormat &)> &change)
{
    const Structure &s = structure();
    start = std::clamp(start, 0, length() - 1);
    end = std::clamp(end, start, length() - 1);
    const int first = s.paragraphAt(start);
    const int last = s.paragraphAt(end > start ? end - 1 : end);
    std::vector<int> markPositions;
    for (int p = first; p <= last && p >= 0; ++p)
        if (s.paragraphs[size_t(p)].mark != marks::Row)
            markPositions.push_back(s.paragraphs[size_t(p)].end);
    for (int m : markPositions) {
        ParaFormat f = paraFormatAt(m);
        const int depth = f.depth;
        change(f);
        f.depth = depth;
        setParaFormatIndexAt(m, m_paraFormats.intern(f));
    }
    touch();
}

CharFormat Document::insertionFormat(int pos) const
{
    if (pos > 0 && pos <= length()) {
        const char16_t before = charAt(pos - 1);
        if (!marks::isParagraphEnd(before))
            return charFormatAt(pos - 1);
    }
    return charFormatAt(std::min(pos, length() - 1));
}

// ---- Tables -------------------------------------------------------------------

int Document::insertTable(int pos, int rows, int columns, int totalWidth)
{
    if (rows < 1 || columns < 1 || rows > 32767 || columns > 63 || pos < 0 || pos >= length()
        || charAt(pos) == marks::Row)
        return -1;
    {
        const Structure &s = structure();
        const int p = s.paragraphAt(pos);
        if (s.paragraphs[size_t(p)].depth >= MaxTableDepth)
            return -1;
        if (s.paragraphs[size_t(p)].start != pos) {
            insertText(pos, QStringLiteral("\r"), charFormatAt(pos));
            ++pos;
        }
    }
    const Structure &s = structure();
    const int p = s.paragraphAt(pos);
    const Structure::Paragraph &para = s.paragraphs[size_t(p)];
    ParaFormat cellPara = paraFormatAt(para.end);
    cellPara.depth = para.depth + 1;
    const quint32 cellParaIndex = m_paraFormats.intern(cellPara);
    const quint32 fi = m_fmt[size_t(pos)];

    RowFormat row;
    row.gap = 108;
    row.left = -108;
    totalWidth = std::clamp(totalWidth, columns, 31680);
    for (int c = 0; c < columns; ++c) {
        CellFormat cell;
        cell.rightEdge = row.left + int(qint64(totalWidth) * (c + 1) / columns);
        row.cells.push_back(cell);
    }
    QString chars;
    std::vector<quint32> aux;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            chars += QChar(marks::Cell);
            aux.push_back(cellParaIndex);
        }
        m_rows.push_back(RowRecord{row, para.depth + 1});
        chars += QChar(marks::Row);
        aux.push_back(quint32(m_rows.size() - 1));
    }
    std::vector<quint32> fmt(size_t(chars.size()), fi);
    for (qsizetype k = 0; k < chars.size(); ++k)
        if (chars[k] == QChar(marks::Row))
            fmt[size_t(k)] = 0;
    insertRaw(pos, chars, fmt, aux);
    adjustForInsert(pos, int(chars.size()));
    return pos;
}

bool Document::setColumnWidth(int table, int column, int width)
{
    const Structure &s = structure();
    if (table < 0 || table >= int(s.tables.size()) || column < 0 || width < 0)
        return false;
    width = std::min(width, 31680);
    for (int r : s.tables[size_t(table)].rows) {
        RowFormat &f = m_rows[m_aux[size_t(s.rows[size_t(r)].end)]].format;
        if (column >= int(f.cells.size()))
            continue;
        const int delta = width - f.cellWidth(column);
        for (size_t k = size_t(column); k < f.cells.size(); ++k)
            f.cells[k].rightEdge += delta;
    }
    touch();
    return true;
}

bool Document::setCellBorder(int table, int row, int column, CellEdge edge, const Border &border)
{
    const Structure &s = structure();
    const int c = s.cell(table, row, column);
    if (c < 0)
        return false;
    const Structure::Row &r = s.rows[size_t(s.cells[size_t(c)].row)];
    RowFormat &f = m_rows[m_aux[size_t(r.end)]].format;
    while (int(f.cells.size()) <= column) {
        CellFormat extra;
        extra.rightEdge = (f.cells.empty() ? f.left : f.cells.back().rightEdge) + 1440;
        f.cells.push_back(extra);
    }
    CellFormat &cell = f.cells[size_t(column)];
    switch (edge) {
    case CellEdge::Top:
        cell.top = border;
        break;
    case CellEdge::Left:
        cell.left = border;
        break;
    case CellEdge::Bottom:
        cell.bottom = border;
        break;
    case CellEdge::Right:
        cell.right = border;
        break;
    }
    touch();
    return true;
}

bool Document::setOutsideBorders(int table, int r0, int r1, int c0, int c1, const Border &border)
{
    const Structure &s = structure();
    if (table < 0 || table >= int(s.tables.size()))
        return false;
    const Structure::Table t = s.tables[size_t(table)];
    r0 = std::max(r0, 0);
    r1 = std::min(r1, int(t.rows.size()) - 1);
    bool any = false;
    for (int r = r0; r <= r1; ++r) {
        const int cellCount = int(s.rows[size_t(t.rows[size_t(r)])].cells.size());
        const int first = std::max(c0, 0);
        const int last = std::min(c1, cellCount - 1);
        for (int c = first; c <= last; ++c) {
            if (r == r0)
                any |= setCellBorder(table, r, c, CellEdge::Top, border);
            if (r == r1)
                any |= setCellBorder(table, r, c, CellEdge::Bottom, border);
            if (c == first)
                any |= setCellBorder(table, r, c, CellEdge::Left, border);
            if (c == last)
                any |= setCellBorder(table, r, c, CellEdge::Right, border);
        }
    }
    return any;
}

bool Document::setRowFormat(int table, int row, const RowFormat &format)
{
    const Structure &s = structure();
    if (table < 0 || table >= int(s.tables.size()) || row < 0 || row >= int(s.tables[size_t(table)].rows.size()))
        return false;
    const int rowMark = s.rows[size_t(s.tables[size_t(table)].rows[size_t(row)])].end;
    m_rows[m_aux[size_t(rowMark)]].format = format;
    touch();
    return true;
}

std::pair<int, int> Document::cellContent(int cell) const
{
    const Structure &s = structure();
    if (cell < 0 || cell >= int(s.cells.size()))
        return {0, 0};
    return {s.cells[size_t(cell)].start, s.cells[size_t(cell)].end};
}

// ---- Search -------------------------------------------------------------------

std::optional<std::pair<int, int>> Document::find(const QString &what, int from, const FindOptions &options) const
{
    if (what.isEmpty())
        return std::nullopt;
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QString &story = text();
    auto matchesWord = [&](qsizetype at) {
        if (!options.wholeWord)
            return true;
        const bool beforeOk = at == 0 || !isWordChar(story[at - 1]);
        const qsizetype after = at + what.size();
        const bool afterOk = after >= story.size() || !isWordChar(story[after]);
        return beforeOk && afterOk;
    };
    auto search = [&](qsizetype start, qsizetype limitLow, qsizetype limitHigh) -> qsizetype {
        if (options.forward) {
            qsizetype at = start;
            while (true) {
                at = story.indexOf(what, at, cs);
                if (at < 0 || at + what.size() > limitHigh)
                    return -1;
                if (matchesWord(at))
                    return at;
                ++at;
            }
        }
        qsizetype at = start - what.size();
        while (at >= limitLow) {
            at = story.lastIndexOf(what, at, cs);
            if (at < limitLow)
                return -1;
            if (matchesWord(at))
                return at;
            --at;
        }
        return -1;
    };
    from = std::clamp(from, 0, length());
    qsizetype hit = search(from, 0, length());
    if (hit < 0 && options.wrap)
        hit = options.forward ? search(0, 0, from + what.size()) : search(length(), from, length());
    if (hit < 0)
        return std::nullopt;
    return std::make_pair(int(hit), int(hit + what.size()));
}

// ---- Invariants ---------------------------------------------------------------

bool Document::checkInvariants(QString *why) const
{
    auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    if (m_fmt.size() != m_text.size() || m_aux.size() != m_text.size())
        return fail(QStringLiteral("format arrays out of step with the text"));
    for (int i = 0; i < length(); ++i) {
        const char16_t c = m_text[i].unicode();
        if (m_fmt[size_t(i)] >= m_charFormats.size())
            return fail(QStringLiteral("bad char format at %1").arg(i));
        if (c < 0x20 && c != u'\t' && !marks::isMark(c))
            return fail(QStringLiteral("control character at %1").arg(i));
        const quint32 a = m_aux[size_t(i)];
        if ((c == marks::Paragraph || c == marks::Cell) && a >= m_paraFormats.size())
            return fail(QStringLiteral("bad paragraph format at %1").arg(i));
        if (c == marks::Row && a >= m_rows.size())
            return fail(QStringLiteral("bad row record at %1").arg(i));
        if (c == marks::Section && a >= m_sections.size())
            return fail(QStringLiteral("bad section record at %1").arg(i));
        if ((c == marks::FieldBegin || c == marks::FieldEnd) && a >= m_fields.size())
            return fail(QStringLiteral("bad field at %1").arg(i));
        if (c == marks::Object && a >= m_opaque.size())
            return fail(QStringLiteral("bad kept content at %1").arg(i));
    }
    const Structure &s = structure();
    if (!s.valid)
        return fail(s.error);
    for (const Bookmark &b : m_bookmarks)
        if (b.start < 0 || b.end < b.start || b.end > length())
            return fail(QStringLiteral("bookmark %1 out of range").arg(b.name));
    return true;
}

} // namespace word

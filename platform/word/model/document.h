#pragma once

#include "platform/word/model/bookmark.h"
#include "platform/word/model/bookmarklist.h"
#include "platform/word/model/charformat.h"
#include "platform/word/model/colortable.h"
#include "platform/word/model/field.h"
#include "platform/word/model/fonttable.h"
#include "platform/word/model/gapbuffer.h"
#include "platform/word/model/interner.h"
#include "platform/word/model/marks.h"
#include "platform/word/model/opaquegroup.h"
#include "platform/word/model/pagesetup.h"
#include "platform/word/model/paraformat.h"
#include "platform/word/model/rowformat.h"
#include "platform/word/model/sectionformat.h"
#include "platform/word/model/structure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace word {

class TrackedRange;

enum class CellEdge : quint8 { Top = 1, Left = 2, Bottom = 4, Right = 8 };

// Options of a text search.
struct FindOptions
{
    bool matchCase = false;
    bool wholeWord = false;
    bool forward = true;
    bool wrap = true;
};

// A word-processor document: one story of text and marks (see marks.h) with a
// format per code unit, bookmarks, fields with form fields, tables and
// sections, and everything read from a file that the model does not
// interpret, kept to be written back in its place.
//
// Invariants (checkInvariants): the story ends with a depth-0 paragraph mark;
// every table cell ends with a cell mark, every row with a row mark right
// after its last cell mark; depth changes only where rows begin and end;
// section marks only outside tables; field marks are balanced.
class Document
{
public:
    Document();
    ~Document();
    Document &operator=(const Document &) = delete;
    // A copy of the whole model, as reading the same file again would make
    // it; cursors and ranges on this document stay with it.
    std::unique_ptr<Document> copy() const;

    // ---- The story -------------------------------------------------------
    // The whole story as one string, made again after the text changed (a
    // cost in the size of the document: the typing path does not ask).
    const QString &text() const { return m_text.string(); }
    int length() const { return int(m_text.size()); }
    char16_t charAt(int pos) const;
    quint32 charFormatIndexAt(int pos) const;
    // The char format index of every code unit in one piece (length()
    // entries), valid until the next change: for passes over many positions.
    const quint32 *charFormatIndexes() const { return m_fmt.constData(); }
    const CharFormat &charFormatAt(int pos) const;
    const CharFormat &charFormat(quint32 index) const { return m_charFormats.at(index); }
    quint32 internCharFormat(const CharFormat &f) { return m_charFormats.intern(f); }
    // The format of the paragraph whose mark is at markPos (paragraph, cell,
    // section or row mark).
    const ParaFormat &paraFormatAt(int markPos) const;
    // Table depth of the mark at markPos.
    int depthAt(int markPos) const;
    const RowFormat &rowFormatAt(int rowMarkPos) const;
    const SectionFormat &sectionFormatAt(int sectionMarkPos) const;
    const SectionFormat &finalSection() const { return m_finalSection; }
    void setFinalSection(const SectionFormat &f);
    // Format of the section holding pos.
    const SectionFormat &sectionFormatFor(int pos) const;

    // Text of [start, end): paragraph marks become "\r", cell and row marks
    // "\a", page and section breaks "\f", line breaks "\v"; field marks are
    // left out (only results show); kept content that shows (pictures,
    // objects, footnotes) is U+FFFC and the rest is left out.
    QString plainText(int start, int end) const;
    QString plainText() const { return plainText(0, length()); }

    const Structure &structure() const;
    quint64 revision() const { return m_revision; }

    // ---- Tables of the document -----------------------------------------
    const FontTable &fonts() const { return m_fonts; }
    const ColorTable &colors() const { return m_colors; }
    // The number of the font with this name, added when missing.
    int ensureFont(const QString &name);
    // The colour-table index of this colour, added when missing.
    int ensureColor(const QColor &color);
    const PageSetup &pageSetup() const { return m_pageSetup; }
    void setPageSetup(const PageSetup &p)
    {
        touch();
        m_pageSetup = p;
    }
    int defaultFont() const { return m_defaultFont; }
    void setDefaultFont(int number)
    {
        touch();
        m_defaultFont = number;
    }
    // Name of the font a format uses (its own, else the default font).
    QString fontName(const CharFormat &f) const;

    // ---- Fields ------------------------------------------------------------
    int fieldCount() const { return int(m_fields.size()); }
    const Field &field(int id) const;
    // Live fields in story order.
    std::vector<Structure::FieldSpan> fieldSpans() const { return structure().fields; }
    // Live form fields in story order (text, check-box and drop-down alike).
    std::vector<Structure::FieldSpan> formFields() const;
    // The form field with this name (case-insensitive), or -1.
    int formFieldByName(const QString &name) const;
    // The shown result of a field (text between its marks).
    QString fieldResult(int id) const;
    // Replaces the shown result; "\r" in the text starts a new paragraph. An
    // empty result of a text form field shows as five en spaces.
    bool setFieldResult(int id, const QString &text);
    // Replaces a form field's options; a changed name renames its bookmark.
    bool setFormField(int id, const FormField &options);
    // Inserts a form field at pos with its shown result, and a bookmark of
    // its name around it; returns the field id or -1.
    int insertFormField(int pos, const FormField &options, const QString &result, const CharFormat &format);

    static const QString &emptyTextResult();

    // ---- Kept content -----------------------------------------------------
    int opaqueCount() const { return int(m_opaque.size()); }
    const OpaqueGroup &opaque(int id) const;
    // The kept content, or field, whose mark is at pos; -1 when none is there.
    int opaqueAt(int pos) const;
    int fieldAt(int pos) const;
    const QByteArray &prologue() const { return m_prologue; }
    QByteArray charsetWord() const { return m_charsetWord; }
    int ansiCodePage() const { return m_ansiCodePage; }

    // ---- Bookmarks ---------------------------------------------------------
    // Bookmarks ordered by start, then end, then name.
    std::vector<Bookmark> bookmarks() const;
    int bookmarkCount() const { return int(m_bookmarks.size()); }
    std::optional<Bookmark> bookmark(const QString &name) const;
    // Adds a bookmark or moves the one with this name (names compare without
    // regard to case); false for an empty name or a range outside the story.
    bool addBookmark(const QString &name, int start, int end);
    // Removes a bookmark; the bookmark of a form field goes only with it.
    bool removeBookmark(const QString &name);

    // ---- Editing ------------------------------------------------------------
    // Inserts text at pos in the given format; "\r" (or "\r\n", "\n") starts
    // a new paragraph, "\v" is a line break and "\f" a page break; other
    // control characters are dropped. Returns the number of code units
    // inserted (0 where text cannot go, before a row mark).
    int insertText(int pos, const QString &text, const CharFormat &format);
    // Inserts one mark (page, column or line break, or a section break that
    // ends the paragraph at pos).
    bool insertBreak(int pos, char16_t mark, const CharFormat &format, const SectionFormat &section = {});
    // Deletes [start, end). Fields partly inside grow the range to all of
    // them; cell and row marks stay unless whole rows are inside; the final
    // paragraph mark always stays.
    void remove(int start, int end);
    void applyCharFormat(int start, int end, const std::function<void(CharFormat &)> &change);
    // Changes the formats of every paragraph touching [start, end].
    void applyParaFormat(int start, int end, const std::function<void(ParaFormat &)> &change);
    // The format new text at pos takes: that of the character before it in
    // the same paragraph, else of the character at pos.
    CharFormat insertionFormat(int pos) const;

    // Tables nest at most this deep.
    static constexpr int MaxTableDepth = 64;

    // A table of rows x columns before the paragraph at pos (split there when
    // pos is inside it); nested when pos is in a cell. totalWidth in twips.
    // Returns the position of its first cell, or -1 (also beyond
    // MaxTableDepth).
    int insertTable(int pos, int rows, int columns, int totalWidth = 8640);
    // Structure table index based operations (valid until the next edit).
    bool setColumnWidth(int table, int column, int width);
    bool setCellBorder(int table, int row, int column, CellEdge edge, const Border &border);
    // Borders on the outer edges of the block of cells rows r0..r1, columns c0..c1.
    bool setOutsideBorders(int table, int r0, int r1, int c0, int c1, const Border &border);
    bool setRowFormat(int table, int row, const RowFormat &format);
    // [start, end) of a cell's content (its mark excluded).
    std::pair<int, int> cellContent(int cell) const;

    // ---- Search -------------------------------------------------------------
    // The next match of what from `from` ([start, end)), or nullopt.
    std::optional<std::pair<int, int>> find(const QString &what, int from, const FindOptions &options = {}) const;

    // ---- State -----------------------------------------------------------------
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    // After the document was saved as bytes: those are now what an
    // unchanged document is written as.
    void markSaved(const QByteArray &bytes)
    {
        m_original = bytes;
        m_modified = false;
    }
    // The bytes the document was read from; written back as they are while
    // the document is not modified.
    const QByteArray &originalRtf() const { return m_original; }
    void setOriginalRtf(const QByteArray &bytes) { m_original = bytes; }

    bool checkInvariants(QString *why = nullptr) const;

private:
    friend class RtfParser;
    friend class RtfEmitter;
    friend class TrackedRange;
    friend class Structure;

    struct RowRecord
    {
        RowFormat format;
        int depth = 1;
    };
    struct SectionRecord
    {
        SectionFormat format;
        quint32 paraFormat = 0;
    };

    explicit Document(const Document &other);

    void touch();
    void touchText();
    void attach(TrackedRange *r);
    void detach(TrackedRange *r);
    void adjustForInsert(int pos, int count);
    // Applies a deletion given as a mask over [start, start + mask.size()).
    void applyDeletion(int start, const std::vector<char> &mask);
    void insertRaw(int pos, const QString &chars, const std::vector<quint32> &fmt, const std::vector<quint32> &aux);
    quint32 paraFormatIndexAt(int markPos) const;
    void setParaFormatIndexAt(int markPos, quint32 index);
    int bookmarkIndex(const QString &name) const;
    // Gives every named form field its bookmark; true when it changed any.
    bool ensureFormFieldBookmarks();

    // The story in gap buffers, so that an edit moves only what lies between
    // it and the one before.
    StoryText m_text;
    GapBuffer<quint32> m_fmt; // char format index per code unit
    GapBuffer<quint32> m_aux; // per mark: para format, row/section record, field or kept content id
    Interner<CharFormat> m_charFormats;
    Interner<ParaFormat> m_paraFormats;
    std::vector<RowRecord> m_rows;
    std::vector<SectionRecord> m_sections;
    std::vector<Field> m_fields;
    std::vector<OpaqueGroup> m_opaque;
    BookmarkList m_bookmarks;
    SectionFormat m_finalSection;
    FontTable m_fonts;
    ColorTable m_colors;
    PageSetup m_pageSetup;
    int m_defaultFont = 0;
    QByteArray m_prologue; // document-level groups and words kept as read
    QByteArray m_charsetWord = "ansi";
    int m_ansiCodePage = -1;
    QByteArray m_original;
    bool m_modified = false;
    quint64 m_revision = 0;
    mutable std::unique_ptr<Structure> m_structure;
    quint64 m_textRevision = 0;
    mutable quint64 m_structureRevision = ~quint64(0);
    std::vector<TrackedRange *> m_ranges;
    // Whether a pass of ensureFormFieldBookmarks would change nothing.
    bool m_formFieldBookmarksSettled = false;
};

} // namespace word

#pragma once

#include "platform/word/model/border.h"
#include "platform/word/model/colortable.h"
#include "platform/word/model/fonttable.h"
#include "platform/word/model/formfield.h"
#include "platform/word/model/structure.h"

#include <QColor>
#include <QLineF>
#include <QRectF>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace word {

class Document;
class FormatMapper;
class ParagraphLayout;

// A document laid out in pages, as it prints: page size and margins from the
// document (each section may have its own), paragraphs broken into lines,
// tables with their column widths and cell borders, page and section breaks.
// Coordinates are twips from a page's top-left corner; a view or a printer
// scales them to its device. The layout follows the document: every query
// lays it out anew first when the document changed since.
class DocumentLayout
{
public:
    // A line of a paragraph placed on a page. origin is where the paragraph's
    // text layout is drawn so that this line lands in place; box is the
    // line's place in its column (the page's text area or a table cell).
    struct PlacedLine
    {
        int paragraph = 0; // index into the document's Structure::paragraphs
        int line = 0;
        QPointF origin;
        QRectF box;
    };
    // A cell border.
    struct Rule
    {
        QLineF line;
        qreal width = 10;
        BorderStyle style = BorderStyle::Single;
        QColor color = Qt::black;
    };
    struct Page
    {
        QSizeF size;
        QRectF textArea;
        int section = 0;
        std::vector<PlacedLine> lines;
        std::vector<Rule> rules;
    };
    // Where a story position shows: its page and its caret line there.
    struct Caret
    {
        int page = -1;
        QRectF rect; // zero width, the height of the line
        bool isValid() const { return page >= 0; }
    };
    // A form field box (check box, drop-down) under a point.
    struct FieldHit
    {
        int fieldId = -1;
        FormFieldType type = FormFieldType::Text;
        QRectF rect;
    };

    explicit DocumentLayout(const Document &doc);
    ~DocumentLayout();
    DocumentLayout(const DocumentLayout &) = delete;
    DocumentLayout &operator=(const DocumentLayout &) = delete;

    const Document &document() const { return m_doc; }

    // Lays the document out anew when it changed; true when it did.
    bool update() const;

    int pageCount() const;
    const Page &page(int index) const;
    // The layout of a paragraph (index into Structure::paragraphs), or null
    // for the marks that end table rows.
    const ParagraphLayout *paragraph(int index) const;

    Caret caret(int pos) const;
    // The story position nearest to a point of a page.
    int hitTest(int page, const QPointF &point) const;
    std::optional<FieldHit> fieldAt(int page, const QPointF &point) const;

    // Line geometry for moving the cursor up and down (see LayoutLineMetrics):
    // the horizontal place of pos on its page, and the position on the line
    // of paragraph p that begins at lineStart nearest to that place.
    qreal xOf(int pos) const;
    int positionOnLine(int lineStart, qreal x) const;

    // The page a story position shows on (-1 when it does not show).
    int pageOf(int pos) const { return caret(pos).page; }

    // Reading a document again into the same view: the old layout hands over
    // its paragraphs' lines by paragraph index (null for the marks that end
    // table rows) and lays itself out anew if asked again; the new one takes
    // those whose paragraphs show the same at its next pass and lays out only
    // the others.
    std::vector<std::unique_ptr<ParagraphLayout>> takeParagraphs() const;
    void offerParagraphs(std::vector<std::unique_ptr<ParagraphLayout>> layouts) const;

private:
    struct Flow;
    struct Geometry;
    void relayout() const;
    Flow flowBlocks(const std::vector<Structure::Block> &blocks, qreal width) const;
    Flow flowTable(int table, qreal width) const;
    Flow flowRow(int row, qreal width) const;
    ParagraphLayout &layoutParagraph(int index, qreal width) const;
    Geometry geometryOf(int section) const;
    // The paragraph and line showing pos, or {-1, -1}.
    std::pair<int, int> lineOf(int pos) const;
    const PlacedLine *placed(int paragraph, int line, int *page = nullptr) const;

    const Document &m_doc;
    mutable std::unique_ptr<FormatMapper> m_formats;
    mutable quint64 m_revision = ~quint64(0);
    mutable std::vector<std::unique_ptr<ParagraphLayout>> m_paragraphs;
    // Per paragraph and line: the page and the index of its placed line.
    mutable std::vector<std::vector<std::pair<int, int>>> m_placements;
    mutable std::vector<Page> m_pages;
    // Paragraph layouts of the last pass (or of the document offered) by
    // their paragraph's index, each tried first for the paragraph of the same
    // index; after the first that does not fit, the rest go by their
    // content's hash, for any paragraph to take again where nothing changed.
    mutable std::vector<std::unique_ptr<ParagraphLayout>> m_previous;
    mutable std::unordered_multimap<size_t, std::unique_ptr<ParagraphLayout>> m_reuse;
    void hashPrevious() const;
    // Another document's paragraph layouts, for the next pass.
    mutable std::vector<std::unique_ptr<ParagraphLayout>> m_offered;
};

} // namespace word

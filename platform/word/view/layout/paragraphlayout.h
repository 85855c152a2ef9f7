#pragma once

#include "platform/word/model/formfield.h"
#include "platform/word/model/paraformat.h"

#include <QFont>
#include <QTextCharFormat>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace word {

class Document;
class FormatMapper;

// One paragraph of the story laid out in lines for a given width (twips),
// with the map between story positions and the laid-out text. The laid-out
// text is what shows: field marks and hidden text take no place, a check box
// shows its box, a drop-down its chosen entry, breaks end a line.
//
// What a paragraph shows is its Content; a paragraph whose content and width
// did not change keeps its lines when the document changes elsewhere or is
// read again (see DocumentLayout), moved to where the paragraph now starts.
class ParagraphLayout
{
public:
    // A form field as it shows in the text: its id and where it lies in the
    // laid-out text ([start, end)); used for shading and for clicks on boxes.
    struct FieldRun
    {
        int fieldId = -1;
        FormFieldType type = FormFieldType::Text;
        int start = 0;
        int end = 0;
        int beginOffset = -1; // its FieldBegin mark from the paragraph's start; -1 in an earlier paragraph
        int endOffset = -1;   // its FieldEnd mark from the paragraph's start; -1 in a later paragraph
        bool operator==(const FieldRun &) const = default;
    };
    // One line: the top of its box and its height in the paragraph's frame
    // (spacing before the paragraph included in the first line's top).
    struct Line
    {
        qreal top = 0;
        qreal height = 0;
        bool pageBreakBefore = false; // a page or column break ends the line above
    };
    // Everything the lines depend on, with positions from the paragraph's start.
    // Formats are kept both by their number in the document and as they show
    // (font, colours): the numbers change when a document is read again or
    // gains a format, what shows only when the paragraph's look does.
    struct Content
    {
        QString text;
        std::vector<std::pair<int, quint32>> runs; // laid-out index where a char format begins
        std::vector<QTextCharFormat> shown;        // per run, as it shows
        QFont markFont;
        std::vector<int> storyToLayout; // per story offset [0, length]
        std::vector<int> layoutToStory; // per laid-out index [0, text length]
        std::vector<FieldRun> fields;
        std::vector<int> breaks; // laid-out indices of separators that are page breaks
        quint32 markFormat = 0;
        ParaFormat format;
        qreal width = 0;
        bool operator==(const Content &) const = default;
        // Lays out into the same lines, whatever the formats' numbers.
        bool showsAs(const Content &other) const;

        static Content of(const Document &doc, const FormatMapper &formats, int start, int mark, qreal width);
        // Equal for contents that show alike.
        size_t hash() const;
    };

    ParagraphLayout(Content content, int start);
    ParagraphLayout(const ParagraphLayout &) = delete;
    ParagraphLayout &operator=(const ParagraphLayout &) = delete;

    const Content &content() const { return m_content; }
    // The paragraph now starts at start with content that shows as this
    // one's does (the same paragraph changed elsewhere or read again).
    void reuseFor(Content content, int start);
    // The cheap first check for a paragraph read again: when this layout's
    // text is plain (each story character shows as itself: no fields,
    // breaks, kept content or hidden text) and the paragraph [start, mark] of
    // doc has that text in formats that show the same, it takes the
    // paragraph's format numbers and start and keeps its lines; false (and
    // nothing changed) otherwise.
    bool reuseIfPlainAsBefore(const Document &doc, const FormatMapper &formats, int start, int mark, qreal width);

    int start() const { return m_start; }
    int mark() const { return m_start + int(m_content.storyToLayout.size()) - 1; }
    qreal width() const { return m_content.width; }
    qreal height() const { return m_height; }
    bool endsWithPageBreak() const { return m_endsWithPageBreak; }

    const QTextLayout &textLayout() const { return *m_layout; }
    int lineCount() const { return int(m_lines.size()); }
    const Line &line(int i) const { return m_lines[size_t(i)]; }
    QTextLine textLine(int i) const { return m_layout->lineAt(i); }
    // The line holding a story position of the paragraph.
    int lineOf(int storyPos) const;
    // The story position where line i begins.
    int lineStartPosition(int i) const;

    // Story position [start, mark] <-> index in the laid-out text.
    int toLayout(int storyPos) const;
    int toStory(int layoutIndex) const;

    const std::vector<FieldRun> &fieldRuns() const { return m_content.fields; }

    // The glyph a check box shows.
    static QString checkBoxText(bool checked);

private:
    Content m_content;
    int m_start;
    qreal m_height = 0;
    bool m_endsWithPageBreak = false;
    std::unique_ptr<QTextLayout> m_layout;
    std::vector<Line> m_lines;
};

} // namespace word

#include "platform/word/view/layout/paragraphlayout.h"

#include "platform/word/model/document.h"
#include "platform/word/model/marks.h"
#include "platform/word/view/layout/formatmapper.h"

#include <QHash>
#include <QTextOption>

#include <algorithm>
#include <numeric>

namespace word {

namespace {

constexpr qreal kDefaultTabStop = 720; // half an inch, as word processors default
constexpr qreal kMinimumLineWidth = 240;

Qt::Alignment alignmentOf(Alignment a)
{
    switch (a) {
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Justify:
    case Alignment::Distribute:
        return Qt::AlignJustify;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

qreal spacedHeight(const ParaFormat &pf, qreal natural)
{
    if (pf.lineSpacing == 0)
        return natural;
    if (pf.lineMultiple)
        return pf.lineSpacing > 0 ? natural * pf.lineSpacing / 240.0 : natural;
    if (pf.lineSpacing > 0)
        return std::max(natural, qreal(pf.lineSpacing));
    return qreal(-pf.lineSpacing);
}

} // namespace

QString ParagraphLayout::checkBoxText(bool checked)
{
    return checked ? QStringLiteral("\u2612") : QStringLiteral("\u2610");
}

ParagraphLayout::Content ParagraphLayout::Content::of(const Document &doc, const FormatMapper &formats, int start,
                                                      int mark, qreal width)
{
    mark = std::max(start, mark);
    Content c;
    c.width = width;
    c.format = doc.paraFormatAt(mark);
    c.markFormat = doc.charFormatIndexAt(mark);
    c.storyToLayout.assign(size_t(mark - start + 1), 0);

    struct OpenField
    {
        int id;
        FormFieldType type;
        int layoutStart;
        int beginOffset;
    };
    std::vector<OpenField> open;
    c.text.reserve(mark - start);
    c.layoutToStory.reserve(size_t(mark - start + 1));
    quint32 runFormat = ~0u;
    auto put = [&](int storyPos, quint32 fmt, QStringView shown) {
        if (fmt != runFormat) {
            c.runs.emplace_back(int(c.text.size()), fmt);
            runFormat = fmt;
        }
        c.text += shown;
        for (qsizetype k = 0; k < shown.size(); ++k)
            c.layoutToStory.push_back(storyPos - start);
    };

    const char16_t *story = reinterpret_cast<const char16_t *>(doc.text().constData());
    const quint32 *formatOf = doc.charFormatIndexes();
    quint32 lastFormat = ~0u;
    bool hidden = false;
    for (int i = start; i < mark;) {
        const quint32 fmt = formatOf[i];
        if (fmt != lastFormat) {
            hidden = doc.charFormat(fmt).hidden;
            lastFormat = fmt;
        }
        // Most of a paragraph is stretches of plain characters in one
        // format: each goes in whole, with its positions counted on.
        int end = i;
        while (end < mark && formatOf[end] == fmt && story[end] >= 0x20 && story[end] != marks::Object)
            ++end;
        if (end > i) {
            const int at = int(c.text.size());
            if (hidden) {
                std::fill(c.storyToLayout.begin() + (i - start), c.storyToLayout.begin() + (end - start), at);
            } else {
                if (fmt != runFormat) {
                    c.runs.emplace_back(at, fmt);
                    runFormat = fmt;
                }
                c.text.append(reinterpret_cast<const QChar *>(story + i), end - i);
                std::iota(c.storyToLayout.begin() + (i - start), c.storyToLayout.begin() + (end - start), at);
                const size_t shownBefore = c.layoutToStory.size();
                c.layoutToStory.resize(shownBefore + size_t(end - i));
                std::iota(c.layoutToStory.begin() + qsizetype(shownBefore), c.layoutToStory.end(), i - start);
            }
            i = end;
            continue;
        }
        c.storyToLayout[size_t(i - start)] = int(c.text.size());
        const char16_t ch = story[i];
        switch (ch) {
        case marks::FieldBegin: {
            const int id = doc.fieldAt(i);
            const Field &f = doc.field(id);
            if (!f.isFormField())
                break;
            open.push_back(OpenField{id, f.formField->type, int(c.text.size()), i - start});
            if (f.formField->type == FormFieldType::CheckBox) {
                put(i, fmt, checkBoxText(f.formField->isChecked()));
            } else if (f.formField->type == FormFieldType::DropDown
                       && (i + 1 >= doc.length() || story[i + 1] == marks::FieldEnd)) {
                const QString entry = f.formField->selectedEntry();
                put(i, fmt, entry.isEmpty() ? Document::emptyTextResult() : entry);
            }
            break;
        }
        case marks::FieldEnd: {
            const int id = doc.fieldAt(i);
            auto it = std::find_if(open.rbegin(), open.rend(), [id](const OpenField &o) { return o.id == id; });
            if (it != open.rend()) {
                c.fields.push_back(
                    FieldRun{it->id, it->type, it->layoutStart, int(c.text.size()), it->beginOffset, i - start});
                open.erase(std::next(it).base());
            } else if (doc.field(id).isFormField()) {
                // The field began in an earlier paragraph.
                c.fields.push_back(FieldRun{id, doc.field(id).formField->type, 0, int(c.text.size()), -1, i - start});
            }
            break;
        }
        case marks::LineBreak:
            if (!hidden)
                put(i, fmt, QStringView(u"\u2028"));
            break;
        case marks::PageBreak:
        case marks::ColumnBreak:
            c.breaks.push_back(int(c.text.size()));
            put(i, fmt, QStringView(u"\u2028"));
            break;
        case marks::Object: {
            const int id = doc.opaqueAt(i);
            if (id < 0 || hidden)
                break;
            const OpaqueKind kind = doc.opaque(id).kind;
            if (kind == OpaqueKind::Picture || kind == OpaqueKind::Object || kind == OpaqueKind::Shape)
                put(i, fmt, QStringView(u"\u25A1"));
            break;
        }
        case u'\t':
            if (!hidden)
                put(i, fmt, QStringView(u"\t"));
            break;
        default:
            break;
        }
        ++i;
    }
    c.storyToLayout[size_t(mark - start)] = int(c.text.size());
    c.layoutToStory.push_back(mark - start);
    for (const OpenField &o : open) // the field goes on in the next paragraph
        c.fields.push_back(FieldRun{o.id, o.type, o.layoutStart, int(c.text.size()), o.beginOffset, -1});
    std::sort(c.fields.begin(), c.fields.end(), [](const FieldRun &a, const FieldRun &b) { return a.start < b.start; });
    c.shown.reserve(c.runs.size());
    for (const auto &run : c.runs)
        c.shown.push_back(formats.textFormatOf(run.second));
    c.markFont = formats.fontOf(c.markFormat);
    return c;
}

bool ParagraphLayout::Content::showsAs(const Content &o) const
{
    if (text != o.text || width != o.width || runs.size() != o.runs.size() || shown != o.shown || markFont != o.markFont
        || format != o.format || storyToLayout != o.storyToLayout || layoutToStory != o.layoutToStory
        || fields != o.fields || breaks != o.breaks)
        return false;
    for (size_t r = 0; r < runs.size(); ++r)
        if (runs[r].first != o.runs[r].first)
            return false;
    return true;
}

size_t ParagraphLayout::Content::hash() const
{
    size_t h = qHash(text);
    h = qHashMulti(h, width, runs.size(), storyToLayout.size());
    for (const auto &run : runs)
        h = qHashMulti(h, run.first);
    return h;
}

ParagraphLayout::ParagraphLayout(Content content, int start)
    : m_content(std::move(content)), m_start(start), m_layout(std::make_unique<QTextLayout>())
{
    const Content &c = m_content;
    QList<QTextLayout::FormatRange> ranges;
    for (size_t r = 0; r < c.runs.size(); ++r) {
        QTextLayout::FormatRange range;
        range.start = c.runs[r].first;
        range.length = (r + 1 < c.runs.size() ? c.runs[r + 1].first : int(c.text.size())) - range.start;
        range.format = c.shown[r];
        if (range.length > 0)
            ranges.push_back(range);
    }
    const ParaFormat &pf = c.format;
    QTextOption option;
    option.setAlignment(alignmentOf(pf.alignment));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(kDefaultTabStop);
    m_layout->setText(c.text);
    m_layout->setFont(c.markFont);
    m_layout->setTextOption(option);
    m_layout->setFormats(ranges);
    m_layout->setCacheEnabled(true);

    qreal y = pf.spaceBefore;
    m_layout->beginLayout();
    for (int k = 0;; ++k) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        const qreal left = pf.leftIndent + (k == 0 ? pf.firstIndent : 0);
        const qreal lineWidth = std::max(kMinimumLineWidth, c.width - left - pf.rightIndent);
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
        const qreal natural = line.height();
        const qreal boxHeight = spacedHeight(pf, natural);
        line.setPosition(QPointF(left, y + std::max<qreal>(0, boxHeight - natural)));
        Line info;
        info.top = y;
        info.height = boxHeight;
        info.pageBreakBefore = k > 0 && std::binary_search(c.breaks.begin(), c.breaks.end(), line.textStart() - 1);
        m_lines.push_back(info);
        y += boxHeight;
    }
    m_layout->endLayout();
    if (m_lines.empty())
        m_lines.push_back(Line{qreal(pf.spaceBefore), 0, false});
    // A break at the very end: what follows the paragraph starts a new page,
    // unless the layout made a line after the break to hold the paragraph's
    // end (that line already starts the new page).
    m_endsWithPageBreak = !c.breaks.empty() && c.breaks.back() == int(c.text.size()) - 1
                          && !m_lines.back().pageBreakBefore;
    m_height = y + pf.spaceAfter;
}

void ParagraphLayout::reuseFor(Content content, int start)
{
    // Field ids and format numbers are the new document's; the lines stay.
    m_content = std::move(content);
    m_start = start;
}

bool ParagraphLayout::reuseIfPlainAsBefore(const Document &doc, const FormatMapper &formats, int start, int mark,
                                           qreal width)
{
    Content &c = m_content;
    const int length = mark - start;
    // One laid-out character per story position and no fields or breaks:
    // the story's text was shown as it is.
    if (length < 0 || c.width != width || c.text.size() != length || int(c.storyToLayout.size()) != length + 1
        || !c.fields.empty() || !c.breaks.empty())
        return false;
    if (QStringView(doc.text()).mid(start, length) != QStringView(c.text))
        return false;
    // The same runs, none hidden, each showing as before.
    const quint32 *formatOf = doc.charFormatIndexes() + start;
    std::vector<quint32> numbers;
    numbers.reserve(c.runs.size());
    for (int k = 0; k < length;) {
        const quint32 fmt = formatOf[k];
        const size_t r = numbers.size();
        if (r >= c.runs.size() || c.runs[r].first != k || doc.charFormat(fmt).hidden
            || formats.textFormatOf(fmt) != c.shown[r])
            return false;
        numbers.push_back(fmt);
        while (k < length && formatOf[k] == fmt)
            ++k;
    }
    const quint32 markFormat = formatOf[length];
    if (numbers.size() != c.runs.size() || formats.fontOf(markFormat) != c.markFont
        || !(doc.paraFormatAt(mark) == c.format))
        return false;
    for (size_t r = 0; r < numbers.size(); ++r)
        c.runs[r].second = numbers[r];
    c.markFormat = markFormat;
    m_start = start;
    return true;
}

int ParagraphLayout::toLayout(int storyPos) const
{
    const int offset = std::clamp(storyPos - m_start, 0, int(m_content.storyToLayout.size()) - 1);
    return m_content.storyToLayout[size_t(offset)];
}

int ParagraphLayout::toStory(int layoutIndex) const
{
    layoutIndex = std::clamp(layoutIndex, 0, int(m_content.layoutToStory.size()) - 1);
    // At the edges of a text form field's result the place inside the field
    // wins: that is where a user clicking there means to type.
    for (const FieldRun &f : m_content.fields) {
        if (f.type != FormFieldType::Text || layoutIndex < f.start || layoutIndex > f.end)
            continue;
        if (layoutIndex == f.start && f.beginOffset >= 0)
            return m_start + f.beginOffset + 1;
        if (layoutIndex == f.end && f.endOffset >= 0)
            return m_start + f.endOffset;
    }
    return m_start + m_content.layoutToStory[size_t(layoutIndex)];
}

int ParagraphLayout::lineOf(int storyPos) const
{
    const QTextLine l = m_layout->lineForTextPosition(toLayout(storyPos));
    if (!l.isValid())
        return std::max(0, m_layout->lineCount() - 1);
    return l.lineNumber();
}

int ParagraphLayout::lineStartPosition(int i) const
{
    if (i <= 0 || i >= m_layout->lineCount())
        return m_start;
    const int index = std::clamp(m_layout->lineAt(i).textStart(), 0, int(m_content.layoutToStory.size()) - 1);
    return std::clamp(m_start + m_content.layoutToStory[size_t(index)], m_start, mark());
}

} // namespace word

#include "platform/word/view/layout/layoutlinemetrics.h"

#include "platform/word/model/document.h"
#include "platform/word/view/layout/documentlayout.h"
#include "platform/word/view/layout/paragraphlayout.h"

#include <algorithm>

namespace word {

LayoutLineMetrics::LayoutLineMetrics(const DocumentLayout &layout) : m_layout(layout) {}

std::vector<int> LayoutLineMetrics::lineStarts(const Document &doc, int start, int mark) const
{
    m_layout.update();
    const int p = doc.structure().paragraphAt(mark);
    const ParagraphLayout *pl = m_layout.paragraph(p);
    if (&doc != &m_layout.document() || !pl || pl->start() != start || pl->mark() != mark)
        return LineMetrics::plain().lineStarts(doc, start, mark);
    std::vector<int> starts{start};
    for (int i = 1; i < pl->lineCount(); ++i) {
        const int s = pl->lineStartPosition(i);
        if (s > starts.back() && s <= mark)
            starts.push_back(s);
    }
    return starts;
}

double LayoutLineMetrics::x(const Document &doc, int lineStart, int pos) const
{
    if (&doc != &m_layout.document() || !m_layout.caret(pos).isValid())
        return LineMetrics::plain().x(doc, lineStart, pos);
    return m_layout.xOf(pos);
}

int LayoutLineMetrics::positionAt(const Document &doc, int lineStart, int lineEnd, double x) const
{
    if (&doc != &m_layout.document() || !m_layout.caret(lineStart).isValid())
        return LineMetrics::plain().positionAt(doc, lineStart, lineEnd, x);
    return std::clamp(m_layout.positionOnLine(lineStart, x), lineStart, std::max(lineStart, lineEnd));
}

} // namespace word

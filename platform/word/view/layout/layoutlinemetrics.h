#pragma once

#include "platform/word/editing/linemetrics.h"

namespace word {

class DocumentLayout;

// Lines as a page layout breaks them, for a Selection moving up and down:
// the line starts of a paragraph, and horizontal places on the page, so that
// a cursor moving down from a cell keeps its column. Positions the layout
// does not show fall back to the plain metrics.
class LayoutLineMetrics : public LineMetrics
{
public:
    explicit LayoutLineMetrics(const DocumentLayout &layout);

    std::vector<int> lineStarts(const Document &doc, int start, int mark) const override;
    double x(const Document &doc, int lineStart, int pos) const override;
    int positionAt(const Document &doc, int lineStart, int lineEnd, double x) const override;

private:
    const DocumentLayout &m_layout;
};

} // namespace word

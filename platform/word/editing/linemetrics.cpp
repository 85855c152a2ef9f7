#include "platform/word/editing/linemetrics.h"

#include "platform/word/model/document.h"

#include <algorithm>
#include <cmath>

namespace word {

LineMetrics::~LineMetrics() = default;

std::vector<int> LineMetrics::lineStarts(const Document &doc, int start, int mark) const
{
    std::vector<int> starts{start};
    for (int i = start; i < mark; ++i)
        if (doc.charAt(i) == marks::LineBreak)
            starts.push_back(i + 1);
    return starts;
}

double LineMetrics::x(const Document &, int lineStart, int pos) const
{
    return double(pos - lineStart);
}

int LineMetrics::positionAt(const Document &, int lineStart, int lineEnd, double x) const
{
    const int offset = int(std::lround(std::max(0.0, x)));
    return std::min(lineStart + offset, lineEnd);
}

const LineMetrics &LineMetrics::plain()
{
    static const LineMetrics metrics;
    return metrics;
}

} // namespace word

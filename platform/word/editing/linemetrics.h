#pragma once

#include <vector>

namespace word {

class Document;

// Where the lines of a paragraph begin and where a position lies across a
// line. The default knows no layout: a paragraph is one line (plus one per
// line break in it) and the horizontal place is the offset in the line. A
// view with a real layout gives the selection its own metrics.
class LineMetrics
{
public:
    virtual ~LineMetrics();

    // Line starts of the paragraph [start, mark]; the first is start.
    virtual std::vector<int> lineStarts(const Document &doc, int start, int mark) const;
    // Horizontal place of pos on the line that begins at lineStart.
    virtual double x(const Document &doc, int lineStart, int pos) const;
    // The position on [lineStart, lineEnd] nearest to the horizontal place x.
    virtual int positionAt(const Document &doc, int lineStart, int lineEnd, double x) const;

    static const LineMetrics &plain();
};

} // namespace word

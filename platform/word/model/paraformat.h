#pragma once

#include "platform/word/model/rawwords.h"

namespace word {

enum class Alignment : quint8 { Left, Center, Right, Justify, Distribute };

// Paragraph formatting, kept on the mark that ends the paragraph.
class ParaFormat
{
public:
    Alignment alignment = Alignment::Left;
    int depth = 0;      // table nesting: 0 outside tables, 1 in a table, 2 in a nested one ...
    int style = -1;     // \s number, -1 for none
    int leftIndent = 0; // twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0; // \sl, 0 for single
    bool lineMultiple = false;
    RawWords extra;

    bool operator==(const ParaFormat &o) const = default;
};

size_t qHash(const ParaFormat &f, size_t seed = 0);

} // namespace word

#pragma once

#include "platform/word/model/cellformat.h"

#include <vector>

namespace word {

enum class RowAlignment : quint8 { Left, Center, Right };

// The definition of a table row (\trowd ... \cellx ...), kept on its row mark.
class RowFormat
{
public:
    int gap = 0;    // \trgaph: half the space between cells
    int left = 0;   // \trleft
    int height = 0; // \trrh (negative: exact)
    RowAlignment alignment = RowAlignment::Left;
    bool header = false; // \trhdr
    bool keep = false;   // \trkeep
    std::vector<CellFormat> cells;
    RawWords extra;

    // Width of cell i in twips (from the cell edges).
    int cellWidth(int i) const;

    bool operator==(const RowFormat &o) const = default;
};

} // namespace word

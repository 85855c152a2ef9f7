#pragma once

#include "platform/word/model/border.h"
#include "platform/word/model/rawwords.h"

namespace word {

enum class VerticalAlignment : quint8 { Top, Center, Bottom };
enum class CellMerge : quint8 { None, First, Continue };

// The definition of one cell of a row: its right edge and its borders.
class CellFormat
{
public:
    int rightEdge = 0; // \cellx, twips from the row's origin
    Border top, left, bottom, right;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    CellMerge horizontalMerge = CellMerge::None;
    CellMerge verticalMerge = CellMerge::None;
    RawWords extra; // shading, preferred width and other cell words

    bool operator==(const CellFormat &o) const = default;
};

} // namespace word

#pragma once

namespace word {

// Document-wide page size and margins in twips; -1 where the file gave none
// (the RTF defaults then apply: US letter, 1.25" and 1" margins).
struct PageSetup
{
    int paperWidth = -1;
    int paperHeight = -1;
    int marginLeft = -1;
    int marginRight = -1;
    int marginTop = -1;
    int marginBottom = -1;
    int gutter = -1;
    bool landscape = false;
    bool facingPages = false;

    int effectivePaperWidth() const { return paperWidth > 0 ? paperWidth : 12240; }
    int effectivePaperHeight() const { return paperHeight > 0 ? paperHeight : 15840; }
    int effectiveMarginLeft() const { return marginLeft >= 0 ? marginLeft : 1800; }
    int effectiveMarginRight() const { return marginRight >= 0 ? marginRight : 1800; }
    int effectiveMarginTop() const { return marginTop >= 0 ? marginTop : 1440; }
    int effectiveMarginBottom() const { return marginBottom >= 0 ? marginBottom : 1440; }

    bool operator==(const PageSetup &o) const = default;
};

} // namespace word

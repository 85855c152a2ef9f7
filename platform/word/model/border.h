#pragma once

#include <QByteArray>

namespace word {

enum class BorderStyle : quint8 { None, Single, Thick, Double, Dotted, Dashed, Hairline, Other };

// One edge of a cell: style, width in twips and colour-table index. The RTF
// word of the style is kept, so styles the model does not name survive.
class Border
{
public:
    BorderStyle style = BorderStyle::None;
    QByteArray styleWord; // "brdrs", "brdrtnthmg", ...; empty for None
    int width = 0;        // \brdrw, 0 when not given
    int color = 0;        // \brdrcf
    int space = 0;        // \brsp
    QByteArray extra;     // other border words as read

    bool isVisible() const { return style != BorderStyle::None; }
    static Border single(int widthTwips = 10);

    bool operator==(const Border &o) const = default;
};

} // namespace word

#pragma once

#include "platform/word/model/rawwords.h"

namespace word {

enum class Underline : quint8 { None, Single, Double, Dotted, Dashed, Thick, Wave, Words, Other };
enum class VerticalPosition : quint8 { Normal, Superscript, Subscript };

// Character formatting of one code unit of the story. Values are absolute:
// a default-constructed format is what RTF's \plain gives.
class CharFormat
{
public:
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool hidden = false;
    bool caps = false;
    bool smallCaps = false;
    Underline underline = Underline::None;
    QByteArray underlineWord; // the RTF word for Underline::Other
    VerticalPosition position = VerticalPosition::Normal;
    int font = -1; // RTF font number; -1 is the document's default font
    int sizeHalfPoints = DefaultSize;
    int color = 0;      // index into the colour table; 0 is automatic
    int highlight = 0;  // index into the colour table; 0 is none
    int charStyle = -1; // \cs number, -1 for none
    RawWords extra;     // properties kept for writing back

    static constexpr int DefaultSize = 24;

    double pointSize() const { return sizeHalfPoints / 2.0; }
    bool isDefault() const { return *this == CharFormat(); }

    bool operator==(const CharFormat &o) const = default;
};

size_t qHash(const CharFormat &f, size_t seed = 0);

} // namespace word

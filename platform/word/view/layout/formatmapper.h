#pragma once

#include <QFont>
#include <QTextCharFormat>

namespace word {

class CharFormat;
class Document;

// How a character format of the engine shows: the font and the text format
// a paragraph layout uses. Layouts work in twips (1/1440 inch), so a font's
// pixel size is its size in twips; the painter scales to the device. Fonts
// are laid out without hinting, so that a page breaks its lines the same on
// the screen, in the preview and on paper.
class FormatMapper
{
public:
    explicit FormatMapper(const Document &doc);

    QFont font(const CharFormat &f) const;
    QTextCharFormat textFormat(const CharFormat &f) const;

    static constexpr int twipsPerPoint = 20;

private:
    const Document &m_doc;
};

} // namespace word

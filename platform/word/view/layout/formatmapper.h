#pragma once

#include <QFont>
#include <QHash>
#include <QTextCharFormat>

#include <optional>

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
    // The same for the document's format of this number, each made once: a
    // document uses a few formats over many paragraphs. The document must not
    // change while the mapper is in use (a layout pass makes its own).
    QFont fontOf(quint32 formatIndex) const;
    QTextCharFormat textFormatOf(quint32 formatIndex) const;

    static constexpr int twipsPerPoint = 20;

private:
    struct Mapped
    {
        std::optional<QFont> font;
        std::optional<QTextCharFormat> text;
    };
    const Document &m_doc;
    mutable QHash<quint32, Mapped> m_mapped;
};

} // namespace word

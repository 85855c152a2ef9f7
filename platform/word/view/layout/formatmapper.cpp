#include "platform/word/view/layout/formatmapper.h"

#include "platform/word/model/document.h"

namespace word {

FormatMapper::FormatMapper(const Document &doc) : m_doc(doc) {}

QFont FormatMapper::font(const CharFormat &f) const
{
    QFont font;
    const QString family = m_doc.fontName(f);
    if (!family.isEmpty())
        font.setFamilies({family});
    else
        font.setFamilies({QStringLiteral("Times New Roman")});
    // A size in half points is ten twips per half point.
    font.setPixelSize(std::max(1, f.sizeHalfPoints * 10));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setWeight(f.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(f.italic);
    font.setStrikeOut(f.strike);
    font.setUnderline(f.underline != Underline::None);
    if (f.caps)
        font.setCapitalization(QFont::AllUppercase);
    else if (f.smallCaps)
        font.setCapitalization(QFont::SmallCaps);
    font.setKerning(false);
    // Word processors set text without ligatures, and a PDF reader finds
    // "first" only when no "fi" glyph stands for two letters. Qt drops
    // ligatures for any letter spacing: the smallest it knows (1/64 twip).
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    return font;
}

QTextCharFormat FormatMapper::textFormat(const CharFormat &f) const
{
    QTextCharFormat out;
    out.setFont(font(f));
    switch (f.underline) {
    case Underline::None:
        break;
    case Underline::Dotted:
        out.setUnderlineStyle(QTextCharFormat::DotLine);
        break;
    case Underline::Dashed:
        out.setUnderlineStyle(QTextCharFormat::DashUnderline);
        break;
    case Underline::Wave:
        out.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        break;
    default:
        out.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        break;
    }
    if (f.position == VerticalPosition::Superscript)
        out.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (f.position == VerticalPosition::Subscript)
        out.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    const QColor color = m_doc.colors().color(f.color);
    out.setForeground(color.isValid() ? color : QColor(Qt::black));
    const QColor highlight = m_doc.colors().color(f.highlight);
    if (f.highlight > 0 && highlight.isValid())
        out.setBackground(highlight);
    return out;
}

QFont FormatMapper::fontOf(quint32 formatIndex) const
{
    Mapped &m = m_mapped[formatIndex];
    if (!m.font)
        m.font = font(m_doc.charFormat(formatIndex));
    return *m.font;
}

QTextCharFormat FormatMapper::textFormatOf(quint32 formatIndex) const
{
    Mapped &m = m_mapped[formatIndex];
    if (!m.text)
        m.text = textFormat(m_doc.charFormat(formatIndex));
    return *m.text;
}

} // namespace word

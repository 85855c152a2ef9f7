#include "platform/word/automation/span.h"

#include "platform/word/model/marks.h"

#include <algorithm>

namespace wordauto {

Span::Span(DocumentRef doc) : m_doc(std::move(doc)) {}

Span::Span(DocumentRef doc, std::shared_ptr<word::TrackedRange> range)
    : m_doc(std::move(doc)), m_range(std::move(range))
{}

int Span::start() const
{
    return m_range ? m_range->start() : m_doc->selection().start();
}

int Span::end() const
{
    return m_range ? m_range->end() : m_doc->selection().end();
}

word::CharFormat Span::firstFormat() const
{
    const word::Document &d = m_doc->document();
    return d.charFormatAt(std::clamp(start(), 0, d.length() - 1));
}

void Span::apply(const std::function<void(word::CharFormat &)> &change)
{
    if (start() < end())
        m_doc->document().applyCharFormat(start(), end(), change);
    m_doc->changed();
}

bool Span::has(TextEditor::Style style) const
{
    if (isSelection())
        return m_doc->editor().has(style);
    const word::Document &d = m_doc->document();
    for (int i = start(); i < end(); ++i) {
        if (word::marks::isMark(d.charAt(i)))
            continue;
        const word::CharFormat &f = d.charFormatAt(i);
        const bool on = style == TextEditor::Style::Bold     ? f.bold
                        : style == TextEditor::Style::Italic ? f.italic
                                                             : f.underline != word::Underline::None;
        if (!on)
            return false;
    }
    return start() < end();
}

void Span::set(TextEditor::Style style, bool on)
{
    if (isSelection()) {
        m_doc->editor().set(style, on);
        m_doc->changed();
        return;
    }
    apply([style, on](word::CharFormat &f) {
        switch (style) {
        case TextEditor::Style::Bold:
            f.bold = on;
            break;
        case TextEditor::Style::Italic:
            f.italic = on;
            break;
        case TextEditor::Style::Underline:
            f.underline = on ? word::Underline::Single : word::Underline::None;
            f.underlineWord.clear();
            break;
        }
    });
}

double Span::fontSize() const
{
    return isSelection() ? m_doc->editor().fontSize() : firstFormat().pointSize();
}

void Span::setFontSize(double points)
{
    if (isSelection()) {
        m_doc->editor().setFontSize(points);
        m_doc->changed();
        return;
    }
    const int half = std::clamp(int(points * 2 + 0.5), 2, 3276);
    apply([half](word::CharFormat &f) { f.sizeHalfPoints = half; });
}

QString Span::fontName() const
{
    return isSelection() ? m_doc->editor().fontName() : m_doc->document().fontName(firstFormat());
}

void Span::setFontName(const QString &name)
{
    if (name.trimmed().isEmpty())
        return;
    if (isSelection()) {
        m_doc->editor().setFontName(name);
        m_doc->changed();
        return;
    }
    const int number = m_doc->document().ensureFont(name.trimmed());
    apply([number](word::CharFormat &f) { f.font = number; });
}

word::Alignment Span::alignment() const
{
    const word::Document &d = m_doc->document();
    const auto &s = d.structure();
    const int p = s.paragraphAt(start());
    return d.paraFormatAt(s.paragraphs[size_t(p)].end).alignment;
}

void Span::setAlignment(word::Alignment alignment)
{
    if (isSelection())
        m_doc->editor().setAlignment(alignment);
    else
        m_doc->document().applyParaFormat(start(), end(), [alignment](word::ParaFormat &f) { f.alignment = alignment; });
    m_doc->changed();
}

} // namespace wordauto

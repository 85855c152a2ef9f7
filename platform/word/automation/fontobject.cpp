#include "platform/word/automation/fontobject.h"

#include "platform/word/automation/argumentvalues.h"

#include "platform/automation/members.h"

namespace wordauto {

using automation::Variant;

const automation::ClassInfo &FontObject::automationClass()
{
    using M = automation::Members<FontObject>;
    static const automation::ClassInfo info(QStringLiteral("Font"), {
                                                                        M::get("Bold", &FontObject::Bold),
                                                                        M::let("Bold", &FontObject::letBold),
                                                                        M::get("Italic", &FontObject::Italic),
                                                                        M::let("Italic", &FontObject::letItalic),
                                                                        M::get("Underline", &FontObject::Underline),
                                                                        M::let("Underline", &FontObject::letUnderline),
                                                                        M::get("Size", &FontObject::Size),
                                                                        M::let("Size", &FontObject::letSize),
                                                                        M::get("Name", &FontObject::Name),
                                                                        M::let("Name", &FontObject::letName),
                                                                    });
    return info;
}

qint32 FontObject::Bold() const
{
    return m_span.has(TextEditor::Style::Bold) ? Variant::True : Variant::False;
}

void FontObject::letBold(qint32 value)
{
    m_span.set(TextEditor::Style::Bold, value != 0);
}

qint32 FontObject::Italic() const
{
    return m_span.has(TextEditor::Style::Italic) ? Variant::True : Variant::False;
}

void FontObject::letItalic(qint32 value)
{
    m_span.set(TextEditor::Style::Italic, value != 0);
}

qint32 FontObject::Underline() const
{
    return m_span.has(TextEditor::Style::Underline) ? 1 : 0;
}

void FontObject::letUnderline(qint32 value)
{
    m_span.set(TextEditor::Style::Underline, value != 0);
}

double FontObject::Size() const
{
    return m_span.fontSize();
}

void FontObject::letSize(const automation::Variant &value)
{
    m_span.setFontSize(ArgumentValues::number(value, m_span.fontSize()));
}

QString FontObject::Name() const
{
    return m_span.fontName();
}

void FontObject::letName(const QString &value)
{
    m_span.setFontName(value);
}

} // namespace wordauto

#include "platform/word/automation/paragraphformatobject.h"

#include "platform/word/automation/argumentvalues.h"

#include "platform/automation/members.h"

namespace wordauto {

const automation::ClassInfo &ParagraphFormatObject::automationClass()
{
    using M = automation::Members<ParagraphFormatObject>;
    static const automation::ClassInfo info(QStringLiteral("ParagraphFormat"),
                                            {
                                                M::get("Alignment", &ParagraphFormatObject::Alignment),
                                                M::let("Alignment", &ParagraphFormatObject::letAlignment),
                                            });
    return info;
}

word::Alignment ParagraphFormatObject::alignmentOf(int value)
{
    switch (value) {
    case 1:
        return word::Alignment::Center;
    case 2:
        return word::Alignment::Right;
    case 3:
        return word::Alignment::Justify;
    case 4:
        return word::Alignment::Distribute;
    default:
        return word::Alignment::Left;
    }
}

qint32 ParagraphFormatObject::valueOf(word::Alignment alignment)
{
    switch (alignment) {
    case word::Alignment::Center:
        return 1;
    case word::Alignment::Right:
        return 2;
    case word::Alignment::Justify:
        return 3;
    case word::Alignment::Distribute:
        return 4;
    case word::Alignment::Left:
        break;
    }
    return 0;
}

qint32 ParagraphFormatObject::Alignment() const
{
    return valueOf(m_span.alignment());
}

void ParagraphFormatObject::letAlignment(const automation::Variant &value)
{
    m_span.setAlignment(alignmentOf(ArgumentValues::integer(value, 0)));
}

} // namespace wordauto

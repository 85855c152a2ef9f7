#include "platform/word/automation/bordersobject.h"

#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/borderobject.h"
#include "platform/word/automation/worderror.h"

#include "platform/automation/members.h"

namespace wordauto {

const automation::ClassInfo &BordersObject::automationClass()
{
    using M = automation::Members<BordersObject>;
    static const automation::ClassInfo
        info(QStringLiteral("Borders"), {
                                            M::get("Item", &BordersObject::Item, {"Index"}).id(automation::DispIdValue),
                                            M::get("Enable", &BordersObject::Enable),
                                            M::let("Enable", &BordersObject::letEnable),
                                        });
    return info;
}

std::shared_ptr<BorderObject> BordersObject::Item(const automation::Variant &Index) const
{
    const int edge = ArgumentValues::integer(Index, 0);
    if (edge > -1 || edge < -6)
        throw WordError::noSuchMember();
    return std::make_shared<BorderObject>(m_table, edge);
}

qint32 BordersObject::Enable() const
{
    for (int edge = -1; edge >= -6; --edge)
        if (BorderObject(m_table, edge).LineStyle() == 0)
            return automation::Variant::False;
    return automation::Variant::True;
}

void BordersObject::letEnable(const automation::Variant &value)
{
    const int style = ArgumentValues::flag(value, true) ? 1 : 0;
    for (int edge = -1; edge >= -6; --edge)
        BorderObject(m_table, edge).letLineStyle(style);
}

} // namespace wordauto

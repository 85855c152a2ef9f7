#include "services/hearth/details/clsphone.h"

#include "platform/automation/callcontext.h"
#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/hearth/core/enumerations.h"
#include "services/hearth/core/quiet.h"
#include "services/hearth/details/clsphonelist.h"
#include "services/hearth/hearthtypelibrary.h"

namespace hearth {

clsPhone::clsPhone()
{
    setDefaults();
}

const automation::ClassInfo &clsPhone::automationClass()
{
    using M = automation::Members<clsPhone>;
    using P = service::ItemMembers<clsPhone>;
    static const automation::ClassInfo info(typeLibrary(), u"clsPhone",
                                            service::memberTable({
                                                M::method("Create", &clsPhone::Create),
                                                M::method("Destroy", &clsPhone::Destroy),
                                                P::readOnly<&clsPhone::m_id>("Id"),
                                                P::storeOnly<&clsPhone::m_party>("Party"),
                                                P::writeThrough<&clsPhone::m_type>("PhoneType"),
                                                M::get("PhoneTypeText", &clsPhone::PhoneTypeText),
                                                P::writeThrough<&clsPhone::m_areaCode>("AreaCode"),
                                                P::writeThrough<&clsPhone::m_localNumber>("LocalNumber"),
                                                P::writeThrough<&clsPhone::m_extension>("ExtnNumber"),
                                                P::writeThrough<&clsPhone::m_countryCode>("CountryCode"),
                                            }),
                                            {M::implements<_clsPhone>()});
    return info;
}

const std::vector<ColumnBinding<clsPhone>> &clsPhone::columns()
{
    using C = ColumnBinding<clsPhone>;
    static const std::vector<C> columns{
        C::of<&clsPhone::m_type>("Type"),
        C::of<&clsPhone::m_areaCode>("AreaCode"),
        C::of<&clsPhone::m_localNumber>("LocalNumber"),
        C::of<&clsPhone::m_extension>("Extension"),
        C::of<&clsPhone::m_countryCode>("InternationalCode"),
    };
    return columns;
}

void clsPhone::setDefaults()
{
    m_id = 0;
    m_party = 0;
    m_type = 0;
    m_areaCode.clear();
    m_localNumber.clear();
    m_extension.clear();
    m_countryCode.clear();
    m_typeText.clear();
    detach();
}

void clsPhone::Create()
{
    const automation::CallScope call(*this, u"Create");
    quietly([&] { setDefaults(); });
}

void clsPhone::Destroy()
{
    const automation::CallScope call(*this, u"Destroy");
    quietly([&] {
        setDefaults();
        gHearth::ReleaseCommand();
    });
}

void clsPhone::letPhoneType(qint32 value)
{
    const automation::CallScope call(*this, u"PhoneType");
    store<Write::Through>(m_type, value);
}
QString clsPhone::PhoneTypeText()
{
    const automation::CallScope call(*this, u"PhoneTypeText");
    return keptTitle(m_typeText, group::PhoneType, m_type);
}
void clsPhone::letAreaCode(const QString &value)
{
    const automation::CallScope call(*this, u"AreaCode");
    store<Write::Through>(m_areaCode, value);
}
void clsPhone::letLocalNumber(const QString &value)
{
    const automation::CallScope call(*this, u"LocalNumber");
    store<Write::Through>(m_localNumber, value);
}
void clsPhone::letExtnNumber(const QString &value)
{
    const automation::CallScope call(*this, u"ExtnNumber");
    store<Write::Through>(m_extension, value);
}
void clsPhone::letCountryCode(const QString &value)
{
    const automation::CallScope call(*this, u"CountryCode");
    store<Write::Through>(m_countryCode, value);
}

} // namespace hearth

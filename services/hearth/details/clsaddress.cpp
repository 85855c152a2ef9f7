#include "services/hearth/details/clsaddress.h"

#include "platform/automation/callcontext.h"
#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/hearth/core/enumerations.h"
#include "services/hearth/core/quiet.h"
#include "services/hearth/details/clsaddresslist.h"
#include "services/hearth/hearthtypelibrary.h"

namespace hearth {

clsAddress::clsAddress()
{
    setDefaults();
}

const automation::ClassInfo &clsAddress::automationClass()
{
    using M = automation::Members<clsAddress>;
    using P = service::ItemMembers<clsAddress>;
    static const automation::ClassInfo info(typeLibrary(), u"clsAddress",
                                            service::memberTable({
                                                M::method("Create", &clsAddress::Create),
                                                M::method("Destroy", &clsAddress::Destroy),
                                                P::readOnly<&clsAddress::m_id>("Id"),
                                                P::storeOnly<&clsAddress::m_party>("Party"),
                                                M::get("AddressType", &clsAddress::AddressType),
                                                M::let("AddressType", &clsAddress::letAddressType),
                                                M::get("AddressTypeText", &clsAddress::AddressTypeText),
                                                P::writeThrough<&clsAddress::m_mailing>("MailingAddress"),
                                                P::writeThrough<&clsAddress::m_postCode>("PostCode"),
                                                M::get("AddressText", &clsAddress::AddressText),
                                                M::let("AddressText", &clsAddress::letAddressText),
                                                M::get("Country", &clsAddress::Country),
                                                M::let("Country", &clsAddress::letCountry),
                                                M::get("CountryText", &clsAddress::CountryText),
                                                M::get("County", &clsAddress::County),
                                                M::let("County", &clsAddress::letCounty),
                                                M::get("CountyText", &clsAddress::CountyText),
                                                M::get("City", &clsAddress::City),
                                                M::let("City", &clsAddress::letCity),
                                                M::get("CityText", &clsAddress::CityText),
                                            }),
                                            {M::implements<_clsAddress>()});
    return info;
}

const std::vector<ColumnBinding<clsAddress>> &clsAddress::columns()
{
    using C = ColumnBinding<clsAddress>;
    static const std::vector<C> columns{
        C::of<&clsAddress::m_type>("Type"),         C::of<&clsAddress::m_mailing>("Mailing"),
        C::of<&clsAddress::m_postCode>("PostCode"), C::of<&clsAddress::m_country>("Country"),
        C::of<&clsAddress::m_city>("City"),         C::of<&clsAddress::m_county>("County"),
    };
    return columns;
}

void clsAddress::setDefaults()
{
    m_id = 0;
    m_party = 0;
    m_type = 0;
    m_mailing = false;
    m_postCode.clear();
    m_country = 0;
    m_city = 0;
    m_county = 0;
    m_text = automation::Variant::null();
    m_textLoaded = false;
    m_typeText.clear();
    m_countryText.clear();
    m_countyText.clear();
    m_cityText.clear();
    detach();
}

void clsAddress::Create()
{
    const automation::CallScope call(*this, u"Create");
    quietly([&] { setDefaults(); });
}

void clsAddress::Destroy()
{
    const automation::CallScope call(*this, u"Destroy");
    quietly([&] {
        setDefaults();
        gHearth::ReleaseCommand();
    });
}

void clsAddress::changeCode(qint32 &code, QString &kept, qint32 value)
{
    if (code == value)
        return;
    kept.clear();
    store<Write::Through>(code, value);
}

void clsAddress::letAddressType(qint32 value)
{
    const automation::CallScope call(*this, u"AddressType");
    changeCode(m_type, m_typeText, value);
}
void clsAddress::letCountry(qint32 value)
{
    const automation::CallScope call(*this, u"Country");
    changeCode(m_country, m_countryText, value);
}
void clsAddress::letCounty(qint32 value)
{
    const automation::CallScope call(*this, u"County");
    changeCode(m_county, m_countyText, value);
}
void clsAddress::letCity(qint32 value)
{
    const automation::CallScope call(*this, u"City");
    changeCode(m_city, m_cityText, value);
}
void clsAddress::letMailingAddress(bool value)
{
    const automation::CallScope call(*this, u"MailingAddress");
    store<Write::Through>(m_mailing, value);
}
void clsAddress::letPostCode(const QString &value)
{
    const automation::CallScope call(*this, u"PostCode");
    store<Write::Through>(m_postCode, value);
}

QString clsAddress::AddressTypeText()
{
    const automation::CallScope call(*this, u"AddressTypeText");
    return keptTitle(m_typeText, group::AddressType, m_type);
}
QString clsAddress::CountryText()
{
    const automation::CallScope call(*this, u"CountryText");
    return keptTitle(m_countryText, group::Country, m_country);
}
QString clsAddress::CountyText()
{
    const automation::CallScope call(*this, u"CountyText");
    return keptTitle(m_countyText, group::County, m_county);
}
QString clsAddress::CityText()
{
    const automation::CallScope call(*this, u"CityText");
    return keptTitle(m_cityText, group::City, m_city);
}

automation::Variant clsAddress::AddressText()
{
    const automation::CallScope call(*this, u"AddressText");
    automation::Variant result;
    quietly([&] {
        if (m_text.isNull() && inList()) {
            const std::shared_ptr<clsAddressList> list = owningList();
            if (!list)
                throw automation::Error::objectVariableNotSet();
            list->ReadAddressText(self());
            m_textLoaded = true;
        }
        if (m_text.isNull())
            m_text = QString();
        result = m_text;
    });
    return result;
}

void clsAddress::letAddressText(const automation::Variant &value)
{
    const automation::CallScope call(*this, u"AddressText");
    quietly([&] {
        m_text = value;
        // Written whether or not the text was read before: a text set after
        // Add, or before the first read, reaches the row as well.
        if (!inList())
            return;
        const std::shared_ptr<clsAddressList> list = owningList();
        if (!list)
            throw automation::Error::objectVariableNotSet();
        list->WriteAddressText(self());
    });
}

} // namespace hearth

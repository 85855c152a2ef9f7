#pragma once

#include "platform/automation/callcontext.h"
#include "services/hearth/core/listitem.h"
#include "services/hearth/details/_clsaddress.h"

#include <vector>

namespace hearth {

class clsAddressList;

// One postal address of a party (a row of Address): its type, whether it is
// the mailing address, its post code, its country, city and county as
// master-list codes, and its street text of several lines. The street text
// is read from the row only when first asked for, and written by writers of
// its own; the four coded properties write only when their value changes.
class clsAddress : public ListItem<clsAddress, clsAddressList>, public _clsAddress
{
public:
    clsAddress();

    static const automation::ClassInfo &automationClass();
    // Its columns after Id and PartyId, in the order Add writes them; the
    // street text is not among them.
    static const std::vector<ColumnBinding<clsAddress>> &columns();

    // Interface members, in interface order.
    void Create() override;
    void Destroy() override;
    qint32 Id() const override { return automation::scopedGet(*this, u"Id", m_id); }
    qint32 Party() const override { return automation::scopedGet(*this, u"Party", m_party); }
    void letParty(qint32 value) override
    {
        const automation::CallScope call(*this, u"Party");
        m_party = value;
    }
    qint32 AddressType() const override { return automation::scopedGet(*this, u"AddressType", m_type); }
    void letAddressType(qint32 value) override;
    QString AddressTypeText() override;
    bool MailingAddress() const override { return automation::scopedGet(*this, u"MailingAddress", m_mailing); }
    void letMailingAddress(bool value) override;
    QString PostCode() const override { return automation::scopedGet(*this, u"PostCode", m_postCode); }
    void letPostCode(const QString &value) override;
    // Null until read; the first read of an address a list holds fetches
    // the text from its row (empty text for none).
    automation::Variant AddressText() override;
    // Stores the text and, on an address a list holds, writes it to its row.
    void letAddressText(const automation::Variant &value) override;
    qint32 Country() const override { return automation::scopedGet(*this, u"Country", m_country); }
    void letCountry(qint32 value) override;
    QString CountryText() override;
    qint32 County() const override { return automation::scopedGet(*this, u"County", m_county); }
    void letCounty(qint32 value) override;
    QString CountyText() override;
    qint32 City() const override { return automation::scopedGet(*this, u"City", m_city); }
    void letCity(qint32 value) override;
    QString CityText() override;

    // Component-internal: set by the list, writing nothing.
    void setId(qint32 id) { m_id = id; }
    void setParty(qint32 party) { m_party = party; }
    // The text as held, without fetching it; whether a read fetched it.
    const automation::Variant &heldText() const { return m_text; }
    bool textLoaded() const { return m_textLoaded; }
    void storeText(const automation::Variant &text) { m_text = text; }

private:
    void setDefaults();
    // A coded property's let: nothing for its current value; otherwise its
    // kept title is dropped, the value stored and the row written.
    void changeCode(qint32 &code, QString &keptTitle, qint32 value);

    qint32 m_id;
    qint32 m_party;
    qint32 m_type;
    bool m_mailing;
    QString m_postCode;
    qint32 m_country;
    qint32 m_city;
    qint32 m_county;
    automation::Variant m_text;
    bool m_textLoaded;
    QString m_typeText;
    QString m_countryText;
    QString m_countyText;
    QString m_cityText;
};

} // namespace hearth

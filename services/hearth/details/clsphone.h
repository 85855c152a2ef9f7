#pragma once

#include "platform/automation/callcontext.h"
#include "services/hearth/core/listitem.h"
#include "services/hearth/details/_clsphone.h"

#include <vector>

namespace hearth {

class clsPhoneList;

// One telephone number of a party (a row of Phone): its type and the four parts of the number.
// Its properties write the row through the list that holds it.
class clsPhone : public ListItem<clsPhone, clsPhoneList>, public _clsPhone
{
public:
    clsPhone();

    static const automation::ClassInfo &automationClass();
    // Its columns after Id and PartyId, in the order Add writes them.
    static const std::vector<ColumnBinding<clsPhone>> &columns();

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
    qint32 PhoneType() const override { return automation::scopedGet(*this, u"PhoneType", m_type); }
    void letPhoneType(qint32 value) override;
    QString PhoneTypeText() override;
    QString AreaCode() const override { return automation::scopedGet(*this, u"AreaCode", m_areaCode); }
    void letAreaCode(const QString &value) override;
    QString LocalNumber() const override { return automation::scopedGet(*this, u"LocalNumber", m_localNumber); }
    void letLocalNumber(const QString &value) override;
    QString ExtnNumber() const override { return automation::scopedGet(*this, u"ExtnNumber", m_extension); }
    void letExtnNumber(const QString &value) override;
    QString CountryCode() const override { return automation::scopedGet(*this, u"CountryCode", m_countryCode); }
    void letCountryCode(const QString &value) override;

    // Component-internal: set by the list, writing nothing.
    void setId(qint32 id) { m_id = id; }
    void setParty(qint32 party) { m_party = party; }

private:
    void setDefaults();

    qint32 m_id;
    qint32 m_party;
    qint32 m_type;
    QString m_areaCode;
    QString m_localNumber;
    QString m_extension;
    QString m_countryCode;
    QString m_typeText;
};

} // namespace hearth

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
    qint32 Id() const override
    {
        const automation::CallScope call(*this, u"Id");
        return m_id;
    }
    qint32 Party() const override
    {
        const automation::CallScope call(*this, u"Party");
        return m_party;
    }
    void letParty(qint32 value) override
    {
        const automation::CallScope call(*this, u"Party");
        m_party = value;
    }
    qint32 PhoneType() const override
    {
        const automation::CallScope call(*this, u"PhoneType");
        return m_type;
    }
    void letPhoneType(qint32 value) override;
    QString PhoneTypeText() override;
    QString AreaCode() const override
    {
        const automation::CallScope call(*this, u"AreaCode");
        return m_areaCode;
    }
    void letAreaCode(const QString &value) override;
    QString LocalNumber() const override
    {
        const automation::CallScope call(*this, u"LocalNumber");
        return m_localNumber;
    }
    void letLocalNumber(const QString &value) override;
    QString ExtnNumber() const override
    {
        const automation::CallScope call(*this, u"ExtnNumber");
        return m_extension;
    }
    void letExtnNumber(const QString &value) override;
    QString CountryCode() const override
    {
        const automation::CallScope call(*this, u"CountryCode");
        return m_countryCode;
    }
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

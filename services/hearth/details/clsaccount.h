#pragma once

#include "platform/automation/callcontext.h"
#include "services/hearth/core/listitem.h"
#include "services/hearth/details/_clsaccount.h"

#include <vector>

namespace hearth {

class clsAccountList;

// One bank account of a party (a row of Account): its type, the bank and branch it is held with (party ids), its name, number and sort code.
// Its properties write the row through the list that holds it.
class clsAccount : public ListItem<clsAccount, clsAccountList>, public _clsAccount
{
public:
    clsAccount();

    static const automation::ClassInfo &automationClass();
    // Its columns after Id and PartyId, in the order Add writes them.
    static const std::vector<ColumnBinding<clsAccount>> &columns();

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
    qint32 AccountType() const override { return automation::scopedGet(*this, u"AccountType", m_type); }
    void letAccountType(qint32 value) override;
    qint32 Heldat() const override { return automation::scopedGet(*this, u"Heldat", m_heldAt); }
    void letHeldat(qint32 value) override;
    qint32 HeldWith() const override { return automation::scopedGet(*this, u"HeldWith", m_heldWith); }
    void letHeldWith(qint32 value) override;
    QString AccountTypeText() override;
    QString Title() const override { return automation::scopedGet(*this, u"Title", m_title); }
    void letTitle(const QString &value) override;
    QString Accountnumber() const override { return automation::scopedGet(*this, u"Accountnumber", m_accountNumber); }
    void letAccountnumber(const QString &value) override;
    QString Sortcode() const override { return automation::scopedGet(*this, u"Sortcode", m_sortCode); }
    void letSortcode(const QString &value) override;

    // Component-internal: set by the list, writing nothing.
    void setId(qint32 id) { m_id = id; }
    void setParty(qint32 party) { m_party = party; }

private:
    void setDefaults();

    qint32 m_id;
    qint32 m_party;
    qint32 m_type;
    qint32 m_heldAt;
    qint32 m_heldWith;
    QString m_title;
    QString m_accountNumber;
    QString m_sortCode;
    QString m_typeText;
};

} // namespace hearth

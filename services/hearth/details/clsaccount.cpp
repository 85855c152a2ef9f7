#include "services/hearth/details/clsaccount.h"

#include "platform/automation/callcontext.h"
#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/hearth/core/enumerations.h"
#include "services/hearth/core/quiet.h"
#include "services/hearth/details/clsaccountlist.h"
#include "services/hearth/hearthtypelibrary.h"

namespace hearth {

clsAccount::clsAccount()
{
    setDefaults();
}

const automation::ClassInfo &clsAccount::automationClass()
{
    using M = automation::Members<clsAccount>;
    using P = service::ItemMembers<clsAccount>;
    static const automation::ClassInfo info(typeLibrary(), u"clsAccount",
                                            service::memberTable({
                                                M::method("Create", &clsAccount::Create),
                                                M::method("Destroy", &clsAccount::Destroy),
                                                P::readOnly<&clsAccount::m_id>("Id"),
                                                P::storeOnly<&clsAccount::m_party>("Party"),
                                                P::writeThrough<&clsAccount::m_type>("AccountType"),
                                                P::writeThrough<&clsAccount::m_heldAt>("Heldat"),
                                                P::writeThrough<&clsAccount::m_heldWith>("HeldWith"),
                                                M::get("AccountTypeText", &clsAccount::AccountTypeText),
                                                P::writeThrough<&clsAccount::m_title>("Title"),
                                                P::writeThrough<&clsAccount::m_accountNumber>("Accountnumber"),
                                                P::writeThrough<&clsAccount::m_sortCode>("Sortcode"),
                                            }),
                                            {M::implements<_clsAccount>()});
    return info;
}

const std::vector<ColumnBinding<clsAccount>> &clsAccount::columns()
{
    using C = ColumnBinding<clsAccount>;
    static const std::vector<C> columns{
        C::of<&clsAccount::m_type>("Type"),
        C::of<&clsAccount::m_heldAt>("Heldat"),
        C::of<&clsAccount::m_heldWith>("HeldWith"),
        C::of<&clsAccount::m_title>("Title"),
        C::of<&clsAccount::m_accountNumber>("Accountnumber"),
        C::of<&clsAccount::m_sortCode>("Sortcode"),
    };
    return columns;
}

void clsAccount::setDefaults()
{
    m_id = 0;
    m_party = 0;
    m_type = 0;
    m_heldAt = 0;
    m_heldWith = 0;
    m_title.clear();
    m_accountNumber.clear();
    m_sortCode.clear();
    m_typeText.clear();
    detach();
}

void clsAccount::Create()
{
    const automation::CallScope call(*this, u"Create");
    quietly([&] { setDefaults(); });
}

void clsAccount::Destroy()
{
    const automation::CallScope call(*this, u"Destroy");
    quietly([&] { setDefaults(); });
}

void clsAccount::letAccountType(qint32 value)
{
    const automation::CallScope call(*this, u"AccountType");
    store<Write::Through>(m_type, value);
}
void clsAccount::letHeldat(qint32 value)
{
    const automation::CallScope call(*this, u"Heldat");
    store<Write::Through>(m_heldAt, value);
}
void clsAccount::letHeldWith(qint32 value)
{
    const automation::CallScope call(*this, u"HeldWith");
    store<Write::Through>(m_heldWith, value);
}
QString clsAccount::AccountTypeText()
{
    const automation::CallScope call(*this, u"AccountTypeText");
    return keptTitle(m_typeText, group::AccountType, m_type);
}
void clsAccount::letTitle(const QString &value)
{
    const automation::CallScope call(*this, u"Title");
    store<Write::Through>(m_title, value);
}
void clsAccount::letAccountnumber(const QString &value)
{
    const automation::CallScope call(*this, u"Accountnumber");
    store<Write::Through>(m_accountNumber, value);
}
void clsAccount::letSortcode(const QString &value)
{
    const automation::CallScope call(*this, u"Sortcode");
    store<Write::Through>(m_sortCode, value);
}

} // namespace hearth

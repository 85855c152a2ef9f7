#include "services/quarry/masterlists/clstype.h"

#include "platform/automation/callcontext.h"
#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/masterlists/clstypelist.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsType::clsType()
{
    setDefaults();
}

const automation::ClassInfo &clsType::automationClass()
{
    using M = automation::Members<clsType>;
    using P = service::ItemMembers<clsType>;
    static const automation::ClassInfo info(typeLibrary(), u"clsType",
                                            service::memberTable({
                                                M::method("Create", &clsType::Create),
                                                M::method("Destroy", &clsType::Destroy),
                                                P::readOnly<&clsType::m_id>("Id"),
                                                P::readOnly<&clsType::m_group>("Group"),
                                                P::writeThrough<&clsType::m_title>("Title"),
                                                P::writeThrough<&clsType::m_code>("Code"),
                                            }),
                                            {M::implements<_clsType>()});
    return info;
}

void clsType::setDefaults()
{
    m_id = -1;
    m_group = -1;
    m_title.clear();
    m_code.clear();
    detach();
}

void clsType::Create()
{
    const automation::CallScope call(*this, u"Create");
    quietly([&] { setDefaults(); });
}

void clsType::Destroy()
{
    const automation::CallScope call(*this, u"Destroy");
    quietly([&] { setDefaults(); });
}

void clsType::letTitle(const QString &value)
{
    const automation::CallScope call(*this, u"Title");
    store<Write::Through>(m_title, value);
}
void clsType::letCode(const QString &value)
{
    const automation::CallScope call(*this, u"Code");
    store<Write::Through>(m_code, value);
}

} // namespace quarry

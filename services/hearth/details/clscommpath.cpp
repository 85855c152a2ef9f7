#include "services/hearth/details/clscommpath.h"

#include "platform/automation/callcontext.h"
#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/hearth/core/enumerations.h"
#include "services/hearth/core/quiet.h"
#include "services/hearth/details/clscommpathlist.h"
#include "services/hearth/hearthtypelibrary.h"

namespace hearth {

clsCommPath::clsCommPath()
{
    setDefaults();
}

const automation::ClassInfo &clsCommPath::automationClass()
{
    using M = automation::Members<clsCommPath>;
    using P = service::ItemMembers<clsCommPath>;
    static const automation::ClassInfo info(typeLibrary(), u"clsCommPath",
                                            service::memberTable({
                                                M::method("Create", &clsCommPath::Create),
                                                M::method("Destroy", &clsCommPath::Destroy),
                                                P::readOnly<&clsCommPath::m_id>("Id"),
                                                P::storeOnly<&clsCommPath::m_party>("Party"),
                                                P::writeThrough<&clsCommPath::m_type>("CommPathType"),
                                                M::get("CommPathTypeText", &clsCommPath::CommPathTypeText),
                                                P::writeThrough<&clsCommPath::m_title>("Title"),
                                            }),
                                            {M::implements<_clsCommPath>()});
    return info;
}

const std::vector<ColumnBinding<clsCommPath>> &clsCommPath::columns()
{
    using C = ColumnBinding<clsCommPath>;
    static const std::vector<C> columns{
        C::of<&clsCommPath::m_type>("Type"),
        C::of<&clsCommPath::m_title>("Title"),
    };
    return columns;
}

void clsCommPath::setDefaults()
{
    m_id = 0;
    m_party = 0;
    m_type = 0;
    m_title.clear();
    m_typeText.clear();
    detach();
}

void clsCommPath::Create()
{
    const automation::CallScope call(*this, u"Create");
    quietly([&] { setDefaults(); });
}

void clsCommPath::Destroy()
{
    const automation::CallScope call(*this, u"Destroy");
    quietly([&] {
        setDefaults();
        gHearth::ReleaseCommand();
    });
}

void clsCommPath::letCommPathType(qint32 value)
{
    const automation::CallScope call(*this, u"CommPathType");
    store<Write::Through>(m_type, value);
}
QString clsCommPath::CommPathTypeText()
{
    const automation::CallScope call(*this, u"CommPathTypeText");
    return keptTitle(m_typeText, group::CommPathType, m_type);
}
void clsCommPath::letTitle(const QString &value)
{
    const automation::CallScope call(*this, u"Title");
    store<Write::Through>(m_title, value);
}

} // namespace hearth

#include "services/quarry/documents/clsglossary.h"

#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/documents/clsglossarylist.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsGlossary::clsGlossary()
{
    setValues();
}

const automation::ClassInfo &clsGlossary::automationClass()
{
    using M = automation::Members<clsGlossary>;
    using P = service::ItemMembers<clsGlossary>;
    using C = clsGlossary;
    static const automation::ClassInfo info(typeLibrary(), u"clsGlossary",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("Destroy", &C::Destroy),
                                                P::readOnly<&C::m_id>("Id"),
                                                P::writeThrough<&C::m_title>("Title"),
                                                M::get("Content", &C::Content),
                                                M::let("Content", &C::letContent),
                                            }));
    return info;
}

void clsGlossary::setValues()
{
    m_id = 0;
    m_title.clear();
    m_content = automation::Variant::null();
    m_contentRead = false;
    setInList(false);
}

void clsGlossary::Create()
{
    quietly([&] {
        setValues();
        detach();
    });
}

void clsGlossary::Destroy()
{
    // The owning list stays; the cleared flag stops every write.
    quietly([&] { setValues(); });
}

void clsGlossary::letTitle(const QString &value)
{
    store<Write::Through>(m_title, value);
}

automation::Variant clsGlossary::Content()
{
    quietly([&] {
        if (!m_content.isNull() || !inList())
            return;
        const std::shared_ptr<clsGlossaryList> list = owningList();
        if (!list)
            throw automation::Error::objectVariableNotSet();
        list->ReadContent(*this);
        m_contentRead = true;
    });
    return m_content;
}

void clsGlossary::letContent(const automation::Variant &value)
{
    quietly([&] {
        m_content = value;
        if (!inList() || !m_contentRead)
            return;
        const std::shared_ptr<clsGlossaryList> list = owningList();
        if (!list)
            throw automation::Error::objectVariableNotSet();
        list->WriteContent(*this);
    });
}

} // namespace quarry

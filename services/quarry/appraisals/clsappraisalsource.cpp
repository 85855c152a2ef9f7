#include "services/quarry/appraisals/clsappraisalsource.h"

#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/quarry/appraisals/clsappraisalsourcelist.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsAppraisalSource::clsAppraisalSource()
{
    setDefaults();
}

const automation::ClassInfo &clsAppraisalSource::automationClass()
{
    using M = automation::Members<clsAppraisalSource>;
    using P = service::ItemMembers<clsAppraisalSource>;
    using C = clsAppraisalSource;
    static const automation::ClassInfo info(typeLibrary(), u"clsAppraisalSource",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("Destroy", &C::Destroy),
                                                P::readOnly<&C::m_id>("Id"),
                                                P::storeOnly<&C::m_sourceType>("SourceType"),
                                                M::get("TypeText", &C::TypeText),
                                                P::storeOnly<&C::m_readOnly>("ReadOnly"),
                                                M::get("Title", &C::Title),
                                                M::let("Title", &C::letTitle),
                                            }));
    return info;
}

void clsAppraisalSource::setDefaults()
{
    m_id = -1;
    m_sourceType = -1;
    m_typeText.clear();
    m_readOnly = false;
    m_title = automation::Variant::null();
    m_textKnown = false;
}

void clsAppraisalSource::Create()
{
    quietly([&] {
        setDefaults();
        detach();
    });
}

void clsAppraisalSource::Destroy()
{
    quietly([&] {
        setDefaults();
        setInList(false);
    });
}

void clsAppraisalSource::letSourceType(qint32 value)
{
    store<Write::StoreOnly>(m_sourceType, value);
}

void clsAppraisalSource::letReadOnly(bool value)
{
    store<Write::StoreOnly>(m_readOnly, value);
}

QString clsAppraisalSource::TypeText()
{
    quietly([&] {
        if (m_typeText.isEmpty())
            m_typeText = sQELM::GetTypeTitle(envZYNAppraisalSourceType, m_sourceType);
    });
    return m_typeText;
}

automation::Variant clsAppraisalSource::Title()
{
    quietly([&] {
        if (!m_title.isNull() || !inList())
            return;
        const auto list = owningList();
        if (!list)
            throw automation::Error::objectVariableNotSet();
        list->ReadSourceText(*this);
        m_textKnown = true;
    });
    return m_title;
}

void clsAppraisalSource::letTitle(const automation::Variant &value)
{
    quietly([&] {
        m_title = value;
        if (!inList() || !m_textKnown)
            return;
        const auto list = owningList();
        if (!list)
            throw automation::Error::objectVariableNotSet();
        list->WriteSourceText(*this);
    });
}

} // namespace quarry

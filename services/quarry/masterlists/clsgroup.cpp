#include "services/quarry/masterlists/clsgroup.h"

#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/masterlists/clsgrouplist.h"
#include "services/quarry/masterlists/clstypelist.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsGroup::clsGroup()
{
    setDefaults();
}

clsGroup::~clsGroup() = default;

const automation::ClassInfo &clsGroup::automationClass()
{
    using M = automation::Members<clsGroup>;
    using P = service::ItemMembers<clsGroup>;
    static const automation::ClassInfo info(typeLibrary(), u"clsGroup",
                                            service::memberTable({
                                                M::method("Create", &clsGroup::Create),
                                                M::method("Destroy", &clsGroup::Destroy),
                                                M::method("Delete", &clsGroup::Delete),
                                                M::get("TypeList", &clsGroup::TypeList),
                                                P::readOnly<&clsGroup::m_id>("Id"),
                                                P::readOnly<&clsGroup::m_group>("Group"),
                                                P::writeThrough<&clsGroup::m_title>("Title"),
                                                P::writeThrough<&clsGroup::m_code>("Code"),
                                            }));
    return info;
}

void clsGroup::setDefaults()
{
    m_id = -1;
    m_group = -1;
    m_title.clear();
    m_code.clear();
}

void clsGroup::Create()
{
    quietly([&] {
        setDefaults();
        // A new start: the entry list held before is let go, not destroyed.
        m_entries.reset();
        detach();
    });
}

void clsGroup::Destroy()
{
    quietly([&] {
        setDefaults();
        if (m_entries) {
            m_entries->Destroy();
            m_entries.reset();
        }
        detach();
    });
}

void clsGroup::makeEntryList()
{
    auto entries = std::make_shared<clsTypeList>();
    m_entries = entries;
    entries->Create();
    entries->letGroupId(m_group);
    entries->Load();
}

void clsGroup::Delete()
{
    quietly([&] {
        if (!m_entries)
            makeEntryList();
        // Last to first, each entry taken out of the list and destroyed, so
        // that whoever still holds one sees its defaults.
        for (qint32 position = m_entries->Count(); position >= 1; --position) {
            const std::shared_ptr<_clsType> entry = m_entries->ItemWithIndex(automation::Variant(position).toInt16());
            m_entries->Remove(entry);
            if (!entry)
                throw automation::Error::objectVariableNotSet();
            entry->Destroy();
        }
        m_entries->Destroy();
        m_entries.reset();
    });
}

std::shared_ptr<clsTypeList> clsGroup::TypeList()
{
    quietly([&] {
        if (!m_entries)
            makeEntryList();
    });
    return m_entries;
}

void clsGroup::letTitle(const QString &value)
{
    store<Write::Through>(m_title, value);
}
void clsGroup::letCode(const QString &value)
{
    store<Write::Through>(m_code, value);
}

} // namespace quarry

#include "services/quarry/masterlists/clsgroup.h"

#include "platform/automation/members.h"
#include "services/quarry/quarrytypelibrary.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/masterlists/clsgrouplist.h"
#include "services/quarry/masterlists/clstypelist.h"

namespace quarry {

clsGroup::clsGroup()
{
    setDefaults();
}

clsGroup::~clsGroup() = default;

const automation::ClassInfo &clsGroup::automationClass()
{
    using M = automation::Members<clsGroup>;
    static const automation::ClassInfo info(typeLibrary(), u"clsGroup",
                                            {
                                                M::method("Create", &clsGroup::Create),
                                                M::method("Destroy", &clsGroup::Destroy),
                                                M::method("Delete", &clsGroup::Delete),
                                                M::get("TypeList", &clsGroup::TypeList),
                                                M::get("Id", &clsGroup::Id),
                                                M::get("Group", &clsGroup::Group),
                                                M::get("Title", &clsGroup::Title),
                                                M::let("Title", &clsGroup::letTitle),
                                                M::get("Code", &clsGroup::Code),
                                                M::let("Code", &clsGroup::letCode),
                                            });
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

qint32 clsGroup::Id()
{
    return m_id;
}

qint32 clsGroup::Group()
{
    return m_group;
}

QString clsGroup::Title()
{
    return m_title;
}

void clsGroup::letTitle(const QString &value)
{
    quietly([&] {
        m_title = value;
        writeThrough();
    });
}

QString clsGroup::Code()
{
    return m_code;
}

void clsGroup::letCode(const QString &value)
{
    quietly([&] {
        m_code = value;
        writeThrough();
    });
}

} // namespace quarry

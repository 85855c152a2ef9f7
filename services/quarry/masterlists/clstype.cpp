#include "services/quarry/masterlists/clstype.h"

#include "platform/automation/members.h"
#include "services/quarry/quarrytypelibrary.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/masterlists/clstypelist.h"

namespace quarry {

clsType::clsType()
{
    setDefaults();
}

const automation::ClassInfo &clsType::automationClass()
{
    using M = automation::Members<clsType>;
    static const automation::ClassInfo info(typeLibrary(), u"clsType",
                                            {
                                                M::method("Create", &clsType::Create),
                                                M::method("Destroy", &clsType::Destroy),
                                                M::get("Id", &clsType::Id),
                                                M::get("Group", &clsType::Group),
                                                M::get("Title", &clsType::Title),
                                                M::let("Title", &clsType::letTitle),
                                                M::get("Code", &clsType::Code),
                                                M::let("Code", &clsType::letCode),
                                            },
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
    quietly([&] { setDefaults(); });
}

void clsType::Destroy()
{
    quietly([&] { setDefaults(); });
}

qint32 clsType::Id()
{
    return m_id;
}

qint32 clsType::Group()
{
    return m_group;
}

QString clsType::Title()
{
    return m_title;
}

void clsType::letTitle(const QString &value)
{
    quietly([&] {
        m_title = value;
        writeThrough();
    });
}

QString clsType::Code()
{
    return m_code;
}

void clsType::letCode(const QString &value)
{
    quietly([&] {
        m_code = value;
        writeThrough();
    });
}

} // namespace quarry

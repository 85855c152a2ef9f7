#include "services/hearth/details/clsskilllist.h"

#include "platform/automation/callcontext.h"
#include "services/hearth/core/enumerations.h"
#include "services/hearth/core/ghearth.h"
#include "services/hearth/hearthtypelibrary.h"

namespace hearth {

const automation::ClassInfo &clsSkillList::automationClass()
{
    static const automation::ClassInfo info(typeLibrary(), u"clsSkillList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::add("NewobjSkill"),
                                                L::remove("objSkill"),
                                                L::count(),
                                                itemMember(),
                                                partyMembers(),
                                                Members::method("IsEmpty", &clsSkillList::IsEmpty),
                                                L::load(),
                                                Members::method("GetSkillListText", &clsSkillList::GetSkillListText,
                                                                {"lngType", "strList"}),
                                                L::newEnum(),
                                            }),
                                            {Members::implements<_clsSkillList>()});
    return info;
}

void clsSkillList::Destroy()
{
    const automation::CallScope call(*this, u"Destroy");
    m_party = -1;
    Base::Destroy();
}

bool clsSkillList::IsEmpty()
{
    const automation::CallScope call(*this, u"IsEmpty");
    // Without a collection (before Create, after Destroy): false.
    return m_items.exists() && m_items.IsEmpty();
}

void clsSkillList::Load()
{
    const automation::CallScope call(*this, u"Load");
    m_loadTitles.emplace(&gHearth::GetTypeTitle);
    Base::Load();
    m_loadTitles.reset();
}

QString clsSkillList::GetSkillListText(qint32 lngType, const QString &strList)
{
    const automation::CallScope call(*this, u"GetSkillListText");
    return listText(lngType, strList);
}

QString clsSkillList::title(qint32 group, qint32 id)
{
    if (!m_loadTitles)
        return gHearth::GetTypeTitle(group, id);
    return m_loadTitles->title(group, id);
}

QString clsSkillList::listText(qint32 group, const QString &list)
{
    if (list.isEmpty())
        return QString();
    QStringList titles;
    for (const qint32 id : clsSkill::parseIds(list))
        titles << title(group, id);
    return titles.join(QStringLiteral(", "));
}

void clsSkillList::fillTexts(clsSkill &skill)
{
    skill.setTexts(title(group::SkillType, skill.SkillType()), listText(skill.SkillType(), skill.SkillList()));
}

void clsSkillList::afterRead(clsSkill &skill, ado::Recordset &)
{
    fillTexts(skill);
}

void clsSkillList::afterLoad()
{
    gHearth::ReleaseCommand();
}

void clsSkillList::afterInsert(const std::shared_ptr<clsSkill> &skill)
{
    fillTexts(*skill);
    gHearth::ReleaseCommand();
}

void clsSkillList::afterUpdate(clsSkill &skill)
{
    skill.setListText(listText(skill.SkillType(), skill.SkillList()));
}

} // namespace hearth

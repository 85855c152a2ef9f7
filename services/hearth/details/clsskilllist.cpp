#include "services/hearth/details/clsskilllist.h"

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
    m_party = -1;
    Base::Destroy();
}

bool clsSkillList::IsEmpty()
{
    // Without a collection (before Create, after Destroy): false.
    return m_items.exists() && m_items.IsEmpty();
}

QString clsSkillList::GetSkillListText(qint32 lngType, const QString &strList)
{
    if (strList.isEmpty())
        return QString();
    QStringList titles;
    for (const qint32 id : clsSkill::parseIds(strList))
        titles << gHearth::GetTypeTitle(lngType, id);
    return titles.join(QStringLiteral(", "));
}

void clsSkillList::fillTexts(clsSkill &skill)
{
    skill.setTexts(gHearth::GetTypeTitle(group::SkillType, skill.SkillType()),
                   GetSkillListText(skill.SkillType(), skill.SkillList()));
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
    skill.setListText(GetSkillListText(skill.SkillType(), skill.SkillList()));
}

} // namespace hearth

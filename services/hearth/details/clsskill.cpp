#include "services/hearth/details/clsskill.h"

#include "platform/automation/callcontext.h"
#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/hearth/core/quiet.h"
#include "services/hearth/details/clsskilllist.h"
#include "services/hearth/hearthtypelibrary.h"

namespace hearth {

clsSkill::clsSkill()
{
    setDefaults();
}

const automation::ClassInfo &clsSkill::automationClass()
{
    using M = automation::Members<clsSkill>;
    using P = service::ItemMembers<clsSkill>;
    static const automation::ClassInfo info(typeLibrary(), u"clsSkill",
                                            service::memberTable({
                                                M::method("Create", &clsSkill::Create),
                                                M::method("Destroy", &clsSkill::Destroy),
                                                P::readOnly<&clsSkill::m_id>("Id"),
                                                P::storeOnly<&clsSkill::m_party>("Party"),
                                                P::storeOnly<&clsSkill::m_skillType>("SkillType"),
                                                P::readOnly<&clsSkill::m_skillTypeText>("SkillTypeText"),
                                                M::get("SkillList", &clsSkill::SkillList),
                                                M::let("SkillList", &clsSkill::letSkillList),
                                                P::readOnly<&clsSkill::m_skillListText>("SkillListText"),
                                                M::method("AddSkill", &clsSkill::AddSkill, {"lngSkill"}),
                                                M::method("RemoveSkill", &clsSkill::RemoveSkill, {"lngSkill"}),
                                                M::method("IsSkillInList", &clsSkill::IsSkillInList, {"lngSkill"}),
                                            }),
                                            {M::implements<_clsSkill>()});
    return info;
}

const std::vector<ColumnBinding<clsSkill>> &clsSkill::columns()
{
    using C = ColumnBinding<clsSkill>;
    static const std::vector<C> columns{
        // Type is written by Add only.
        C::of<&clsSkill::m_skillType>("Type", false),
        // Read as text without a Null test (a Null ends the load there) and
        // assigned, so that its ids are parsed.
        C{QStringLiteral("SkillList"),
          [](clsSkill &skill, const automation::Variant &v) { skill.letSkillList(v.toString()); },
          [](const clsSkill &skill) { return automation::Variant(skill.m_skillList); }, true},
    };
    return columns;
}

void clsSkill::setDefaults()
{
    m_id = -1;
    m_party = -1;
    m_skillType = -1;
    m_skillList.clear();
    m_skillIds.clear();
    m_skillTypeText.clear();
    m_skillListText.clear();
    detach();
}

void clsSkill::Create()
{
    const automation::CallScope call(*this, u"Create");
    setDefaults();
}

void clsSkill::Destroy()
{
    const automation::CallScope call(*this, u"Destroy");
    setDefaults();
}

QList<qint32> clsSkill::parseIds(const QString &list)
{
    QList<qint32> ids;
    if (list.isEmpty())
        return ids;
    for (const QString &piece : list.split(u','))
        ids.append(automation::Variant(piece).toInt32());
    return ids;
}

void clsSkill::letSkillList(const QString &value)
{
    const automation::CallScope call(*this, u"SkillList");
    m_skillList = value;
    m_skillIds = parseIds(value);
    writeThrough();
}

void clsSkill::setTexts(const QString &typeText, const QString &listText)
{
    m_skillTypeText = typeText;
    m_skillListText = listText;
}

void clsSkill::buildSkillList()
{
    QString list;
    if (m_skillIds.size() == 1) {
        list = QString::number(m_skillIds.front());
    } else {
        QStringList pieces;
        for (const qint32 id : std::as_const(m_skillIds)) {
            if (id > 0)
                pieces << QString::number(id);
        }
        list = pieces.join(u',');
    }
    letSkillList(list);
}

void clsSkill::AddSkill(qint32 lngSkill)
{
    const automation::CallScope call(*this, u"AddSkill");
    if (lngSkill <= 0 || IsSkillInList(lngSkill))
        return;
    m_skillIds.append(lngSkill);
    buildSkillList();
}

void clsSkill::RemoveSkill(qint32 lngSkill)
{
    const automation::CallScope call(*this, u"RemoveSkill");
    if (lngSkill < 1 || !IsSkillInList(lngSkill))
        return;
    m_skillIds.removeOne(lngSkill);
    buildSkillList();
}

bool clsSkill::IsSkillInList(qint32 lngSkill) const
{
    const automation::CallScope call(*this, u"IsSkillInList");
    return lngSkill >= 1 && m_skillIds.contains(lngSkill);
}

} // namespace hearth

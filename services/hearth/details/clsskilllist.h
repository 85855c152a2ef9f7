#pragma once

#include "services/common/titlememo.h"
#include "services/hearth/core/partylist.h"
#include "services/hearth/details/clsskill.h"

#include <optional>

namespace hearth {

// A party's skill rows (rows of Skill), in id order. Besides the family's
// members it fills each skill's two display texts, writes the list's party
// into a new row without changing the skill's own Party, and gives Party
// back -1 on Destroy.
class clsSkillList : public PartyList<clsSkillList, clsSkill, _clsSkill, _clsSkillList>
{
    using Base = PartyList<clsSkillList, clsSkill, _clsSkill, _clsSkillList>;

public:
    static constexpr KeyFunction keyFunction = u"SK";
    static constexpr const char16_t *tableName = u"Skill";
    static constexpr const char16_t *loadOrder = u"Id";

    static const automation::ClassInfo &automationClass();

    // Interface members of its own.
    void Destroy() override;
    // The family's Load; the titles it fills are looked up once per group
    // and id within one load.
    void Load() override;
    bool IsEmpty() override;
    // The titles of the ids of strList in group lngType, joined by ", "
    // (an id without an entry gives its empty place); lets a failure travel.
    QString GetSkillListText(qint32 lngType, const QString &strList) override;

    // The family's steps, as this list changes them.
    void prepareAdd(clsSkill &) {}
    void afterRead(clsSkill &skill, ado::Recordset &rs);
    void afterLoad();
    void afterInsert(const std::shared_ptr<clsSkill> &skill);
    void afterUpdate(clsSkill &skill);

private:
    void fillTexts(clsSkill &skill);
    QString title(qint32 group, qint32 id);
    QString listText(qint32 group, const QString &list);

    // The titles met during a Load, none outside it.
    std::optional<service::TitleMemo> m_loadTitles;
};

} // namespace hearth

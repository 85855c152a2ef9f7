#pragma once

#include "platform/automation/callcontext.h"
#include "services/hearth/core/listitem.h"
#include "services/hearth/details/_clsskill.h"

#include <QList>

#include <vector>

namespace hearth {

class clsSkillList;

// One skill row of a party (a row of Skill): the master-list group of the
// skills (SkillType) and the chosen entries of it as their ids joined by
// "," (SkillList), also kept as ids for adding, removing and testing one
// skill. Its two display texts are filled by its list. Its members let a
// failure travel: a SkillList with a piece that is no whole number fails
// after the text was stored and before anything is written.
class clsSkill : public ListItem<clsSkill, clsSkillList>, public _clsSkill
{
public:
    clsSkill();

    static const automation::ClassInfo &automationClass();
    // Its columns after Id and PartyId, in the order Add writes them; the
    // row writer writes SkillList only.
    static const std::vector<ColumnBinding<clsSkill>> &columns();

    // Interface members, in interface order.
    void Create() override;
    void Destroy() override;
    qint32 Id() const override { return automation::scopedGet(*this, u"Id", m_id); }
    qint32 Party() const override { return automation::scopedGet(*this, u"Party", m_party); }
    void letParty(qint32 value) override
    {
        const automation::CallScope call(*this, u"Party");
        m_party = value;
    }
    qint32 SkillType() const override { return automation::scopedGet(*this, u"SkillType", m_skillType); }
    void letSkillType(qint32 value) override
    {
        const automation::CallScope call(*this, u"SkillType");
        m_skillType = value;
    }
    QString SkillTypeText() const override { return automation::scopedGet(*this, u"SkillTypeText", m_skillTypeText); }
    QString SkillList() const override { return automation::scopedGet(*this, u"SkillList", m_skillList); }
    void letSkillList(const QString &value) override;
    QString SkillListText() const override { return automation::scopedGet(*this, u"SkillListText", m_skillListText); }
    void AddSkill(qint32 lngSkill) override;
    void RemoveSkill(qint32 lngSkill) override;
    bool IsSkillInList(qint32 lngSkill) const override;

    // Component-internal: set by the list, writing nothing.
    void setId(qint32 id) { m_id = id; }
    void setParty(qint32 party) { m_party = party; }
    void setTexts(const QString &typeText, const QString &listText);
    void setListText(const QString &listText) { m_skillListText = listText; }
    const QList<qint32> &skillIds() const { return m_skillIds; }

    // The pieces of a skill list, each read as a whole number (a piece that
    // is none fails).
    static QList<qint32> parseIds(const QString &list);

private:
    void setDefaults();
    // SkillList made from the ids (one id as it is, more than one: those
    // above 0), assigned as a client assigns it.
    void buildSkillList();

    qint32 m_id;
    qint32 m_party;
    qint32 m_skillType;
    QString m_skillList;
    QList<qint32> m_skillIds;
    QString m_skillTypeText;
    QString m_skillListText;
};

} // namespace hearth

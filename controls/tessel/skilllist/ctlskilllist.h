#pragma once

#include "controls/tessel/core/control.h"
#include "controls/tessel/skilllist/_ctlskilllist.h"

#include "platform/automation/automatable.h"
#include "services/hearth/details/_clsskill.h"
#include "services/quarry/masterlists/_clstypelist.h"

#include <QSize>

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace tessel {

// The skill-list control: up to five lines, each one kind of skill (an
// entry of the skill-type group, itself the group of the kind's skills)
// with the party's chosen skills as text and a button that opens the skill
// selection dialog on the party's Skill row of that kind.
class ctlSkillList : public automation::Automatable<ctlSkillList>, public ControlCore, public _ctlSkillList
{
public:
    static const automation::ClassInfo &automationClass();
    static constexpr int Lines = 5;

    ctlSkillList();
    ~ctlSkillList() override;

    // _ctlSkillList
    void letParty(qint32 value) override;
    qint32 Party() const override;
    bool AllowRemove() const override;
    void letAllowRemove(bool value) override;
    void letGroup1(qint32 value) override { letGroup(0, value); }
    qint32 Group1() const override { return group(0); }
    void letGroup2(qint32 value) override { letGroup(1, value); }
    qint32 Group2() const override { return group(1); }
    void letGroup3(qint32 value) override { letGroup(2, value); }
    qint32 Group3() const override { return group(2); }
    void letGroup4(qint32 value) override { letGroup(3, value); }
    qint32 Group4() const override { return group(3); }
    void letGroup5(qint32 value) override { letGroup(4, value); }
    qint32 Group5() const override { return group(4); }

protected:
    void onInitNew() override;
    void onLoad(const PropertyBag &bag) override;
    void onSave(PropertyBag &bag) override;
    void onResize() override;
    void onDestroy() override;
    QString source() const override { return classInfo().progId(); }
    std::shared_ptr<void> selfReference() override { return self(); }

private:
    qint32 group(int line) const;
    void letGroup(int line, qint32 value);
    void loadSkills();
    void releaseSkillList();
    void edit(int line);
    int countGroups() const;

    struct Line
    {
        QLabel *description = nullptr;
        QLabel *text = nullptr;
        QPushButton *edit = nullptr;
    };
    std::array<Line, Lines> m_lines;
    QLabel *m_picture;
    std::shared_ptr<hearth::_clsSkillList> m_skillList;
    std::shared_ptr<quarry::_clsTypeList> m_kinds;
    qint32 m_party = 0;
    std::array<qint32, Lines> m_groups{};
    std::array<qint32, Lines> m_rowIds{};
    bool m_allowRemove = false;
    int m_laidOutCount = -1;
    QSize m_laidOutSize;
};

} // namespace tessel

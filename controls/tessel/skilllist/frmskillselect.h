#pragma once

#include "services/hearth/details/_clsskill.h"
#include "services/quarry/masterlists/_clstypelist.h"

#include <QDialog>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

namespace tessel {

// The skill selection dialog: a check list of every skill of the kind of
// the row the control hands over, applied into the row's SkillList (Apply
// in the list's order, OK applies and closes, Cancel closes keeping what
// Apply wrote), with the master-list editor on the kind's entries behind
// Edit. One instance on the GUI thread; the entry list lives from each
// showing's load to its close.
class frmSkillSelect : public QDialog
{
public:
    frmSkillSelect();
    ~frmSkillSelect() override;

    // The private properties the control hands over.
    void setSkill(std::shared_ptr<hearth::_clsSkill> skill) { m_skill = std::move(skill); }
    const std::shared_ptr<hearth::_clsSkill> &skill() const { return m_skill; }
    void setAllowRemove(bool value) { m_allowRemove = value; }

    // The loading step of each showing.
    void prepare();
    void done(int result) override;

private:
    void fillSkills();
    void apply();
    void edit();
    void releaseEntries();

    std::shared_ptr<hearth::_clsSkill> m_skill;
    std::shared_ptr<quarry::_clsTypeList> m_entries;
    bool m_allowRemove = false;

    QListWidget *m_list;
    QLabel *m_preview;
    QPushButton *m_edit;
    QPushButton *m_apply;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace tessel

#pragma once

#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/skilllist/_ctlskilllist.h"

#include "platform/automation/automatable.h"

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

class QPushButton;

namespace tessel {

// The skill list's property page "Skill Group": five master-list drop-downs
// of the skill kinds that choose Group1 to Group5 of the first selected
// control, in order and each kind once. A Qt dialog opened on one control;
// its Apply (and OK) apply the changes.
class proGroup : public automation::Automatable<proGroup>, public _proGroup, public PropertyPage
{
public:
    static const automation::ClassInfo &automationClass();
    static constexpr int Slots = 5;

    proGroup();
    ~proGroup() override;

    // PropertyPage
    void setSelection(const std::vector<automation::Object> &controls) override;
    void applyChanges() override;
    bool isChanged() const override { return m_changed; }
    int edit(const automation::Object &control) override;

    QDialog &dialog() { return *m_dialog; }

private:
    void itemSelected(int index, qint32 id);
    bool isGroupUsed(int index, qint32 id) const;
    void setDropDown(int index, qint32 id);
    void message(const QString &text);

    std::unique_ptr<QDialog> m_dialog;
    std::array<std::unique_ptr<ControlSite>, Slots> m_dropDowns;
    std::array<qint32, Slots> m_slots{};
    std::vector<automation::Object> m_selection;
    QPushButton *m_apply;
    bool m_changed = false;
    // The page's own writes to its drop-downs raise their ItemSelected:
    // they do not run the page's check again.
    bool m_writing = false;
};

} // namespace tessel

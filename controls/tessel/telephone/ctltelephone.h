#pragma once

#include "controls/tessel/core/control.h"
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/telephone/_ctltelephone.h"

#include "platform/automation/automatable.h"
#include "services/hearth/details/_clsphone.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class QLineEdit;

namespace tessel {

// The telephone control: four lines of a type drop-down and a number box,
// bound by position to the first four Phone rows of one party; a type
// choice switches a line to the party's row of that type or makes one,
// and a changed number goes straight into the row's LocalNumber.
class ctlTelephone : public automation::Automatable<ctlTelephone>, public ControlCore, public _ctlTelephone
{
public:
    static const automation::ClassInfo &automationClass();
    static constexpr int Lines = 4;

    ctlTelephone();
    ~ctlTelephone() override;

    // _ctlTelephone
    qint32 Party() const override;
    void letParty(qint32 value) override;
    qint32 PhoneGroup() const override;
    void letPhoneGroup(qint32 value) override;
    qint32 PhoneType1() const override { return phoneType(0); }
    void letPhoneType1(qint32 value) override { letPhoneType(0, value); }
    qint32 PhoneType2() const override { return phoneType(1); }
    void letPhoneType2(qint32 value) override { letPhoneType(1, value); }
    qint32 PhoneType3() const override { return phoneType(2); }
    void letPhoneType3(qint32 value) override { letPhoneType(2, value); }
    qint32 PhoneType4() const override { return phoneType(3); }
    void letPhoneType4(qint32 value) override { letPhoneType(3, value); }

protected:
    void onLoad(const PropertyBag &bag) override;
    void onSave(PropertyBag &bag) override;
    void onResize() override;
    void onCommit() override;
    void onDestroy() override;
    QString source() const override { return classInfo().progId(); }
    std::shared_ptr<void> selfReference() override { return self(); }

private:
    qint32 phoneType(int line) const;
    void letPhoneType(int line, qint32 value);
    void loadPhones();
    void releaseList();
    void typeChosen(int line, qint32 type);
    void addPhone(int line, qint32 type);
    void leave(int line);
    qint32 rowId(int line) const;
    void layout(int boxWidth);

    struct Line
    {
        std::unique_ptr<ControlSite> type;
        QLineEdit *number = nullptr;
    };
    std::array<Line, Lines> m_lines;
    std::shared_ptr<hearth::_clsPhoneList> m_list;
    qint32 m_party = 0;
    qint32 m_phoneGroup = 0;
    std::array<qint32, Lines> m_lineTypes{};
    std::vector<qint32> m_rowIds;
    std::array<QString, Lines + 1> m_remembered;
};

} // namespace tessel

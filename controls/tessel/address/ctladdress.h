#pragma once

#include "controls/tessel/address/_ctladdress.h"
#include "controls/tessel/core/control.h"
#include "controls/tessel/hosting/controlsite.h"

#include "platform/automation/automatable.h"
#include "services/hearth/details/_clsaddress.h"
#include "services/quarry/masterlists/_clstypelist.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace tessel {

// The address control: the postal addresses of one party, one address
// type at a time, as free text parsed back into its parts when the box is
// left, with a mailing-address check box and the address dialog; every
// change goes straight into Hearth's clsAddress of the address shown.
class ctlAddress : public automation::Automatable<ctlAddress>, public ControlCore, public _ctlAddress
{
public:
    static const automation::ClassInfo &automationClass();

    ctlAddress();
    ~ctlAddress() override;

    // _ctlAddress
    void letParty(qint32 value) override;
    qint32 Party() const override;
    void letDefaultAddress(qint32 value) override;
    qint32 DefaultAddress() const override;
    qint32 AddressGroup() const override;
    void letAddressGroup(qint32 value) override;

protected:
    void onInitNew() override;
    void onLoad(const PropertyBag &bag) override;
    void onSave(PropertyBag &bag) override;
    void onResize() override;
    void onCommit() override;
    void onDestroy() override;
    QString source() const override { return classInfo().progId(); }
    std::shared_ptr<void> selfReference() override { return self(); }

private:
    void loadTypes();
    void loadAddresses();
    void releaseAddressList();
    void releaseTypeList();
    void showAddress();
    static QStringList splitLines(const QString &text);
    void commitBox();
    void commitWorkingText();
    void saveAddress();
    void newAddress();
    void typeChosen(qint32 type);
    void textChanged();
    void controlLeft();
    void mailingClicked();
    void addressClicked();
    qint32 typePosition(qint32 type) const;
    std::shared_ptr<hearth::_clsAddress> currentAddress() const;
    void setBox(const QString &serviceText);
    QString boxText() const;

    QPushButton *m_button;
    std::unique_ptr<ControlSite> m_types;
    QPlainTextEdit *m_box;
    QCheckBox *m_mailing;

    std::shared_ptr<hearth::_clsAddressList> m_list;
    std::shared_ptr<quarry::_clsTypeList> m_typeList;
    qint32 m_party = 0;
    qint32 m_defaultType = 0;
    qint32 m_addressGroup = 0;
    qint32 m_currentType = 0;
    qint32 m_currentId = 0;
    bool m_typed = false;
    // The user changed the box since the last commit: what a party switch
    // or the control's end commits first.
    bool m_edited = false;
    QString m_workingText;
    QStringList m_typedLines;
    // By the type list's position: the type's id and the party's address
    // of that type (0 = none).
    std::vector<qint32> m_typeIds;
    std::vector<qint32> m_addressIds;
};

} // namespace tessel

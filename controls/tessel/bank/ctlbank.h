#pragma once

#include "controls/tessel/bank/_ctlbank.h"
#include "controls/tessel/core/control.h"
#include "controls/tessel/hosting/controlsite.h"

#include "platform/automation/automatable.h"
#include "services/hearth/details/_clsaccount.h"

#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tessel {

// The bank-account control: one party's accounts in an editable drop-down
// of their numbers, the shown account's bank and branch as party
// drop-downs, its name and sort code as boxes; every change goes straight
// into Hearth's clsAccount of the account shown, and a party without
// accounts gets one after a question.
class ctlBank : public automation::Automatable<ctlBank>, public ControlCore, public _ctlBank
{
public:
    static const automation::ClassInfo &automationClass();

    ctlBank();
    ~ctlBank() override;

    // _ctlBank
    bool Enabled() const override;
    void letEnabled(bool value) override;
    qint32 Party() const override;
    void letParty(qint32 value) override;
    qint32 Id() const override;
    void letId(qint32 value) override;

protected:
    void onResize() override;
    void onCommit() override;
    void onDestroy() override;
    QString source() const override { return classInfo().progId(); }
    std::shared_ptr<void> selfReference() override { return self(); }

private:
    enum class Field { Name, SortCode };

    void loadAccounts();
    void showAccounts();
    void showAccount();
    void pointBranches(qint32 bank);
    void askNewAccount();
    void arrangeControls(int width);
    void releaseList();
    void accountChosen();
    void accountLeft();
    void bankChosen(qint32 id);
    void branchChosen(qint32 id);
    void fieldLeft(Field field);
    std::shared_ptr<hearth::_clsAccount> shownAccount() const;

    QLabel *m_labels[5];
    QComboBox *m_accounts;
    std::unique_ptr<ControlSite> m_bank;
    std::unique_ptr<ControlSite> m_branch;
    QLineEdit *m_name;
    QLineEdit *m_sortCode;

    std::shared_ptr<hearth::_clsAccountList> m_list;
    std::shared_ptr<hearth::_clsAccount> m_newAccount;
    qint32 m_party = 0;
    qint32 m_bankId = 0;
    qint32 m_branchId = 0;
    QString m_accountName;
    QString m_sortCodeText;
    qint32 m_accountId = 0;
    QString m_accountNumber;
    // The number was typed since the last pick or fill: Qt keeps the old
    // entry's index while the user types, so this is "no entry selected".
    bool m_edited = false;
    // The bank whose branches the branch drop-down lists; -1 before the first.
    qint32 m_branchesOf = -1;
};

} // namespace tessel

#pragma once

#include "controls/tessel/core/control.h"
#include "controls/tessel/name/_ctlname.h"

#include "platform/automation/automatable.h"
#include "services/hearth/details/_clsemployment.h"
#include "services/hearth/parties/_clsparty.h"

#include <QString>

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;

namespace tessel {

// The name control: one party of the contact service, its full name in a
// box with the name-details dialog frmName, and every other attribute of
// the party, its employment record and its relationships as a property
// that reads from and writes straight into the service objects. A property
// that does not fit the party type raises InvalidProperty instead of
// failing.
class ctlName : public automation::Automatable<ctlName>, public ControlCore, public _ctlName
{
public:
    static const automation::ClassInfo &automationClass();

    ctlName();
    ~ctlName() override;

    // The zero date: day 0 of the date scale, 30 December 1899.
    static QDateTime zeroDate();

    // _ctlName
    void letId(qint32 value) override;
    qint32 Id() const override;
    QString FullName() const override;
    QString FirstName() const override;
    QString MiddleName() const override;
    QString LastName() const override;
    void letPartyType(qint32 value) override;
    qint32 PartyType() const override;
    qint32 Gender() override;
    void letGender(qint32 value) override;
    QDateTime DOB() override;
    void letDOB(const QDateTime &value) override;
    qint32 JobTitle() override;
    void letJobTitle(qint32 value) override;
    qint32 Company() override;
    void letCompany(qint32 value) override;
    QDateTime StartDate() override;
    void letStartDate(const QDateTime &value) override;
    QDateTime EndDate() override;
    void letEndDate(const QDateTime &value) override;
    QString InsuranceNumber() override;
    void letInsuranceNumber(const QString &value) override;
    qint32 Nationality() override;
    void letNationality(qint32 value) override;
    bool EUStatus() override;
    qint32 NextOfKin() override;
    void letNextOfKin(qint32 value) override;
    qint32 Doctor() override;
    void letDoctor(qint32 value) override;
    qint32 Department() override;
    void letDepartment(qint32 value) override;
    qint32 DepartmentHead() override;
    void letDepartmentHead(qint32 value) override;
    qint32 Manager() override;
    void letManager(qint32 value) override;
    automation::Currency Salary() override;
    void letSalary(automation::Currency value) override;
    qint32 PayFrequency() override;
    void letPayFrequency(qint32 value) override;
    qint32 Holidays() override;
    void letHolidays(qint32 value) override;
    qint32 DrivingLicence() override;
    void letDrivingLicence(qint32 value) override;
    QString TradingName() override;
    void letTradingName(const QString &value) override;
    QDateTime IncorporationDate() override;
    void letIncorporationDate(const QDateTime &value) override;
    qint32 CreditTerms() override;
    void letCreditTerms(qint32 value) override;
    QString RegistrationNumber() override;
    void letRegistrationNumber(const QString &value) override;
    QString VATNumber() override;
    void letVATNumber(const QString &value) override;
    qint32 OrganisationType() override;
    void letOrganisationType(qint32 value) override;

protected:
    void onResize() override;
    void onCommit() override;
    QString source() const override { return classInfo().progId(); }
    std::shared_ptr<void> selfReference() override { return self(); }

private:
    using Party = hearth::_clsParty;
    using Employment = hearth::_clsEmployment;

    // Raises InvalidProperty when refused is true, and answers refused.
    bool refuse(bool refused, const char *type, const char *property);
    bool organisation() const { return m_partyType == 1; }

    template <typename T>
    T readAttribute(bool refused, const char *type, const char *property, const std::function<T(Party &)> &read);
    void writeAttribute(bool refused, const char *type, const char *property, const std::function<void(Party &)> &write);

    // Relationships: the id of the first party of a relation list, 0 when
    // it is empty, and the exclusive write of the row.
    static qint32 firstId(const std::shared_ptr<hearth::_clsPartyList> &list);
    qint32 readRelation(const char *property, qint32 relationship, bool mine);
    void writeRelation(const char *property, qint32 value, qint32 relationship, bool mine);
    std::shared_ptr<Party> department();

    // Employment: record 1 (or the last), and a new record when there is none.
    std::shared_ptr<Employment> record(bool last);
    void writeEmployment(const std::function<void(Employment &)> &existing,
                         const std::function<void(Employment &)> &created);

    void resetPartyList();
    void loadParty();
    void removeParty();
    void commitName();
    void showNameDialog();
    void layOut();

    QPushButton *m_button;
    QLineEdit *m_box;
    std::shared_ptr<hearth::_clsPartyList> m_list;
    std::shared_ptr<Party> m_party;
    qint32 m_id = 0;
    qint32 m_partyType = 0;
    QString m_name;
    // The user typed into the name box since its last commit.
    bool m_typed = false;
};

} // namespace tessel

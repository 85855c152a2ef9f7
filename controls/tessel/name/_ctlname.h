#pragma once

#include "controls/tessel/core/identifiers.h"

#include "platform/automation/currency.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

namespace tessel {

// The dual interface of the name control, members in the type library's
// order (Id's and PartyType's let before their get).
class _ctlName
{
public:
    static constexpr QUuid interfaceId = iid::_ctlName;

    virtual void letId(qint32 value) = 0;
    virtual qint32 Id() const = 0;
    virtual QString FullName() const = 0;
    virtual QString FirstName() const = 0;
    virtual QString MiddleName() const = 0;
    virtual QString LastName() const = 0;
    virtual void letPartyType(qint32 value) = 0;
    virtual qint32 PartyType() const = 0;
    virtual qint32 Gender() = 0;
    virtual void letGender(qint32 value) = 0;
    virtual QDateTime DOB() = 0;
    virtual void letDOB(const QDateTime &value) = 0;
    virtual qint32 JobTitle() = 0;
    virtual void letJobTitle(qint32 value) = 0;
    virtual qint32 Company() = 0;
    virtual void letCompany(qint32 value) = 0;
    virtual QDateTime StartDate() = 0;
    virtual void letStartDate(const QDateTime &value) = 0;
    virtual QDateTime EndDate() = 0;
    virtual void letEndDate(const QDateTime &value) = 0;
    virtual QString InsuranceNumber() = 0;
    virtual void letInsuranceNumber(const QString &value) = 0;
    virtual qint32 Nationality() = 0;
    virtual void letNationality(qint32 value) = 0;
    virtual bool EUStatus() = 0;
    virtual qint32 NextOfKin() = 0;
    virtual void letNextOfKin(qint32 value) = 0;
    virtual qint32 Doctor() = 0;
    virtual void letDoctor(qint32 value) = 0;
    virtual qint32 Department() = 0;
    virtual void letDepartment(qint32 value) = 0;
    virtual qint32 DepartmentHead() = 0;
    virtual void letDepartmentHead(qint32 value) = 0;
    virtual qint32 Manager() = 0;
    virtual void letManager(qint32 value) = 0;
    virtual automation::Currency Salary() = 0;
    virtual void letSalary(automation::Currency value) = 0;
    virtual qint32 PayFrequency() = 0;
    virtual void letPayFrequency(qint32 value) = 0;
    virtual qint32 Holidays() = 0;
    virtual void letHolidays(qint32 value) = 0;
    virtual qint32 DrivingLicence() = 0;
    virtual void letDrivingLicence(qint32 value) = 0;
    virtual QString TradingName() = 0;
    virtual void letTradingName(const QString &value) = 0;
    virtual QDateTime IncorporationDate() = 0;
    virtual void letIncorporationDate(const QDateTime &value) = 0;
    virtual qint32 CreditTerms() = 0;
    virtual void letCreditTerms(qint32 value) = 0;
    virtual QString RegistrationNumber() = 0;
    virtual void letRegistrationNumber(const QString &value) = 0;
    virtual QString VATNumber() = 0;
    virtual void letVATNumber(const QString &value) = 0;
    virtual qint32 OrganisationType() = 0;
    virtual void letOrganisationType(qint32 value) = 0;

protected:
    ~_ctlName() = default;
};

} // namespace tessel

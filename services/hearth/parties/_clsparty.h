#pragma once

#include "platform/automation/enumerator.h"
#include "platform/automation/variant.h"
#include "services/hearth/core/identifiers.h"
#include "services/hearth/details/_clsaccount.h"
#include "services/hearth/details/_clsaddress.h"
#include "services/hearth/details/_clscommpath.h"
#include "services/hearth/details/_clsemployment.h"
#include "services/hearth/details/_clsphone.h"
#include "services/hearth/details/_clsskill.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <memory>

namespace hearth {

class _clsPartyList;

// The early-bound interfaces of clsParty and clsPartyList: the control
// library creates both by class id and calls them by member position, so
// the order of the members is fixed.
class _clsParty
{
public:
    static constexpr QUuid interfaceId = iid::_clsParty;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual qint32 Id() const = 0;

    virtual qint32 Status() const = 0;
    virtual void letStatus(qint32 lngStatus) = 0;
    virtual QString StatusText() = 0;
    virtual void letStatusText(const QString &strStatus) = 0;
    virtual qint32 PartyType() const = 0;
    virtual void letPartyType(qint32 lngPartyType) = 0;
    virtual qint32 IndividualType() const = 0;
    virtual void letIndividualType(qint32 lngIndividualType) = 0;
    virtual qint32 OrganisationType() const = 0;
    virtual void letOrganisationType(qint32 lngOrganisationType) = 0;
    virtual QString FullName() const = 0;
    virtual void letFullName(const QString &strName) = 0;

    virtual QDateTime Created() const = 0;
    virtual void letCreated(const QDateTime &dteCreated) = 0;
    virtual qint32 CreatedBy() const = 0;
    virtual void letCreatedBy(qint32 lngCreatedBy) = 0;
    virtual QString CreatedByText() = 0;
    virtual QDateTime LastUpdated() const = 0;
    virtual void letLastUpdated(const QDateTime &dteUpdated) = 0;
    virtual qint32 LastUpdatedBy() const = 0;
    virtual void letLastUpdatedBy(qint32 lngId) = 0;
    virtual QString LastUpdatedByText() = 0;

    virtual QString FirstName() const = 0;
    virtual void letFirstName(const QString &strFirstName) = 0;
    virtual QString MiddleName() const = 0;
    virtual void letMiddleName(const QString &strMiddleName) = 0;
    virtual QString LastName() const = 0;
    virtual void letLastName(const QString &strLastName) = 0;
    virtual QDateTime DOB() const = 0;
    virtual void letDOB(const QDateTime &dteDateOfBirth) = 0;
    virtual qint32 Gender() const = 0;
    virtual void letGender(qint32 lngGender) = 0;
    virtual QString GenderText() = 0;
    virtual qint32 Title() const = 0;
    virtual void letTitle(qint32 lngTitle) = 0;
    virtual QString TitleText() = 0;
    virtual qint32 Nationality() const = 0;
    virtual void letNationality(qint32 lngNationality) = 0;
    virtual QString NationalityText() = 0;
    virtual qint32 JobTitle() const = 0;
    virtual void letJobTitle(qint32 lngJobTitle) = 0;
    virtual QString JobTitleText() = 0;
    virtual qint32 MaritalStatus() const = 0;
    virtual void letMaritalStatus(qint32 lngMaritalStatus) = 0;
    virtual QString MaritalStatusText() = 0;
    virtual bool EUNational() const = 0;
    virtual QString InsuranceNumber() const = 0;
    virtual void letInsuranceNumber(const QString &strInsuranceNumber) = 0;
    virtual QString PassportNumber() const = 0;
    virtual void letPassportNumber(const QString &strPassportNumber) = 0;

    virtual qint32 CreditTerms() const = 0;
    virtual void letCreditTerms(qint32 lngCreditTerms) = 0;
    virtual QString TradingName() const = 0;
    virtual void letTradingName(const QString &strTradingName) = 0;
    virtual QString RegNumber() const = 0;
    virtual void letRegNumber(const QString &strRegNumber) = 0;
    virtual QString VatNumber() const = 0;
    virtual void letVatNumber(const QString &strVatNumber) = 0;
    virtual QDateTime StartDate() const = 0;
    virtual void letStartDate(const QDateTime &dteStartDate) = 0;
    virtual qint32 NoEmployees() const = 0;
    virtual void letNoEmployees(qint32 lngNoEmployees) = 0;
    virtual QString CreditTermsText() = 0;

    virtual std::shared_ptr<_clsPartyList> MyRelation(qint32 lngMyRelation) = 0;
    virtual std::shared_ptr<_clsPartyList> TheirRelation(qint32 lngTheirRelation) = 0;

    virtual std::shared_ptr<_clsAddressList> AddressList() = 0;
    virtual std::shared_ptr<_clsCommPathList> CommPathList() = 0;
    virtual std::shared_ptr<_clsAccountList> AccountList() = 0;
    virtual std::shared_ptr<_clsPhoneList> PhoneList() = 0;
    virtual std::shared_ptr<_clsSkillList> SkillList() = 0;
    virtual std::shared_ptr<_clsEmploymentList> EmploymentList() = 0;

    virtual void AddRelationShip(qint32 lngId, qint32 lngRelationship, bool blnOneOnly, bool blnmine) = 0;
    virtual void ExplodeName() = 0;

protected:
    ~_clsParty() = default;
};

class _clsPartyList
{
public:
    static constexpr QUuid interfaceId = iid::_clsPartyList;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual qint32 PartyType() const = 0;
    virtual void letPartyType(qint32 lngType) = 0;
    virtual qint32 PartySubType() const = 0;
    virtual void letPartySubType(qint32 lngPartySubType) = 0;
    virtual bool ShowDeleted() const = 0;
    virtual void letShowDeleted(bool blnShowDeleted) = 0;
    virtual qint32 RelatedParty() const = 0;
    virtual void letRelatedParty(qint32 lngId) = 0;
    virtual qint32 MyRelationShipToType() const = 0;
    virtual void letMyRelationShipToType(qint32 lngType) = 0;
    virtual qint32 TheirRelationshipToMeType() const = 0;
    virtual void letTheirRelationshipToMeType(qint32 lngType) = 0;
    virtual qint32 Count() const = 0;
    virtual void Add(std::shared_ptr<_clsParty> NewobjParty) = 0;
    virtual void Remove(std::shared_ptr<_clsParty> objParty) = 0;
    virtual void SoftDelete(std::shared_ptr<_clsParty> objParty) = 0;
    virtual std::shared_ptr<_clsParty> Item(const automation::Variant &varItem) const = 0;
    virtual void Load() = 0;
    virtual std::shared_ptr<automation::Enumerator> NewEnum() = 0;
    virtual qint32 GetPartyType(qint32 lngParty) = 0;
    virtual QString GetPartyText(qint32 lngPartyType) = 0;

protected:
    ~_clsPartyList() = default;
};

} // namespace hearth

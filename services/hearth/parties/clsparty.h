#pragma once

#include "platform/automation/callcontext.h"
#include "services/hearth/core/listitem.h"
#include "services/hearth/parties/_clsparty.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace hearth {

class clsPartyList;
class clsAddressList;
class clsCommPathList;
class clsAccountList;
class clsPhoneList;
class clsSkillList;
class clsEmploymentList;

// One party: an organisation, an individual or an employee, with its Party
// row, its Individual or Organisation row, the texts of its coded
// attributes, its relationship lists and its six detail lists. A party
// reads and writes its rows through the party list that loaded or added it
// (its owner): each assignment of a stored property writes the row of its
// table at once while AutoUpdate is on.
//
// Create, AddRelationShip and ExplodeName let a failure travel; every other
// member ends quietly.
class clsParty : public ListItem<clsParty, clsPartyList>, public _clsParty
{
public:
    // The rows a property is written to.
    enum class Row {
        None,         // stored only
        Party,        // UpdatePartyRow
        Individual,   // UpdateIndividualRow
        Organisation, // UpdateOrganisationRow
    };

    clsParty();
    ~clsParty();

    static const automation::ClassInfo &automationClass();

    // Columns of the sub-tables after Id, in the order Add writes them and
    // Load reads them: a text only when neither Null nor empty, a number or
    // a date always (so that a Null ends the reading there).
    static const std::vector<ColumnBinding<clsParty>> &individualColumns();
    static const std::vector<ColumnBinding<clsParty>> &organisationColumns();

    // Interface members, in interface order.
    void Create() override;
    void Destroy() override;
    qint32 Id() const override { return automation::scopedGet(*this, u"Id", m_id); }
    qint32 Status() const override { return automation::scopedGet(*this, u"Status", m_status); }
    void letStatus(qint32 lngStatus) override;
    QString StatusText() override;
    void letStatusText(const QString &strStatus) override;
    qint32 PartyType() const override { return automation::scopedGet(*this, u"PartyType", m_partyType); }
    void letPartyType(qint32 lngPartyType) override;
    qint32 IndividualType() const override { return automation::scopedGet(*this, u"IndividualType", m_individualType); }
    void letIndividualType(qint32 lngIndividualType) override;
    qint32 OrganisationType() const override
    {
        return automation::scopedGet(*this, u"OrganisationType", m_organisationType);
    }
    void letOrganisationType(qint32 lngOrganisationType) override;
    QString FullName() const override { return automation::scopedGet(*this, u"FullName", m_fullName); }
    void letFullName(const QString &strName) override;
    QDateTime Created() const override { return automation::scopedGet(*this, u"Created", m_created); }
    void letCreated(const QDateTime &dteCreated) override;
    qint32 CreatedBy() const override { return automation::scopedGet(*this, u"CreatedBy", m_createdBy); }
    void letCreatedBy(qint32 lngCreatedBy) override;
    QString CreatedByText() override;
    QDateTime LastUpdated() const override { return automation::scopedGet(*this, u"LastUpdated", m_lastUpdated); }
    void letLastUpdated(const QDateTime &dteUpdated) override;
    qint32 LastUpdatedBy() const override { return automation::scopedGet(*this, u"LastUpdatedBy", m_lastUpdatedBy); }
    void letLastUpdatedBy(qint32 lngId) override;
    QString LastUpdatedByText() override;
    QString FirstName() const override { return automation::scopedGet(*this, u"FirstName", m_firstName); }
    void letFirstName(const QString &strFirstName) override;
    QString MiddleName() const override { return automation::scopedGet(*this, u"MiddleName", m_middleName); }
    void letMiddleName(const QString &strMiddleName) override;
    QString LastName() const override { return automation::scopedGet(*this, u"LastName", m_lastName); }
    void letLastName(const QString &strLastName) override;
    QDateTime DOB() const override { return automation::scopedGet(*this, u"DOB", m_dob); }
    void letDOB(const QDateTime &dteDateOfBirth) override;
    qint32 Gender() const override { return automation::scopedGet(*this, u"Gender", m_gender); }
    void letGender(qint32 lngGender) override;
    QString GenderText() override;
    qint32 Title() const override { return automation::scopedGet(*this, u"Title", m_title); }
    void letTitle(qint32 lngTitle) override;
    QString TitleText() override;
    qint32 Nationality() const override { return automation::scopedGet(*this, u"Nationality", m_nationality); }
    void letNationality(qint32 lngNationality) override;
    QString NationalityText() override;
    qint32 JobTitle() const override { return automation::scopedGet(*this, u"JobTitle", m_jobTitle); }
    void letJobTitle(qint32 lngJobTitle) override;
    QString JobTitleText() override;
    qint32 MaritalStatus() const override { return automation::scopedGet(*this, u"MaritalStatus", m_maritalStatus); }
    void letMaritalStatus(qint32 lngMaritalStatus) override;
    QString MaritalStatusText() override;
    bool EUNational() const override;
    QString InsuranceNumber() const override
    {
        return automation::scopedGet(*this, u"InsuranceNumber", m_insuranceNumber);
    }
    void letInsuranceNumber(const QString &strInsuranceNumber) override;
    QString PassportNumber() const override
    {
        return automation::scopedGet(*this, u"PassportNumber", m_passportNumber);
    }
    void letPassportNumber(const QString &strPassportNumber) override;
    qint32 CreditTerms() const override { return automation::scopedGet(*this, u"CreditTerms", m_creditTerms); }
    void letCreditTerms(qint32 lngCreditTerms) override;
    QString TradingName() const override { return automation::scopedGet(*this, u"TradingName", m_tradingName); }
    void letTradingName(const QString &strTradingName) override;
    QString RegNumber() const override { return automation::scopedGet(*this, u"RegNumber", m_regNumber); }
    void letRegNumber(const QString &strRegNumber) override;
    QString VatNumber() const override { return automation::scopedGet(*this, u"VatNumber", m_vatNumber); }
    void letVatNumber(const QString &strVatNumber) override;
    QDateTime StartDate() const override { return automation::scopedGet(*this, u"StartDate", m_startDate); }
    void letStartDate(const QDateTime &dteStartDate) override;
    qint32 NoEmployees() const override { return automation::scopedGet(*this, u"NoEmployees", m_noEmployees); }
    void letNoEmployees(qint32 lngNoEmployees) override;
    QString CreditTermsText() override;

    std::shared_ptr<_clsPartyList> MyRelation(qint32 lngMyRelation) override;
    std::shared_ptr<_clsPartyList> TheirRelation(qint32 lngTheirRelation) override;
    std::shared_ptr<_clsAddressList> AddressList() override;
    std::shared_ptr<_clsCommPathList> CommPathList() override;
    std::shared_ptr<_clsAccountList> AccountList() override;
    std::shared_ptr<_clsPhoneList> PhoneList() override;
    std::shared_ptr<_clsSkillList> SkillList() override;
    std::shared_ptr<_clsEmploymentList> EmploymentList() override;

    void AddRelationShip(qint32 lngId, qint32 lngRelationship, bool blnOneOnly, bool blnmine) override;
    void ExplodeName() override;

    // The let of a property of one row: stores the value and, while
    // AutoUpdate is on, passes the party to the owner's writer of that row.
    template <auto Field, Row R>
    void letColumn(const service::FieldType<Field> &value);

    // Component-internal, for the party list: none of these writes.
    void setId(qint32 id) { m_id = id; }
    // AutoUpdate: whether assignments write through.
    void setAutoUpdate(bool on) { setInList(on); }
    void setStatusQuietly(qint32 status) { m_status = status; }
    // The list's Remove: deletes the party's telephones, addresses,
    // communication paths, accounts, skills and relationship rows (its
    // employment rows stay). A failing step travels to the list.
    void DeleteChildren();

private:
    friend class clsPartyList;

    void setDefaults();
    void writeRow(Row row);
    template <typename List>
    std::shared_ptr<List> childList(std::shared_ptr<List> &held);
    template <typename List>
    void deleteChildRows(std::shared_ptr<List> &held);
    std::shared_ptr<clsPartyList> relationList(std::shared_ptr<clsPartyList> &held, qint32 relationship, bool mine);

    qint32 m_id = 0;
    qint32 m_status;
    qint32 m_partyType;
    qint32 m_individualType = 0;
    qint32 m_organisationType = 0;
    QString m_fullName;
    QDateTime m_created;
    qint32 m_createdBy;
    QDateTime m_lastUpdated;
    qint32 m_lastUpdatedBy;
    QString m_firstName;
    QString m_middleName;
    QString m_lastName;
    QDateTime m_dob;
    qint32 m_gender;
    qint32 m_title;
    qint32 m_nationality;
    qint32 m_jobTitle;
    qint32 m_maritalStatus;
    QString m_insuranceNumber;
    QString m_passportNumber;
    qint32 m_creditTerms;
    QString m_tradingName;
    QString m_regNumber;
    QString m_vatNumber;
    QDateTime m_startDate;
    qint32 m_noEmployees;

    QString m_statusText;
    QString m_createdByText;
    QString m_lastUpdatedByText;
    QString m_genderText;
    QString m_titleText;
    QString m_nationalityText;
    QString m_jobTitleText;
    QString m_maritalStatusText;
    QString m_creditTermsText;

    qint32 m_myRelation;
    qint32 m_theirRelation;
    std::shared_ptr<clsPartyList> m_myRelationList;
    std::shared_ptr<clsPartyList> m_theirRelationList;
    std::shared_ptr<clsAddressList> m_addresses;
    std::shared_ptr<clsCommPathList> m_commPaths;
    std::shared_ptr<clsAccountList> m_accounts;
    std::shared_ptr<clsPhoneList> m_phones;
    std::shared_ptr<clsSkillList> m_skills;
    std::shared_ptr<clsEmploymentList> m_employments;
};

} // namespace hearth

#pragma once

#include "services/hearth/core/listitem.h"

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
class clsParty : public ListItem<clsParty, clsPartyList>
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

    void Create();
    void Destroy();
    qint32 Id() const { return m_id; }
    qint32 Status() const { return m_status; }
    qint32 PartyType() const { return m_partyType; }
    QString FullName() const { return m_fullName; }
    QDateTime Created() const { return m_created; }
    qint32 CreatedBy() const { return m_createdBy; }
    QDateTime LastUpdated() const { return m_lastUpdated; }
    qint32 LastUpdatedBy() const { return m_lastUpdatedBy; }

    QString StatusText();
    void letStatusText(const QString &value) { m_statusText = value; }
    QString CreatedByText();
    QString LastUpdatedByText();
    QString GenderText();
    QString TitleText();
    QString NationalityText();
    QString JobTitleText();
    QString MaritalStatusText();
    QString CreditTermsText();
    bool EUNational() const;

    std::shared_ptr<clsPartyList> MyRelation(qint32 lngMyRelation);
    std::shared_ptr<clsPartyList> TheirRelation(qint32 lngTheirRelation);
    std::shared_ptr<clsAddressList> AddressList();
    std::shared_ptr<clsCommPathList> CommPathList();
    std::shared_ptr<clsAccountList> AccountList();
    std::shared_ptr<clsPhoneList> PhoneList();
    std::shared_ptr<clsSkillList> SkillList();
    std::shared_ptr<clsEmploymentList> EmploymentList();

    void AddRelationShip(qint32 lngId, qint32 lngRelationship, bool blnOneOnly, bool blnmine);
    void ExplodeName();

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

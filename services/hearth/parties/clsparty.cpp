#include "services/hearth/parties/clsparty.h"

#include "platform/automation/members.h"
#include "services/common/membertable.h"
#include "services/hearth/core/enumerations.h"
#include "services/hearth/core/ghearth.h"
#include "services/hearth/core/quiet.h"
#include "services/hearth/details/clsaccountlist.h"
#include "services/hearth/details/clsaddresslist.h"
#include "services/hearth/details/clscommpathlist.h"
#include "services/hearth/details/clsemploymentlist.h"
#include "services/hearth/details/clsphonelist.h"
#include "services/hearth/details/clsskilllist.h"
#include "services/hearth/hearthtypelibrary.h"
#include "services/hearth/parties/clspartylist.h"

namespace hearth {

namespace {

const QDateTime &defaultDate()
{
    static const QDateTime date(QDate(1960, 1, 1), QTime(0, 0));
    return date;
}

// A column whose Null ends the reading of the row (a number or a date); a
// text column is read as the per-party lists read theirs.
template <auto Field>
ColumnBinding<clsParty> strict(const char *column)
{
    ColumnBinding<clsParty> binding = ColumnBinding<clsParty>::of<Field>(column);
    if constexpr (std::is_same_v<service::FieldType<Field>, QDateTime>)
        binding.read = [](clsParty &party, const automation::Variant &v) { party.*Field = v.toDateTime(); };
    return binding;
}

} // namespace

clsParty::clsParty()
{
    setDefaults();
}

clsParty::~clsParty() = default;

template <auto Field, clsParty::Row R>
void clsParty::letColumn(const service::FieldType<Field> &value)
{
    quietly([&] {
        this->*Field = value;
        writeRow(R);
    });
}

const automation::ClassInfo &clsParty::automationClass()
{
    using C = clsParty;
    using M = automation::Members<C>;
    // A property of a row: its get and a let that writes the row.
    auto column = []<auto Field, Row R>(const char *name)
    {
        return std::vector<automation::Member>{M::get(name, &C::getField<Field>), M::let(name, &C::letColumn<Field, R>)};
    };
    auto party = [&]<auto Field>(const char *name)
    {
        return column.template operator()<Field, Row::Party>(name);
    };
    auto individual = [&]<auto Field>(const char *name)
    {
        return column.template operator()<Field, Row::Individual>(name);
    };
    auto organisation = [&]<auto Field>(const char *name)
    {
        return column.template operator()<Field, Row::Organisation>(name);
    };
    static const automation::ClassInfo info(typeLibrary(), u"clsParty",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("Destroy", &C::Destroy),
                                                M::get("Id", &C::Id),
                                                party.operator()<&C::m_status>("Status"),
                                                M::get("StatusText", &C::StatusText),
                                                M::let("StatusText", &C::letStatusText),
                                                column.operator()<&C::m_partyType, Row::None>("PartyType"),
                                                individual.operator()<&C::m_individualType>("IndividualType"),
                                                organisation.operator()<&C::m_organisationType>("OrganisationType"),
                                                party.operator()<&C::m_fullName>("FullName"),
                                                party.operator()<&C::m_created>("Created"),
                                                party.operator()<&C::m_createdBy>("CreatedBy"),
                                                M::get("CreatedByText", &C::CreatedByText),
                                                party.operator()<&C::m_lastUpdated>("LastUpdated"),
                                                party.operator()<&C::m_lastUpdatedBy>("LastUpdatedBy"),
                                                M::get("LastUpdatedByText", &C::LastUpdatedByText),
                                                individual.operator()<&C::m_firstName>("FirstName"),
                                                individual.operator()<&C::m_middleName>("MiddleName"),
                                                individual.operator()<&C::m_lastName>("LastName"),
                                                individual.operator()<&C::m_dob>("DOB"),
                                                individual.operator()<&C::m_gender>("Gender"),
                                                M::get("GenderText", &C::GenderText),
                                                individual.operator()<&C::m_title>("Title"),
                                                M::get("TitleText", &C::TitleText),
                                                individual.operator()<&C::m_nationality>("Nationality"),
                                                M::get("NationalityText", &C::NationalityText),
                                                individual.operator()<&C::m_jobTitle>("JobTitle"),
                                                M::get("JobTitleText", &C::JobTitleText),
                                                individual.operator()<&C::m_maritalStatus>("MaritalStatus"),
                                                M::get("MaritalStatusText", &C::MaritalStatusText),
                                                M::get("EUNational", &C::EUNational),
                                                individual.operator()<&C::m_insuranceNumber>("InsuranceNumber"),
                                                individual.operator()<&C::m_passportNumber>("PassportNumber"),
                                                organisation.operator()<&C::m_creditTerms>("CreditTerms"),
                                                organisation.operator()<&C::m_tradingName>("TradingName"),
                                                organisation.operator()<&C::m_regNumber>("RegNumber"),
                                                organisation.operator()<&C::m_vatNumber>("VatNumber"),
                                                organisation.operator()<&C::m_startDate>("StartDate"),
                                                organisation.operator()<&C::m_noEmployees>("NoEmployees"),
                                                M::get("CreditTermsText", &C::CreditTermsText),
                                                M::get("MyRelation", &C::MyRelation, {"lngMyRelation"}),
                                                M::get("TheirRelation", &C::TheirRelation, {"lngTheirRelation"}),
                                                M::get("AddressList", &C::AddressList),
                                                M::get("CommPathList", &C::CommPathList),
                                                M::get("AccountList", &C::AccountList),
                                                M::get("PhoneList", &C::PhoneList),
                                                M::get("SkillList", &C::SkillList),
                                                M::get("EmploymentList", &C::EmploymentList),
                                                M::method("AddRelationShip", &C::AddRelationShip,
                                                          {"lngId", "lngRelationship", "blnOneOnly", "blnmine"}),
                                                M::method("ExplodeName", &C::ExplodeName),
                                            }),
                                            {M::implements<_clsParty>()});
    return info;
}

const std::vector<ColumnBinding<clsParty>> &clsParty::individualColumns()
{
    using C = clsParty;
    static const std::vector<ColumnBinding<C>> columns{
        strict<&C::m_individualType>("Type"),
        strict<&C::m_firstName>("FirstName"),
        strict<&C::m_middleName>("MiddleName"),
        strict<&C::m_lastName>("LastName"),
        strict<&C::m_gender>("Gender"),
        strict<&C::m_nationality>("Nationality"),
        strict<&C::m_dob>("DOB"),
        strict<&C::m_title>("Title"),
        strict<&C::m_jobTitle>("JobTitle"),
        strict<&C::m_maritalStatus>("MaritalStatus"),
        strict<&C::m_insuranceNumber>("InsuranceNumber"),
        strict<&C::m_passportNumber>("PassportNumber"),
    };
    return columns;
}

const std::vector<ColumnBinding<clsParty>> &clsParty::organisationColumns()
{
    using C = clsParty;
    static const std::vector<ColumnBinding<C>> columns{
        strict<&C::m_tradingName>("TradingName"), strict<&C::m_organisationType>("Type"),
        strict<&C::m_creditTerms>("CreditTerms"), strict<&C::m_regNumber>("RegNumber"),
        strict<&C::m_vatNumber>("VatNumber"),     strict<&C::m_startDate>("StartDate"),
        strict<&C::m_noEmployees>("NoEmployees"),
    };
    return columns;
}

// Everything but the sub types and the owner, which Create keeps.
void clsParty::setDefaults()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_id = 0;
    m_status = 0;
    m_partyType = 0;
    m_fullName.clear();
    m_created = now;
    m_createdBy = 0;
    m_lastUpdated = now;
    m_lastUpdatedBy = 0;
    m_firstName.clear();
    m_middleName.clear();
    m_lastName.clear();
    m_dob = defaultDate();
    m_gender = 0;
    m_title = 0;
    m_nationality = 0;
    m_jobTitle = 0;
    m_maritalStatus = 0;
    m_insuranceNumber.clear();
    m_passportNumber.clear();
    m_creditTerms = 0;
    m_tradingName.clear();
    m_regNumber.clear();
    m_vatNumber.clear();
    m_startDate = defaultDate();
    m_noEmployees = 0;
    for (QString *text : {&m_statusText, &m_createdByText, &m_lastUpdatedByText, &m_genderText, &m_titleText,
                          &m_nationalityText, &m_jobTitleText, &m_maritalStatusText, &m_creditTermsText})
        text->clear();
    m_myRelation = 0;
    m_theirRelation = 0;
    // Dropped, not destroyed: a client may still hold them.
    m_myRelationList.reset();
    m_theirRelationList.reset();
    m_addresses.reset();
    m_commPaths.reset();
    m_accounts.reset();
    m_phones.reset();
    m_skills.reset();
    m_employments.reset();
    setInList(false);
}

void clsParty::Create()
{
    const automation::CallScope call(*this, u"Create");
    setDefaults();
}

void clsParty::Destroy()
{
    const automation::CallScope call(*this, u"Destroy");
    quietly([&] {
        if (m_myRelationList)
            m_myRelationList->Destroy();
        if (m_theirRelationList)
            m_theirRelationList->Destroy();
        if (m_phones)
            m_phones->Destroy();
        if (m_addresses)
            m_addresses->Destroy();
        if (m_commPaths)
            m_commPaths->Destroy();
        if (m_accounts)
            m_accounts->Destroy();
        if (m_employments)
            m_employments->Destroy();
        if (m_skills)
            m_skills->Destroy();
        setDefaults();
        detach();
        gHearth::ReleaseCommand();
    });
}

void clsParty::writeRow(Row row)
{
    if (row == Row::None || !inList())
        return;
    const std::shared_ptr<clsPartyList> list = owningList();
    if (!list)
        throw automation::Error::objectVariableNotSet();
    const std::shared_ptr<clsParty> me = self();
    switch (row) {
    case Row::Party:
        list->UpdatePartyRow(me);
        break;
    case Row::Individual:
        list->UpdateIndividualRow(me);
        break;
    case Row::Organisation:
        list->UpdateOrganisationRow(me);
        break;
    case Row::None:
        break;
    }
}

QString clsParty::StatusText()
{
    const automation::CallScope call(*this, u"StatusText");
    return quietResult<QString>(QString(),
                                [&](QString &r) { r = keptTitle(m_statusText, group::PartyStatus, m_status); });
}

// The name of an author, looked up only for an id above 0.
static QString keptName(QString &kept, qint32 party)
{
    if (kept.isEmpty() && party > 0)
        kept = gHearth::GetPartyName(party);
    return kept;
}

QString clsParty::CreatedByText()
{
    const automation::CallScope call(*this, u"CreatedByText");
    return quietResult<QString>(QString(), [&](QString &r) { r = keptName(m_createdByText, m_createdBy); });
}

QString clsParty::LastUpdatedByText()
{
    const automation::CallScope call(*this, u"LastUpdatedByText");
    return quietResult<QString>(QString(), [&](QString &r) { r = keptName(m_lastUpdatedByText, m_lastUpdatedBy); });
}

QString clsParty::GenderText()
{
    const automation::CallScope call(*this, u"GenderText");
    return quietResult<QString>(QString(), [&](QString &r) { r = keptTitle(m_genderText, group::Gender, m_gender); });
}

QString clsParty::TitleText()
{
    const automation::CallScope call(*this, u"TitleText");
    return quietResult<QString>(QString(), [&](QString &r) { r = keptTitle(m_titleText, group::Titles, m_title); });
}

QString clsParty::NationalityText()
{
    const automation::CallScope call(*this, u"NationalityText");
    return quietResult<QString>(QString(), [&](QString &r) {
        r = keptTitle(m_nationalityText, group::Nationality, m_nationality);
    });
}

QString clsParty::JobTitleText()
{
    const automation::CallScope call(*this, u"JobTitleText");
    return quietResult<QString>(QString(),
                                [&](QString &r) { r = keptTitle(m_jobTitleText, group::JobTitle, m_jobTitle); });
}

QString clsParty::MaritalStatusText()
{
    const automation::CallScope call(*this, u"MaritalStatusText");
    return quietResult<QString>(QString(), [&](QString &r) {
        r = keptTitle(m_maritalStatusText, group::MaritalStatus, m_maritalStatus);
    });
}

QString clsParty::CreditTermsText()
{
    const automation::CallScope call(*this, u"CreditTermsText");
    return quietResult<QString>(QString(), [&](QString &r) {
        r = keptTitle(m_creditTermsText, group::CreditTerms, m_creditTerms);
    });
}

bool clsParty::EUNational() const
{
    const automation::CallScope call(*this, u"EUNational");
    return gHearth::IsEUNational(m_nationality);
}

std::shared_ptr<clsPartyList> clsParty::relationList(std::shared_ptr<clsPartyList> &held, qint32 relationship, bool mine)
{
    std::shared_ptr<clsPartyList> result;
    quietly([&] {
        if (held) {
            held->Destroy();
            held.reset();
        }
        (mine ? m_myRelation : m_theirRelation) = relationship;
        result = std::make_shared<clsPartyList>();
        result->Create();
        result->letRelatedParty(m_id);
        if (mine)
            result->letMyRelationShipToType(relationship);
        else
            result->letTheirRelationshipToMeType(relationship);
        held = result;
        result->Load();
    });
    return result;
}

std::shared_ptr<_clsPartyList> clsParty::MyRelation(qint32 lngMyRelation)
{
    const automation::CallScope call(*this, u"MyRelation");
    return relationList(m_myRelationList, lngMyRelation, true);
}

std::shared_ptr<_clsPartyList> clsParty::TheirRelation(qint32 lngTheirRelation)
{
    const automation::CallScope call(*this, u"TheirRelation");
    return relationList(m_theirRelationList, lngTheirRelation, false);
}

template <typename List>
std::shared_ptr<List> clsParty::childList(std::shared_ptr<List> &held)
{
    quietly([&] {
        if (held)
            return;
        held = std::make_shared<List>();
        held->Create();
        held->letParty(m_id);
        held->Load();
    });
    return held;
}

std::shared_ptr<_clsAddressList> clsParty::AddressList()
{
    const automation::CallScope call(*this, u"AddressList");
    return childList(m_addresses);
}
std::shared_ptr<_clsCommPathList> clsParty::CommPathList()
{
    const automation::CallScope call(*this, u"CommPathList");
    return childList(m_commPaths);
}
std::shared_ptr<_clsAccountList> clsParty::AccountList()
{
    const automation::CallScope call(*this, u"AccountList");
    return childList(m_accounts);
}
std::shared_ptr<_clsPhoneList> clsParty::PhoneList()
{
    const automation::CallScope call(*this, u"PhoneList");
    return childList(m_phones);
}
std::shared_ptr<_clsSkillList> clsParty::SkillList()
{
    const automation::CallScope call(*this, u"SkillList");
    return childList(m_skills);
}
std::shared_ptr<_clsEmploymentList> clsParty::EmploymentList()
{
    const automation::CallScope call(*this, u"EmploymentList");
    return childList(m_employments);
}

void clsParty::AddRelationShip(qint32 lngId, qint32 lngRelationship, bool blnOneOnly, bool blnmine)
{
    const automation::CallScope call(*this, u"AddRelationShip");
    if (blnOneOnly && gHearth::RelationshipExists(m_id, lngRelationship, blnmine))
        gHearth::DeleteRelationships(m_id, lngRelationship, blnmine);
    if (blnmine)
        gHearth::InsertRelationship(m_id, lngId, lngRelationship);
    else
        gHearth::InsertRelationship(lngId, m_id, lngRelationship);
}

void clsParty::ExplodeName()
{
    const automation::CallScope call(*this, u"ExplodeName");
    if (m_fullName.isEmpty())
        return;
    const qsizetype first = m_fullName.indexOf(u' ');
    if (first < 0) {
        // One word: the first name takes it as it is, writing nothing.
        m_firstName = m_fullName;
        return;
    }
    const QString name = m_fullName;
    letColumn<&clsParty::m_firstName, Row::Individual>(name.left(first));
    const qsizetype last = name.lastIndexOf(u' ');
    QString middle;
    for (qsizetype from = first; from < last;) {
        const qsizetype next = name.indexOf(u' ', from + 1);
        middle += name.mid(from + 1, next - from - 1) + u' ';
        from = next;
    }
    if (!middle.isEmpty())
        letColumn<&clsParty::m_middleName, Row::Individual>(middle.chopped(1));
    letColumn<&clsParty::m_lastName, Row::Individual>(name.mid(last + 1));
}

template <typename List>
void clsParty::deleteChildRows(std::shared_ptr<List> &held)
{
    if (!held) {
        held = std::make_shared<List>();
        held->Create();
        held->letParty(m_id);
        held->Load();
    }
    const auto items = held->items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        held->Remove(*it);
        (*it)->Destroy();
    }
    held->Destroy();
    held.reset();
}

void clsParty::DeleteChildren()
{
    deleteChildRows(m_phones);
    deleteChildRows(m_addresses);
    deleteChildRows(m_commPaths);
    deleteChildRows(m_accounts);
    deleteChildRows(m_skills);
    gHearth::DeleteRelationships(m_id, 0, true);
    gHearth::DeleteRelationships(m_id, 0, false);
}

// The interface's assignments: each the let of its row, as by name.
void clsParty::letStatusText(const QString &strStatus)
{
    const automation::CallScope call(*this, u"StatusText");
    m_statusText = strStatus;
}

void clsParty::letStatus(qint32 lngStatus)
{
    const automation::CallScope call(*this, u"Status");
    letColumn<&clsParty::m_status, Row::Party>(lngStatus);
}

void clsParty::letPartyType(qint32 lngPartyType)
{
    const automation::CallScope call(*this, u"PartyType");
    letColumn<&clsParty::m_partyType, Row::None>(lngPartyType);
}

void clsParty::letIndividualType(qint32 lngIndividualType)
{
    const automation::CallScope call(*this, u"IndividualType");
    letColumn<&clsParty::m_individualType, Row::Individual>(lngIndividualType);
}

void clsParty::letOrganisationType(qint32 lngOrganisationType)
{
    const automation::CallScope call(*this, u"OrganisationType");
    letColumn<&clsParty::m_organisationType, Row::Organisation>(lngOrganisationType);
}

void clsParty::letFullName(const QString &strName)
{
    const automation::CallScope call(*this, u"FullName");
    letColumn<&clsParty::m_fullName, Row::Party>(strName);
}

void clsParty::letCreated(const QDateTime &dteCreated)
{
    const automation::CallScope call(*this, u"Created");
    letColumn<&clsParty::m_created, Row::Party>(dteCreated);
}

void clsParty::letCreatedBy(qint32 lngCreatedBy)
{
    const automation::CallScope call(*this, u"CreatedBy");
    letColumn<&clsParty::m_createdBy, Row::Party>(lngCreatedBy);
}

void clsParty::letLastUpdated(const QDateTime &dteUpdated)
{
    const automation::CallScope call(*this, u"LastUpdated");
    letColumn<&clsParty::m_lastUpdated, Row::Party>(dteUpdated);
}

void clsParty::letLastUpdatedBy(qint32 lngId)
{
    const automation::CallScope call(*this, u"LastUpdatedBy");
    letColumn<&clsParty::m_lastUpdatedBy, Row::Party>(lngId);
}

void clsParty::letFirstName(const QString &strFirstName)
{
    const automation::CallScope call(*this, u"FirstName");
    letColumn<&clsParty::m_firstName, Row::Individual>(strFirstName);
}

void clsParty::letMiddleName(const QString &strMiddleName)
{
    const automation::CallScope call(*this, u"MiddleName");
    letColumn<&clsParty::m_middleName, Row::Individual>(strMiddleName);
}

void clsParty::letLastName(const QString &strLastName)
{
    const automation::CallScope call(*this, u"LastName");
    letColumn<&clsParty::m_lastName, Row::Individual>(strLastName);
}

void clsParty::letDOB(const QDateTime &dteDateOfBirth)
{
    const automation::CallScope call(*this, u"DOB");
    letColumn<&clsParty::m_dob, Row::Individual>(dteDateOfBirth);
}

void clsParty::letGender(qint32 lngGender)
{
    const automation::CallScope call(*this, u"Gender");
    letColumn<&clsParty::m_gender, Row::Individual>(lngGender);
}

void clsParty::letTitle(qint32 lngTitle)
{
    const automation::CallScope call(*this, u"Title");
    letColumn<&clsParty::m_title, Row::Individual>(lngTitle);
}

void clsParty::letNationality(qint32 lngNationality)
{
    const automation::CallScope call(*this, u"Nationality");
    letColumn<&clsParty::m_nationality, Row::Individual>(lngNationality);
}

void clsParty::letJobTitle(qint32 lngJobTitle)
{
    const automation::CallScope call(*this, u"JobTitle");
    letColumn<&clsParty::m_jobTitle, Row::Individual>(lngJobTitle);
}

void clsParty::letMaritalStatus(qint32 lngMaritalStatus)
{
    const automation::CallScope call(*this, u"MaritalStatus");
    letColumn<&clsParty::m_maritalStatus, Row::Individual>(lngMaritalStatus);
}

void clsParty::letInsuranceNumber(const QString &strInsuranceNumber)
{
    const automation::CallScope call(*this, u"InsuranceNumber");
    letColumn<&clsParty::m_insuranceNumber, Row::Individual>(strInsuranceNumber);
}

void clsParty::letPassportNumber(const QString &strPassportNumber)
{
    const automation::CallScope call(*this, u"PassportNumber");
    letColumn<&clsParty::m_passportNumber, Row::Individual>(strPassportNumber);
}

void clsParty::letCreditTerms(qint32 lngCreditTerms)
{
    const automation::CallScope call(*this, u"CreditTerms");
    letColumn<&clsParty::m_creditTerms, Row::Organisation>(lngCreditTerms);
}

void clsParty::letTradingName(const QString &strTradingName)
{
    const automation::CallScope call(*this, u"TradingName");
    letColumn<&clsParty::m_tradingName, Row::Organisation>(strTradingName);
}

void clsParty::letRegNumber(const QString &strRegNumber)
{
    const automation::CallScope call(*this, u"RegNumber");
    letColumn<&clsParty::m_regNumber, Row::Organisation>(strRegNumber);
}

void clsParty::letVatNumber(const QString &strVatNumber)
{
    const automation::CallScope call(*this, u"VatNumber");
    letColumn<&clsParty::m_vatNumber, Row::Organisation>(strVatNumber);
}

void clsParty::letStartDate(const QDateTime &dteStartDate)
{
    const automation::CallScope call(*this, u"StartDate");
    letColumn<&clsParty::m_startDate, Row::Organisation>(dteStartDate);
}

void clsParty::letNoEmployees(qint32 lngNoEmployees)
{
    const automation::CallScope call(*this, u"NoEmployees");
    letColumn<&clsParty::m_noEmployees, Row::Organisation>(lngNoEmployees);
}

} // namespace hearth

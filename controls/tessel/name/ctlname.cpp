#include "controls/tessel/name/ctlname.h"

#include "controls/tessel/core/dialoginstance.h"
#include "controls/tessel/core/focuswatch.h"
#include "controls/tessel/core/services.h"
#include "controls/tessel/name/frmname.h"
#include "controls/tessel/tesseltypelibrary.h"

#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "platform/automation/members.h"
#include "services/hearth/core/identifiers.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace tessel {

namespace {

// Sizes in twips.
constexpr int kHeight = 300;
constexpr int kButtonWidth = 1305;
constexpr int kMinWidth = kButtonWidth + 1135;

// The relationships the properties hold (entZYNRelationships).
constexpr qint32 kEmployer = 1;
constexpr qint32 kManager = 3;
constexpr qint32 kNextOfKin = 7;
constexpr qint32 kDepartment = 8;
constexpr qint32 kPatient = 13;
constexpr qint32 kHead = 14;

template <typename T>
T zeroOf()
{
    if constexpr (std::is_same_v<T, QDateTime>)
        return ctlName::zeroDate();
    else
        return T{};
}

} // namespace

const automation::ClassInfo &ctlName::automationClass()
{
    using M = automation::Members<ctlName>;
    using C = ctlName;
    static const automation::ClassInfo info(typeLibrary(), u"ctlName",
                                            {
                                                M::let("Id", &C::letId).id(dispId(29)),
                                                M::get("Id", &C::Id),
                                                M::get("FullName", &C::FullName).id(dispId(28)),
                                                M::get("FirstName", &C::FirstName).id(dispId(27)),
                                                M::get("MiddleName", &C::MiddleName).id(dispId(26)),
                                                M::get("LastName", &C::LastName).id(dispId(25)),
                                                M::let("PartyType", &C::letPartyType).id(dispId(24)),
                                                M::get("PartyType", &C::PartyType),
                                                M::get("Gender", &C::Gender).id(dispId(23)),
                                                M::let("Gender", &C::letGender),
                                                M::get("DOB", &C::DOB).id(dispId(22)),
                                                M::let("DOB", &C::letDOB),
                                                M::get("JobTitle", &C::JobTitle).id(dispId(21)),
                                                M::let("JobTitle", &C::letJobTitle),
                                                M::get("Company", &C::Company).id(dispId(20)),
                                                M::let("Company", &C::letCompany),
                                                M::get("StartDate", &C::StartDate).id(dispId(19)),
                                                M::let("StartDate", &C::letStartDate),
                                                M::get("EndDate", &C::EndDate).id(dispId(18)),
                                                M::let("EndDate", &C::letEndDate),
                                                M::get("InsuranceNumber", &C::InsuranceNumber).id(dispId(17)),
                                                M::let("InsuranceNumber", &C::letInsuranceNumber),
                                                M::get("Nationality", &C::Nationality).id(dispId(16)),
                                                M::let("Nationality", &C::letNationality),
                                                M::get("EUStatus", &C::EUStatus).id(dispId(15)),
                                                M::get("NextOfKin", &C::NextOfKin).id(dispId(14)),
                                                M::let("NextOfKin", &C::letNextOfKin),
                                                M::get("Doctor", &C::Doctor).id(dispId(13)),
                                                M::let("Doctor", &C::letDoctor),
                                                M::get("Department", &C::Department).id(dispId(12)),
                                                M::let("Department", &C::letDepartment),
                                                M::get("DepartmentHead", &C::DepartmentHead).id(dispId(11)),
                                                M::let("DepartmentHead", &C::letDepartmentHead),
                                                M::get("Manager", &C::Manager).id(dispId(10)),
                                                M::let("Manager", &C::letManager),
                                                M::get("Salary", &C::Salary).id(dispId(9)),
                                                M::let("Salary", &C::letSalary),
                                                M::get("PayFrequency", &C::PayFrequency).id(dispId(8)),
                                                M::let("PayFrequency", &C::letPayFrequency),
                                                M::get("Holidays", &C::Holidays).id(dispId(7)),
                                                M::let("Holidays", &C::letHolidays),
                                                M::get("DrivingLicence", &C::DrivingLicence).id(dispId(6)),
                                                M::let("DrivingLicence", &C::letDrivingLicence),
                                                M::get("TradingName", &C::TradingName).id(dispId(5)),
                                                M::let("TradingName", &C::letTradingName),
                                                M::get("IncorporationDate", &C::IncorporationDate).id(dispId(4)),
                                                M::let("IncorporationDate", &C::letIncorporationDate),
                                                M::get("CreditTerms", &C::CreditTerms).id(dispId(3)),
                                                M::let("CreditTerms", &C::letCreditTerms),
                                                M::get("RegistrationNumber", &C::RegistrationNumber).id(dispId(2)),
                                                M::let("RegistrationNumber", &C::letRegistrationNumber),
                                                M::get("VATNumber", &C::VATNumber).id(dispId(1)),
                                                M::let("VATNumber", &C::letVATNumber),
                                                M::get("OrganisationType", &C::OrganisationType).id(dispId(0)),
                                                M::let("OrganisationType", &C::letOrganisationType),
                                            },
                                            {M::implements<_ctlName>(), M::implements<HostedControl>(),
                                             M::implements<automation::ConnectionPointContainer>()});
    return info;
}

QDateTime ctlName::zeroDate()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

ctlName::ctlName() : ControlCore(&nameEvents())
{
    ControlWidget *w = surface();
    w->setObjectName(QStringLiteral("ctlName"));
    m_button = new QPushButton(QStringLiteral("&Full Name..."), w);
    m_button->setObjectName(QStringLiteral("cmdFullName"));
    m_box = new QLineEdit(w);
    m_box->setObjectName(QStringLiteral("txtFullName"));
    {
        const FlagScope busy(m_busy);
        setExtent(2540, kHeight);
        m_button->setGeometry(0, 0, px(kButtonWidth), px(kHeight));
        m_box->setGeometry(px(kButtonWidth + 100), 0, px(extentWidth() - kButtonWidth - 200), px(kHeight));
    }
    QObject::connect(m_box, &QLineEdit::textEdited, context(), [this](const QString &text) {
        if (m_busy)
            return;
        m_name = text;
        m_typed = true;
    });
    QObject::connect(m_button, &QPushButton::clicked, context(),
                     frame::ErrorHandler::handled([this] { showNameDialog(); }));
    new FocusWatch(context(), m_box, [this] { frame::ErrorHandler::runHandled([this] { commitName(); }); });
}

ctlName::~ctlName()
{
    endOfLife();
}

// Identity and name

void ctlName::letId(qint32 value)
{
    checkAlive();
    if (value == -1) {
        removeParty();
        return;
    }
    // A name typed and not yet left belongs to the party in hand: a host
    // switching parties from a menu takes no focus from the box.
    if (m_typed)
        commitName();
    m_id = value;
    resetPartyList();
    loadParty();
}

qint32 ctlName::Id() const
{
    checkAlive();
    return m_id;
}

QString ctlName::FullName() const
{
    checkAlive();
    return m_name;
}

QString ctlName::FirstName() const
{
    checkAlive();
    return m_party ? m_party->FirstName() : QString();
}

QString ctlName::MiddleName() const
{
    checkAlive();
    return m_party ? m_party->MiddleName() : QString();
}

QString ctlName::LastName() const
{
    checkAlive();
    return m_party ? m_party->LastName() : QString();
}

void ctlName::letPartyType(qint32 value)
{
    checkAlive();
    m_partyType = value;
    layOut();
}

qint32 ctlName::PartyType() const
{
    checkAlive();
    return m_partyType;
}

void ctlName::resetPartyList()
{
    if (m_list) {
        m_list->Destroy();
        m_list.reset();
        m_party.reset();
    }
    auto list = createService<hearth::_clsPartyList>(hearth::clsid::clsPartyList);
    list->Create();
    if (m_id < 1 && m_partyType < 1)
        m_partyType = 3;
    else if (m_id >= 1 && m_partyType < 1)
        m_partyType = list->GetPartyType(m_id);
    list->letPartyType(m_partyType);
    list->Load();
    m_list = list;
    {
        const FlagScope busy(m_busy);
        m_box->clear();
    }
    m_typed = false;
    m_party.reset();
}

void ctlName::loadParty()
{
    if (!m_list)
        return;
    if (m_id == 0) {
        auto party = createService<Party>(hearth::clsid::clsParty);
        party->Create();
        m_list->Add(party);
        // A party the service did not store is never used.
        const qint32 id = party->Id();
        if (id < 1 || m_list->Item(automation::Variant(id)) != party)
            throw automation::Error(automation::Error::Failed, source(),
                                    QCoreApplication::translate("tessel::ctlName",
                                                                "The new party could not be added."));
        m_id = id;
    }
    m_party = m_list->Item(automation::Variant(m_id));
    if (!m_party)
        return;
    layOut();
    m_box->setText(m_party->FullName());
    m_name = m_box->text();
}

void ctlName::removeParty()
{
    if (auto party = std::exchange(m_party, nullptr))
        m_list->Remove(party);
}

void ctlName::commitName()
{
    const bool typed = std::exchange(m_typed, false);
    if (!m_party)
        return;
    const QString text = m_box->text();
    // Only a name the user wrote is stored and split: a pass of the focus
    // leaves the parts the dialog set as they are.
    if (!typed || text.isEmpty())
        return;
    m_name = text;
    m_party->letFullName(text);
    if (m_partyType != 1)
        m_party->ExplodeName();
}

void ctlName::showNameDialog()
{
    checkAlive();
    if (!m_party)
        return;
    frmName &dialog = dialogInstance<frmName>();
    dialog.setParty(m_party);
    dialog.prepare();
    frame::ModalDialogs::exec(dialog);
    m_box->setText(m_party->FullName());
    m_name = m_box->text();
}

void ctlName::onCommit()
{
    if (m_typed)
        commitName();
}

void ctlName::onResize()
{
    layOut();
}

void ctlName::layOut()
{
    if (m_busy)
        return;
    const int width = std::max(extentWidth(), kMinWidth);
    if (width != extentWidth() || extentHeight() != kHeight)
        setExtent(width, kHeight);
    m_button->resize(px(kButtonWidth), px(kHeight));
    const int boxWidth = width - kButtonWidth - 100;
    m_box->resize(px(boxWidth), px(kHeight));
    if (m_partyType == 1) {
        m_button->hide();
        m_button->setEnabled(false);
        m_box->setGeometry(0, 0, px(width), px(kHeight));
    } else if (m_partyType >= 2) {
        m_box->move(px(kButtonWidth + 100), 0);
        m_button->show();
        m_button->setEnabled(true);
    }
}

// Refusals and attributes

bool ctlName::refuse(bool refused, const char *type, const char *property)
{
    if (refused)
        raise(event::InvalidProperty, {QString::fromLatin1(type), QString::fromLatin1(property)});
    return refused;
}

template <typename T>
T ctlName::readAttribute(bool refused, const char *type, const char *property, const std::function<T(Party &)> &read)
{
    checkAlive();
    if (refuse(refused, type, property) || !m_party)
        return zeroOf<T>();
    return read(*m_party);
}

void ctlName::writeAttribute(bool refused, const char *type, const char *property,
                             const std::function<void(Party &)> &write)
{
    checkAlive();
    if (refuse(refused, type, property) || !m_party)
        return;
    write(*m_party);
}

#define TESSEL_PERSON_ATTRIBUTE(T, Name, Read, Write) \
    T ctlName::Name() \
    { \
        return readAttribute<T>(organisation(), "Organisation", #Name, [](Party &p) { return p.Read(); }); \
    }
#define TESSEL_PERSON_LET(T, Name, Write) \
    void ctlName::let##Name(T value) \
    { \
        writeAttribute(organisation(), "Organisation", #Name, [&](Party &p) { p.Write(value); }); \
    }
#define TESSEL_ORGANISATION_ATTRIBUTE(T, Name, Read) \
    T ctlName::Name() \
    { \
        return readAttribute<T>(!organisation(), "Organisation", #Name, [](Party &p) { return p.Read(); }); \
    }
#define TESSEL_ORGANISATION_LET(T, Name, Write) \
    void ctlName::let##Name(T value) \
    { \
        writeAttribute(!organisation(), "Organisation", #Name, [&](Party &p) { p.Write(value); }); \
    }

TESSEL_PERSON_ATTRIBUTE(qint32, Gender, Gender, letGender)
TESSEL_PERSON_LET(qint32, Gender, letGender)
TESSEL_PERSON_ATTRIBUTE(QDateTime, DOB, DOB, letDOB)
TESSEL_PERSON_LET(const QDateTime &, DOB, letDOB)
TESSEL_PERSON_ATTRIBUTE(qint32, JobTitle, JobTitle, letJobTitle)
TESSEL_PERSON_LET(qint32, JobTitle, letJobTitle)
TESSEL_PERSON_ATTRIBUTE(QString, InsuranceNumber, InsuranceNumber, letInsuranceNumber)
TESSEL_PERSON_LET(const QString &, InsuranceNumber, letInsuranceNumber)
TESSEL_PERSON_ATTRIBUTE(qint32, Nationality, Nationality, letNationality)
TESSEL_PERSON_LET(qint32, Nationality, letNationality)
TESSEL_PERSON_ATTRIBUTE(bool, EUStatus, EUNational, )
TESSEL_ORGANISATION_ATTRIBUTE(QString, TradingName, TradingName)
TESSEL_ORGANISATION_LET(const QString &, TradingName, letTradingName)
TESSEL_ORGANISATION_ATTRIBUTE(QDateTime, IncorporationDate, StartDate)
TESSEL_ORGANISATION_LET(const QDateTime &, IncorporationDate, letStartDate)
TESSEL_ORGANISATION_ATTRIBUTE(qint32, CreditTerms, CreditTerms)
TESSEL_ORGANISATION_LET(qint32, CreditTerms, letCreditTerms)
TESSEL_ORGANISATION_ATTRIBUTE(QString, RegistrationNumber, RegNumber)
TESSEL_ORGANISATION_LET(const QString &, RegistrationNumber, letRegNumber)
TESSEL_ORGANISATION_ATTRIBUTE(QString, VATNumber, VatNumber)
TESSEL_ORGANISATION_LET(const QString &, VATNumber, letVatNumber)
TESSEL_ORGANISATION_ATTRIBUTE(qint32, OrganisationType, OrganisationType)
TESSEL_ORGANISATION_LET(qint32, OrganisationType, letOrganisationType)

#undef TESSEL_PERSON_ATTRIBUTE
#undef TESSEL_PERSON_LET
#undef TESSEL_ORGANISATION_ATTRIBUTE
#undef TESSEL_ORGANISATION_LET

// Relationships

qint32 ctlName::firstId(const std::shared_ptr<hearth::_clsPartyList> &list)
{
    if (!list || list->Count() < 1)
        return 0;
    const auto first = list->Item(automation::Variant(qint16(1)));
    return first ? first->Id() : 0;
}

qint32 ctlName::readRelation(const char *property, qint32 relationship, bool mine)
{
    return readAttribute<qint32>(organisation(), "Organisation", property, [&](Party &p) {
        return firstId(mine ? p.MyRelation(relationship) : p.TheirRelation(relationship));
    });
}

void ctlName::writeRelation(const char *property, qint32 value, qint32 relationship, bool mine)
{
    writeAttribute(organisation(), "Organisation", property, [&](Party &p) {
        const auto list = mine ? p.MyRelation(relationship) : p.TheirRelation(relationship);
        if (!list || list->Count() < 1 || firstId(list) != value)
            p.AddRelationShip(value, relationship, true, mine);
    });
}

std::shared_ptr<hearth::_clsParty> ctlName::department()
{
    const auto departments = m_party->TheirRelation(kDepartment);
    if (!departments || departments->Count() < 1)
        return nullptr;
    return departments->Item(automation::Variant(qint16(1)));
}

qint32 ctlName::Company()
{
    return readRelation("Company", kEmployer, false);
}

void ctlName::letCompany(qint32 value)
{
    writeRelation("Company", value, kEmployer, false);
}

qint32 ctlName::NextOfKin()
{
    return readRelation("NextOfKin", kNextOfKin, true);
}

void ctlName::letNextOfKin(qint32 value)
{
    writeRelation("NextOfKin", value, kNextOfKin, true);
}

qint32 ctlName::Doctor()
{
    return readRelation("Doctor", kPatient, true);
}

void ctlName::letDoctor(qint32 value)
{
    writeRelation("Doctor", value, kPatient, true);
}

qint32 ctlName::Department()
{
    return readRelation("Department", kDepartment, false);
}

void ctlName::letDepartment(qint32 value)
{
    writeRelation("Department", value, kDepartment, false);
}

qint32 ctlName::Manager()
{
    return readRelation("Manager", kManager, false);
}

void ctlName::letManager(qint32 value)
{
    writeRelation("Manager", value, kManager, false);
}

qint32 ctlName::DepartmentHead()
{
    return readAttribute<qint32>(organisation(), "Organisation", "DepartmentHead", [&](Party &) {
        const auto dept = department();
        return dept ? firstId(dept->MyRelation(kHead)) : 0;
    });
}

void ctlName::letDepartmentHead(qint32 value)
{
    writeAttribute(organisation(), "Organisation", "DepartmentHead", [&](Party &) {
        const auto dept = department();
        if (!dept)
            return;
        const auto heads = dept->MyRelation(kHead);
        if (!heads || heads->Count() < 1 || firstId(heads) != value)
            dept->AddRelationShip(value, kHead, true, true);
    });
}

// Employment

std::shared_ptr<hearth::_clsEmployment> ctlName::record(bool last)
{
    const auto list = m_party->EmploymentList();
    const qint32 count = list ? list->Count() : 0;
    if (count < 1)
        return nullptr;
    return list->Item(automation::Variant(qint16(last ? std::min(count, qint32(32767)) : 1)));
}

void ctlName::writeEmployment(const std::function<void(Employment &)> &existing,
                              const std::function<void(Employment &)> &created)
{
    if (!m_party)
        return;
    const auto list = m_party->EmploymentList();
    if (!list)
        return;
    if (list->Count() >= 1) {
        if (const auto first = list->Item(automation::Variant(qint16(1))))
            existing(*first);
        return;
    }
    const auto employment = createService<Employment>(hearth::clsid::clsEmployment);
    employment->Create();
    created(*employment);
    list->Add(employment);
}

namespace {

// A record made for one attribute alone starts without dates: the zero
// date, not the moment it was made (which would read as employment ended
// today).
void withoutDates(hearth::_clsEmployment &e)
{
    e.letStartDate(ctlName::zeroDate());
    e.letEndDate(ctlName::zeroDate());
    e.letAppraisalDate(ctlName::zeroDate());
}

void zeroTerms(hearth::_clsEmployment &e)
{
    e.letAppraisalFrequency(0);
    e.letPayFrequency(0);
    e.letSalary(automation::Currency());
    e.letStatus(0);
    e.letGrade(0);
}

} // namespace

QDateTime ctlName::StartDate()
{
    return readAttribute<QDateTime>(m_partyType != 3, "Employee", "StartDate", [&](Party &) {
        const auto first = record(false);
        return first ? first->StartDate() : zeroDate();
    });
}

void ctlName::letStartDate(const QDateTime &value)
{
    checkAlive();
    if (refuse(m_partyType != 3, "Employee", "StartDate"))
        return;
    writeEmployment([&](Employment &e) { e.letStartDate(value); },
                    [&](Employment &e) {
                        e.letStartDate(value);
                        e.letAppraisalDate(value);
                        zeroTerms(e);
                        e.letEndDate(zeroDate());
                    });
}

QDateTime ctlName::EndDate()
{
    // The last record's end date is read, the first record's written.
    return readAttribute<QDateTime>(m_partyType != 3, "Employee", "EndDate", [&](Party &) {
        const auto last = record(true);
        return last ? last->EndDate() : zeroDate();
    });
}

void ctlName::letEndDate(const QDateTime &value)
{
    checkAlive();
    if (refuse(m_partyType != 3, "Employee", "EndDate"))
        return;
    writeEmployment([&](Employment &e) { e.letEndDate(value); },
                    [&](Employment &e) {
                        e.letStartDate(zeroDate());
                        e.letEndDate(value);
                        e.letAppraisalDate(zeroDate());
                        zeroTerms(e);
                    });
}

automation::Currency ctlName::Salary()
{
    return readAttribute<automation::Currency>(organisation(), "Organisation", "Salary", [&](Party &) {
        const auto first = record(false);
        return first ? first->Salary() : automation::Currency();
    });
}

void ctlName::letSalary(automation::Currency value)
{
    checkAlive();
    if (refuse(organisation(), "Organisation", "Salary") || refuse(value.scaled() == 0, "Employee", "Salary"))
        return;
    writeEmployment([&](Employment &e) { e.letSalary(value); },
                    [&](Employment &e) {
                        e.letSalary(value);
                        withoutDates(e);
                    });
}

qint32 ctlName::PayFrequency()
{
    return readAttribute<qint32>(organisation(), "Organisation", "PayFrequency", [&](Party &) {
        const auto first = record(false);
        return first ? first->PayFrequency() : 0;
    });
}

void ctlName::letPayFrequency(qint32 value)
{
    checkAlive();
    if (refuse(organisation(), "Organisation", "PayFrequency") || refuse(value == 0, "Employee", "PayFrequency"))
        return;
    writeEmployment([&](Employment &e) { e.letPayFrequency(value); },
                    [&](Employment &e) {
                        e.letPayFrequency(value);
                        withoutDates(e);
                    });
}

qint32 ctlName::Holidays()
{
    return readAttribute<qint32>(organisation(), "Organisation", "Holidays", [&](Party &) {
        const auto first = record(false);
        return first ? first->Holidays() : 0;
    });
}

void ctlName::letHolidays(qint32 value)
{
    checkAlive();
    if (refuse(organisation(), "Organisation", "Holidays"))
        return;
    writeEmployment([&](Employment &e) { e.letHolidays(value); },
                    [&](Employment &e) {
                        e.letHolidays(value);
                        withoutDates(e);
                    });
}

qint32 ctlName::DrivingLicence()
{
    return readAttribute<qint32>(organisation(), "Organisation", "DrivingLicence", [&](Party &) {
        const auto first = record(false);
        return first ? first->DrivingLicence() : 0;
    });
}

void ctlName::letDrivingLicence(qint32 value)
{
    checkAlive();
    if (refuse(organisation(), "Organisation", "DrivingLicence") || value == 0)
        return;
    writeEmployment([&](Employment &e) { e.letDrivingLicence(value); },
                    [&](Employment &e) {
                        e.letDrivingLicence(value);
                        withoutDates(e);
                    });
}

} // namespace tessel

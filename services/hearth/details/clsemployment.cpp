#include "services/hearth/details/clsemployment.h"

#include "platform/automation/callcontext.h"
#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/hearth/core/enumerations.h"
#include "services/hearth/core/quiet.h"
#include "services/hearth/details/clsemploymentlist.h"
#include "services/hearth/hearthtypelibrary.h"

namespace hearth {

clsEmployment::clsEmployment()
{
    setDefaults();
}

const automation::ClassInfo &clsEmployment::automationClass()
{
    using M = automation::Members<clsEmployment>;
    using P = service::ItemMembers<clsEmployment>;
    static const automation::ClassInfo info(typeLibrary(), u"clsEmployment",
                                            service::memberTable({
                                                M::method("Create", &clsEmployment::Create),
                                                M::method("Destroy", &clsEmployment::Destroy),
                                                P::readOnly<&clsEmployment::m_id>("Id"),
                                                P::storeOnly<&clsEmployment::m_party>("Party"),
                                                P::writeThrough<&clsEmployment::m_status>("Status"),
                                                P::writeThrough<&clsEmployment::m_drivingLicence>("DrivingLicence"),
                                                M::get("DrivingLicenceText", &clsEmployment::DrivingLicenceText),
                                                M::get("EmpStatusText", &clsEmployment::EmpStatusText),
                                                P::writeThrough<&clsEmployment::m_holidays>("Holidays"),
                                                P::writeThrough<&clsEmployment::m_startDate>("StartDate"),
                                                P::writeThrough<&clsEmployment::m_endDate>("EndDate"),
                                                P::writeThrough<&clsEmployment::m_appraisalDate>("AppraisalDate"),
                                                P::writeThrough<&clsEmployment::m_appraisalFrequency>(
                                                    "AppraisalFrequency"),
                                                P::writeThrough<&clsEmployment::m_payFrequency>("PayFrequency"),
                                                P::writeThrough<&clsEmployment::m_grade>("Grade"),
                                                P::writeThrough<&clsEmployment::m_salary>("Salary"),
                                            }),
                                            {M::implements<_clsEmployment>()});
    return info;
}

const std::vector<ColumnBinding<clsEmployment>> &clsEmployment::columns()
{
    using C = ColumnBinding<clsEmployment>;
    static const std::vector<C> columns{
        C::of<&clsEmployment::m_status>("Status"),
        C::of<&clsEmployment::m_startDate>("StartDate"),
        C::of<&clsEmployment::m_endDate>("EndDate"),
        C::of<&clsEmployment::m_salary>("Salary"),
        C::of<&clsEmployment::m_payFrequency>("PayFrequency"),
        C::of<&clsEmployment::m_grade>("Grade"),
        C::of<&clsEmployment::m_holidays>("Holidays"),
        C::of<&clsEmployment::m_drivingLicence>("DrivingLicence"),
        C::of<&clsEmployment::m_appraisalFrequency>("AppraisalFrequency"),
        C::of<&clsEmployment::m_appraisalDate>("AppraisalDate"),
    };
    return columns;
}

void clsEmployment::setDefaults()
{
    m_id = 0;
    m_party = 0;
    // The dates start at the time of Create.
    const QDateTime now = QDateTime::currentDateTime();
    m_status = 0;
    m_drivingLicence = 0;
    m_holidays = 0;
    m_startDate = now;
    m_endDate = now;
    m_appraisalDate = now;
    m_appraisalFrequency = 0;
    m_payFrequency = 0;
    m_grade = 0;
    m_salary = automation::Currency();
    m_drivingLicenceText.clear();
    m_statusText.clear();
    detach();
}

void clsEmployment::Create()
{
    const automation::CallScope call(*this, u"Create");
    quietly([&] { setDefaults(); });
}

void clsEmployment::Destroy()
{
    const automation::CallScope call(*this, u"Destroy");
    quietly([&] {
        setDefaults();
        gHearth::ReleaseCommand();
    });
}

void clsEmployment::letStatus(qint32 value)
{
    const automation::CallScope call(*this, u"Status");
    store<Write::Through>(m_status, value);
}
void clsEmployment::letDrivingLicence(qint32 value)
{
    const automation::CallScope call(*this, u"DrivingLicence");
    store<Write::Through>(m_drivingLicence, value);
}
QString clsEmployment::DrivingLicenceText()
{
    const automation::CallScope call(*this, u"DrivingLicenceText");
    return keptTitle(m_drivingLicenceText, group::DrivingLicence, m_drivingLicence);
}
QString clsEmployment::EmpStatusText()
{
    const automation::CallScope call(*this, u"EmpStatusText");
    return keptTitle(m_statusText, group::EmploymentStatus, m_status);
}
void clsEmployment::letHolidays(qint32 value)
{
    const automation::CallScope call(*this, u"Holidays");
    store<Write::Through>(m_holidays, value);
}
void clsEmployment::letStartDate(const QDateTime &value)
{
    const automation::CallScope call(*this, u"StartDate");
    store<Write::Through>(m_startDate, value);
}
void clsEmployment::letEndDate(const QDateTime &value)
{
    const automation::CallScope call(*this, u"EndDate");
    store<Write::Through>(m_endDate, value);
}
void clsEmployment::letAppraisalDate(const QDateTime &value)
{
    const automation::CallScope call(*this, u"AppraisalDate");
    store<Write::Through>(m_appraisalDate, value);
}
void clsEmployment::letAppraisalFrequency(qint32 value)
{
    const automation::CallScope call(*this, u"AppraisalFrequency");
    store<Write::Through>(m_appraisalFrequency, value);
}
void clsEmployment::letPayFrequency(qint32 value)
{
    const automation::CallScope call(*this, u"PayFrequency");
    store<Write::Through>(m_payFrequency, value);
}
void clsEmployment::letGrade(qint32 value)
{
    const automation::CallScope call(*this, u"Grade");
    store<Write::Through>(m_grade, value);
}
void clsEmployment::letSalary(automation::Currency value)
{
    const automation::CallScope call(*this, u"Salary");
    store<Write::Through>(m_salary, value);
}

} // namespace hearth

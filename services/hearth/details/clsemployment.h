#pragma once

#include "platform/automation/callcontext.h"
#include "services/hearth/core/listitem.h"
#include "services/hearth/details/_clsemployment.h"

#include <vector>

namespace hearth {

class clsEmploymentList;

// One employment record of a party (a row of Employment): status, dates, salary and the coded terms.
// Its properties write the row through the list that holds it.
class clsEmployment : public ListItem<clsEmployment, clsEmploymentList>, public _clsEmployment
{
public:
    clsEmployment();

    static const automation::ClassInfo &automationClass();
    // Its columns after Id and PartyId, in the order Add writes them.
    static const std::vector<ColumnBinding<clsEmployment>> &columns();

    // Interface members, in interface order.
    void Create() override;
    void Destroy() override;
    qint32 Id() const override { return automation::scopedGet(*this, u"Id", m_id); }
    qint32 Party() const override { return automation::scopedGet(*this, u"Party", m_party); }
    void letParty(qint32 value) override
    {
        const automation::CallScope call(*this, u"Party");
        m_party = value;
    }
    qint32 Status() const override { return automation::scopedGet(*this, u"Status", m_status); }
    void letStatus(qint32 value) override;
    qint32 DrivingLicence() const override { return automation::scopedGet(*this, u"DrivingLicence", m_drivingLicence); }
    void letDrivingLicence(qint32 value) override;
    QString DrivingLicenceText() override;
    QString EmpStatusText() override;
    qint32 Holidays() const override { return automation::scopedGet(*this, u"Holidays", m_holidays); }
    void letHolidays(qint32 value) override;
    QDateTime StartDate() const override { return automation::scopedGet(*this, u"StartDate", m_startDate); }
    void letStartDate(const QDateTime &value) override;
    QDateTime EndDate() const override { return automation::scopedGet(*this, u"EndDate", m_endDate); }
    void letEndDate(const QDateTime &value) override;
    QDateTime AppraisalDate() const override { return automation::scopedGet(*this, u"AppraisalDate", m_appraisalDate); }
    void letAppraisalDate(const QDateTime &value) override;
    qint32 AppraisalFrequency() const override
    {
        return automation::scopedGet(*this, u"AppraisalFrequency", m_appraisalFrequency);
    }
    void letAppraisalFrequency(qint32 value) override;
    qint32 PayFrequency() const override { return automation::scopedGet(*this, u"PayFrequency", m_payFrequency); }
    void letPayFrequency(qint32 value) override;
    qint32 Grade() const override { return automation::scopedGet(*this, u"Grade", m_grade); }
    void letGrade(qint32 value) override;
    automation::Currency Salary() const override { return automation::scopedGet(*this, u"Salary", m_salary); }
    void letSalary(automation::Currency value) override;

    // Component-internal: set by the list, writing nothing.
    void setId(qint32 id) { m_id = id; }
    void setParty(qint32 party) { m_party = party; }

private:
    void setDefaults();

    qint32 m_id;
    qint32 m_party;
    qint32 m_status;
    qint32 m_drivingLicence;
    qint32 m_holidays;
    QDateTime m_startDate;
    QDateTime m_endDate;
    QDateTime m_appraisalDate;
    qint32 m_appraisalFrequency;
    qint32 m_payFrequency;
    qint32 m_grade;
    automation::Currency m_salary;
    QString m_drivingLicenceText;
    QString m_statusText;
};

} // namespace hearth

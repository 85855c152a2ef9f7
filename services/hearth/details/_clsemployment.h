#pragma once

#include "platform/automation/currency.h"
#include "platform/automation/enumerator.h"
#include "platform/automation/variant.h"
#include "services/hearth/core/identifiers.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <memory>

namespace hearth {

// The early-bound interfaces of clsEmployment and clsEmploymentList: the control library
// calls them by member position, so the order of the members is fixed.
class _clsEmployment
{
public:
    static constexpr QUuid interfaceId = iid::_clsEmployment;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual qint32 Id() const = 0;
    virtual qint32 Party() const = 0;
    virtual void letParty(qint32 value) = 0;
    virtual qint32 Status() const = 0;
    virtual void letStatus(qint32 value) = 0;
    virtual qint32 DrivingLicence() const = 0;
    virtual void letDrivingLicence(qint32 value) = 0;
    virtual QString DrivingLicenceText() = 0;
    virtual QString EmpStatusText() = 0;
    virtual qint32 Holidays() const = 0;
    virtual void letHolidays(qint32 value) = 0;
    virtual QDateTime StartDate() const = 0;
    virtual void letStartDate(const QDateTime &value) = 0;
    virtual QDateTime EndDate() const = 0;
    virtual void letEndDate(const QDateTime &value) = 0;
    virtual QDateTime AppraisalDate() const = 0;
    virtual void letAppraisalDate(const QDateTime &value) = 0;
    virtual qint32 AppraisalFrequency() const = 0;
    virtual void letAppraisalFrequency(qint32 value) = 0;
    virtual qint32 PayFrequency() const = 0;
    virtual void letPayFrequency(qint32 value) = 0;
    virtual qint32 Grade() const = 0;
    virtual void letGrade(qint32 value) = 0;
    virtual automation::Currency Salary() const = 0;
    virtual void letSalary(automation::Currency value) = 0;

protected:
    ~_clsEmployment() = default;
};

class _clsEmploymentList
{
public:
    static constexpr QUuid interfaceId = iid::_clsEmploymentList;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual qint32 Party() = 0;
    virtual void letParty(qint32 value) = 0;
    virtual void Add(std::shared_ptr<_clsEmployment> NewobjEmployment) = 0;
    virtual void Remove(std::shared_ptr<_clsEmployment> objEmployment) = 0;
    virtual qint32 Count() = 0;
    virtual std::shared_ptr<_clsEmployment> Item(const automation::Variant &varItem) = 0;
    virtual void Load() = 0;
    virtual std::shared_ptr<automation::Enumerator> NewEnum() = 0;

protected:
    ~_clsEmploymentList() = default;
};

} // namespace hearth

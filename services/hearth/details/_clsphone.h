#pragma once

#include "platform/automation/enumerator.h"
#include "platform/automation/variant.h"
#include "services/hearth/core/identifiers.h"

#include <QString>
#include <QUuid>

#include <memory>

namespace hearth {

// The early-bound interfaces of clsPhone and clsPhoneList: the control library
// calls them by member position, so the order of the members is fixed.
class _clsPhone
{
public:
    static constexpr QUuid interfaceId = iid::_clsPhone;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual qint32 Id() const = 0;
    virtual qint32 Party() const = 0;
    virtual void letParty(qint32 value) = 0;
    virtual qint32 PhoneType() const = 0;
    virtual void letPhoneType(qint32 value) = 0;
    virtual QString PhoneTypeText() = 0;
    virtual QString AreaCode() const = 0;
    virtual void letAreaCode(const QString &value) = 0;
    virtual QString LocalNumber() const = 0;
    virtual void letLocalNumber(const QString &value) = 0;
    virtual QString ExtnNumber() const = 0;
    virtual void letExtnNumber(const QString &value) = 0;
    virtual QString CountryCode() const = 0;
    virtual void letCountryCode(const QString &value) = 0;

protected:
    ~_clsPhone() = default;
};

class _clsPhoneList
{
public:
    static constexpr QUuid interfaceId = iid::_clsPhoneList;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual qint32 Party() = 0;
    virtual void letParty(qint32 value) = 0;
    virtual void Add(std::shared_ptr<_clsPhone> NewobjPhone) = 0;
    virtual void Remove(std::shared_ptr<_clsPhone> objPhone) = 0;
    virtual qint32 Count() = 0;
    virtual std::shared_ptr<_clsPhone> Item(const automation::Variant &varItem) = 0;
    virtual void Load() = 0;
    virtual std::shared_ptr<automation::Enumerator> NewEnum() = 0;

protected:
    ~_clsPhoneList() = default;
};

} // namespace hearth

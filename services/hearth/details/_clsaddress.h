#pragma once

#include "platform/automation/enumerator.h"
#include "platform/automation/variant.h"
#include "services/hearth/core/identifiers.h"

#include <QString>
#include <QUuid>

#include <memory>

namespace hearth {

// The early-bound interfaces of clsAddress and clsAddressList: the control
// library calls them by member position, so the order of the members is fixed.
class _clsAddress
{
public:
    static constexpr QUuid interfaceId = iid::_clsAddress;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual qint32 Id() const = 0;
    virtual qint32 Party() const = 0;
    virtual void letParty(qint32 value) = 0;
    virtual qint32 AddressType() const = 0;
    virtual void letAddressType(qint32 value) = 0;
    virtual QString AddressTypeText() = 0;
    virtual bool MailingAddress() const = 0;
    virtual void letMailingAddress(bool value) = 0;
    virtual QString PostCode() const = 0;
    virtual void letPostCode(const QString &value) = 0;
    virtual automation::Variant AddressText() = 0;
    virtual void letAddressText(const automation::Variant &value) = 0;
    virtual qint32 Country() const = 0;
    virtual void letCountry(qint32 value) = 0;
    virtual QString CountryText() = 0;
    virtual qint32 County() const = 0;
    virtual void letCounty(qint32 value) = 0;
    virtual QString CountyText() = 0;
    virtual qint32 City() const = 0;
    virtual void letCity(qint32 value) = 0;
    virtual QString CityText() = 0;

protected:
    ~_clsAddress() = default;
};

class _clsAddressList
{
public:
    static constexpr QUuid interfaceId = iid::_clsAddressList;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual qint32 Party() = 0;
    virtual void letParty(qint32 value) = 0;
    virtual void Add(std::shared_ptr<_clsAddress> objAddress) = 0;
    virtual void Remove(std::shared_ptr<_clsAddress> objAddress) = 0;
    virtual qint32 Count() = 0;
    virtual std::shared_ptr<_clsAddress> Item(const automation::Variant &varItem) = 0;
    virtual void Load() = 0;
    virtual qint32 GetLines(automation::Variant &varText) = 0;
    virtual qint32 IsValidType(qint32 lngType, const QString &strText) = 0;
    virtual bool IsLikelyPostCode(const QString &strPostCode) = 0;
    virtual std::shared_ptr<automation::Enumerator> NewEnum() = 0;

protected:
    ~_clsAddressList() = default;
};

} // namespace hearth

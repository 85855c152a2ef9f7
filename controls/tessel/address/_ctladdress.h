#pragma once

#include "controls/tessel/core/identifiers.h"

#include <QUuid>

namespace tessel {

// The dual interface of the address control, members in the type
// library's order (Party's and DefaultAddress's let before their get).
class _ctlAddress
{
public:
    static constexpr QUuid interfaceId = iid::_ctlAddress;

    virtual void letParty(qint32 value) = 0;
    virtual qint32 Party() const = 0;
    virtual void letDefaultAddress(qint32 value) = 0;
    virtual qint32 DefaultAddress() const = 0;
    virtual qint32 AddressGroup() const = 0;
    virtual void letAddressGroup(qint32 value) = 0;

protected:
    ~_ctlAddress() = default;
};

namespace address {
inline constexpr automation::DispId Party = dispId(2);
inline constexpr automation::DispId DefaultAddress = dispId(1);
inline constexpr automation::DispId AddressGroup = dispId(0);
} // namespace address

} // namespace tessel

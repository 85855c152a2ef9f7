#pragma once

#include "controls/tessel/core/identifiers.h"

#include <QUuid>

namespace tessel {

// The dual interface of the bank-account control, members in the type
// library's order.
class _ctlBank
{
public:
    static constexpr QUuid interfaceId = iid::_ctlBank;

    virtual bool Enabled() const = 0;
    virtual void letEnabled(bool value) = 0;
    virtual qint32 Party() const = 0;
    virtual void letParty(qint32 value) = 0;
    virtual qint32 Id() const = 0;
    virtual void letId(qint32 value) = 0;

protected:
    ~_ctlBank() = default;
};

namespace bank {
inline constexpr automation::DispId Party = dispId(1);
inline constexpr automation::DispId Id = dispId(0);
} // namespace bank

} // namespace tessel

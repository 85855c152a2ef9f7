#pragma once

#include "controls/tessel/core/identifiers.h"

#include <QUuid>

namespace tessel {

// The dual interface of the telephone control, members in the type
// library's order.
class _ctlTelephone
{
public:
    static constexpr QUuid interfaceId = iid::_ctlTelephone;

    virtual qint32 Party() const = 0;
    virtual void letParty(qint32 value) = 0;
    virtual qint32 PhoneGroup() const = 0;
    virtual void letPhoneGroup(qint32 value) = 0;
    virtual qint32 PhoneType1() const = 0;
    virtual void letPhoneType1(qint32 value) = 0;
    virtual qint32 PhoneType2() const = 0;
    virtual void letPhoneType2(qint32 value) = 0;
    virtual qint32 PhoneType3() const = 0;
    virtual void letPhoneType3(qint32 value) = 0;
    virtual qint32 PhoneType4() const = 0;
    virtual void letPhoneType4(qint32 value) = 0;

protected:
    ~_ctlTelephone() = default;
};

namespace telephone {
inline constexpr automation::DispId Party = dispId(5);
inline constexpr automation::DispId PhoneGroup = dispId(4);
// PhoneType1 to PhoneType4: 3 down to 0.
constexpr automation::DispId phoneType(int line)
{
    return dispId(3 - line);
}
} // namespace telephone

} // namespace tessel

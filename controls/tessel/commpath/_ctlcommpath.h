#pragma once

#include "controls/tessel/core/identifiers.h"

#include <QUuid>

namespace tessel {

// The dual interface of the communication-path control, members in the
// type library's order.
class _ctlCommPath
{
public:
    static constexpr QUuid interfaceId = iid::_ctlCommPath;

    virtual qint32 CommPathGroup() const = 0;
    virtual void letCommPathGroup(qint32 value) = 0;
    virtual qint32 CommPathType() const = 0;
    virtual void letCommPathType(qint32 value) = 0;
    virtual qint32 Party() const = 0;
    virtual void letParty(qint32 value) = 0;

protected:
    ~_ctlCommPath() = default;
};

namespace commpath {
inline constexpr automation::DispId CommPathGroup = dispId(2);
inline constexpr automation::DispId CommPathType = dispId(1);
inline constexpr automation::DispId Party = dispId(0);
} // namespace commpath

} // namespace tessel

#pragma once

#include "services/quarry/core/identifiers.h"

#include <QString>
#include <QUuid>

namespace quarry {

// The early-bound interface of a master-list entry: the contact control
// library calls entries through it by member position, so the order of the
// members is fixed.
class _clsType
{
public:
    static constexpr QUuid interfaceId = iid::_clsType;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual qint32 Id() const = 0;
    virtual qint32 Group() const = 0;
    virtual QString Title() const = 0;
    virtual void letTitle(const QString &value) = 0;
    virtual QString Code() const = 0;
    virtual void letCode(const QString &value) = 0;

protected:
    ~_clsType() = default;
};

} // namespace quarry

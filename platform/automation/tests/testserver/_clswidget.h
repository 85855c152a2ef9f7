#pragma once

#include "testbedtypelibrary.h"

#include <QString>

namespace testbed {

// The early-bound interface of clsWidget, its members in interface order.
// Its calls are plain C++ calls, so clsWidget opens an
// automation::CallScope in each (the thread check and the call in progress
// that late binding gets from the layer).
class _clsWidget
{
public:
    static constexpr QUuid interfaceId = ids::_clsWidget;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual qint32 Id() const = 0;
    virtual QString Title() const = 0;
    virtual void letTitle(const QString &value) = 0;
    virtual double Weight() const = 0;
    virtual void letWeight(double value) = 0;

protected:
    ~_clsWidget() = default;
};

} // namespace testbed

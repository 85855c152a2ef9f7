#pragma once

#include "platform/automation/enumerator.h"
#include "platform/automation/variant.h"
#include "services/hearth/core/identifiers.h"

#include <QString>
#include <QUuid>

#include <memory>

namespace hearth {

// The early-bound interfaces of clsCommPath and clsCommPathList: the control library
// calls them by member position, so the order of the members is fixed.
class _clsCommPath
{
public:
    static constexpr QUuid interfaceId = iid::_clsCommPath;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual qint32 Id() const = 0;
    virtual qint32 Party() const = 0;
    virtual void letParty(qint32 value) = 0;
    virtual qint32 CommPathType() const = 0;
    virtual void letCommPathType(qint32 value) = 0;
    virtual QString CommPathTypeText() = 0;
    virtual QString Title() const = 0;
    virtual void letTitle(const QString &value) = 0;

protected:
    ~_clsCommPath() = default;
};

class _clsCommPathList
{
public:
    static constexpr QUuid interfaceId = iid::_clsCommPathList;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual qint32 Party() = 0;
    virtual void letParty(qint32 value) = 0;
    virtual void Add(std::shared_ptr<_clsCommPath> NewobjCommPath) = 0;
    virtual void Remove(std::shared_ptr<_clsCommPath> objCommPath) = 0;
    virtual qint32 Count() = 0;
    virtual std::shared_ptr<_clsCommPath> Item(const automation::Variant &varItem) = 0;
    virtual void Load() = 0;
    virtual std::shared_ptr<automation::Enumerator> NewEnum() = 0;

protected:
    ~_clsCommPathList() = default;
};

} // namespace hearth

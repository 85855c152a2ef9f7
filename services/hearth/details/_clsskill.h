#pragma once

#include "platform/automation/enumerator.h"
#include "platform/automation/variant.h"
#include "services/hearth/core/identifiers.h"

#include <QString>
#include <QUuid>

#include <memory>

namespace hearth {

// The early-bound interfaces of clsSkill and clsSkillList: the control
// library calls them by member position, so the order of the members is fixed.
class _clsSkill
{
public:
    static constexpr QUuid interfaceId = iid::_clsSkill;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual qint32 Id() const = 0;
    virtual qint32 Party() const = 0;
    virtual void letParty(qint32 value) = 0;
    virtual qint32 SkillType() const = 0;
    virtual void letSkillType(qint32 value) = 0;
    virtual QString SkillTypeText() const = 0;
    virtual QString SkillList() const = 0;
    virtual void letSkillList(const QString &value) = 0;
    virtual QString SkillListText() const = 0;
    virtual void AddSkill(qint32 lngSkill) = 0;
    virtual void RemoveSkill(qint32 lngSkill) = 0;
    virtual bool IsSkillInList(qint32 lngSkill) const = 0;

protected:
    ~_clsSkill() = default;
};

class _clsSkillList
{
public:
    static constexpr QUuid interfaceId = iid::_clsSkillList;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual void Add(std::shared_ptr<_clsSkill> NewobjSkill) = 0;
    virtual void Remove(std::shared_ptr<_clsSkill> objSkill) = 0;
    virtual qint32 Count() = 0;
    virtual std::shared_ptr<_clsSkill> Item(const automation::Variant &varItem) = 0;
    virtual qint32 Party() = 0;
    virtual void letParty(qint32 value) = 0;
    virtual bool IsEmpty() = 0;
    virtual void Load() = 0;
    virtual QString GetSkillListText(qint32 lngType, const QString &strList) = 0;
    virtual std::shared_ptr<automation::Enumerator> NewEnum() = 0;

protected:
    ~_clsSkillList() = default;
};

} // namespace hearth

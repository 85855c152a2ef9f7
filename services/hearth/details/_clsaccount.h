#pragma once

#include "platform/automation/enumerator.h"
#include "platform/automation/variant.h"
#include "services/hearth/core/identifiers.h"

#include <QString>
#include <QUuid>

#include <memory>

namespace hearth {

// The early-bound interfaces of clsAccount and clsAccountList: the control library
// calls them by member position, so the order of the members is fixed.
class _clsAccount
{
public:
    static constexpr QUuid interfaceId = iid::_clsAccount;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual qint32 Id() const = 0;
    virtual qint32 Party() const = 0;
    virtual void letParty(qint32 value) = 0;
    virtual qint32 AccountType() const = 0;
    virtual void letAccountType(qint32 value) = 0;
    virtual qint32 Heldat() const = 0;
    virtual void letHeldat(qint32 value) = 0;
    virtual qint32 HeldWith() const = 0;
    virtual void letHeldWith(qint32 value) = 0;
    virtual QString AccountTypeText() = 0;
    virtual QString Title() const = 0;
    virtual void letTitle(const QString &value) = 0;
    virtual QString Accountnumber() const = 0;
    virtual void letAccountnumber(const QString &value) = 0;
    virtual QString Sortcode() const = 0;
    virtual void letSortcode(const QString &value) = 0;

protected:
    ~_clsAccount() = default;
};

class _clsAccountList
{
public:
    static constexpr QUuid interfaceId = iid::_clsAccountList;

    virtual void Create() = 0;
    virtual void Destroy() = 0;
    virtual qint32 Party() = 0;
    virtual void letParty(qint32 value) = 0;
    virtual void Add(std::shared_ptr<_clsAccount> NewobjAccount) = 0;
    virtual void Remove(std::shared_ptr<_clsAccount> objAccount) = 0;
    virtual qint32 Count() = 0;
    virtual std::shared_ptr<_clsAccount> Item(const automation::Variant &varItem) = 0;
    virtual void Load() = 0;
    virtual std::shared_ptr<automation::Enumerator> NewEnum() = 0;

protected:
    ~_clsAccountList() = default;
};

} // namespace hearth

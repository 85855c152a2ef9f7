#pragma once

#include "services/quarry/core/listprotocol.h"
#include "services/quarry/masterlists/clsgroup.h"

#include <QString>

namespace quarry {

// The master-list groups, all of them or only the table groups, sorted by
// title. The row set stays open after loading, read-only or (with ReadOnly
// set to False before Load) updatable; unlike the entry list there is no
// read-only guard: on a read-only row set the first write fails quietly.
class clsGroupList : public ListProtocol<clsGroupList, clsGroup>
{
public:
    static constexpr KeyFunction keyFunction = &gQELM::GroupKeyToString;

    clsGroupList();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (Create, Destroy, Count,
    // ItemWithIndex, ItemWithId, ItemWithKey, IsEmpty and NewEnum are the
    // protocol's).
    void Add(std::shared_ptr<clsGroup> NewobjGroup);
    void Update(std::shared_ptr<clsGroup> objGroup);
    void Remove(std::shared_ptr<clsGroup> objGroup);
    bool TablesOnly() const;
    void letTablesOnly(bool value);
    void letReadOnly(bool value);
    bool ReadOnly() const;
    void Load();

    // The defaults that Create and Destroy set.
    void setDefaults();

private:
    bool m_tablesOnly;
    bool m_readOnly;
};

} // namespace quarry

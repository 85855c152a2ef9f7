#pragma once

#include "platform/automation/members.h"
#include "services/common/membertable.h"

#include <vector>

namespace service {

// The member-table rows that every list class has, with the names and
// parameter names the lists share; a list places them in its interface
// order among its own rows:
//
//     using L = service::ListMembers<clsTypeList>;
//     service::memberTable({
//         L::createDestroy(),
//         L::add("NewobjType"),
//         L::lookups(),            // ItemWithIndex, ItemWithId, ItemWithKey
//         M::get("Description", &clsTypeList::Description),
//         ...
//         L::isEmpty(), L::load(), L::newEnum(),
//     });
//
// T is the list class (ListProtocol, listprotocol.h, gives the members;
// a list that answers an early-bound interface overrides them).
template <typename T>
struct ListMembers
{
    using M = automation::Members<T>;

    static std::vector<automation::Member> createDestroy()
    {
        return {M::method("Create", &T::Create), M::method("Destroy", &T::Destroy)};
    }
    // The writing members take the item under the list's own parameter name.
    static automation::Member add(const char *item) { return M::method("Add", &T::Add, {item}); }
    static automation::Member update(const char *item) { return M::method("Update", &T::Update, {item}); }
    static automation::Member remove(const char *item) { return M::method("Remove", &T::Remove, {item}); }
    static automation::Member count() { return M::get("Count", &T::Count); }
    static std::vector<automation::Member> lookups()
    {
        return {M::get("ItemWithIndex", &T::ItemWithIndex, {"intIndex"}),
                M::get("ItemWithId", &T::ItemWithId, {"lngId"}), M::get("ItemWithKey", &T::ItemWithKey, {"strKey"})};
    }
    static automation::Member isEmpty() { return M::method("IsEmpty", &T::IsEmpty); }
    static automation::Member load() { return M::method("Load", &T::Load); }
    static automation::Member newEnum() { return M::newEnum(&T::NewEnum); }
};

} // namespace service

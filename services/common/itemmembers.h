#pragma once

#include "platform/automation/members.h"
#include "services/common/listitem.h"
#include "services/common/membertable.h"

#include <vector>

namespace service {

// Member-table rows of an item class's properties, each bound to the data
// member that holds the value and with the let's write policy, so that a
// property is one row of the table:
//
//     using P = service::ItemMembers<clsType>;
//     P::readOnly<&clsType::m_id>("Id"),               // get
//     P::writeThrough<&clsType::m_title>("Title"),     // get, and a let that writes the row
//     P::storeOnly<&clsType::m_delimiter>("Delimiter"), // get, and a let that only stores
//
// T derives from ListItem (listitem.h), whose getField and letField the
// rows call. A property with logic of its own (a looked-up text, an object
// made on first use) keeps its own accessors and plain Members rows.
template <typename T>
struct ItemMembers
{
    using M = automation::Members<T>;

    template <auto Field>
    static automation::Member readOnly(const char *name)
    {
        return M::get(name, &T::template getField<Field>);
    }

    template <auto Field>
    static std::vector<automation::Member> writeThrough(const char *name)
    {
        return property<Field, Write::Through>(name);
    }

    template <auto Field>
    static std::vector<automation::Member> storeOnly(const char *name)
    {
        return property<Field, Write::StoreOnly>(name);
    }

    template <auto Field, Write Policy>
    static std::vector<automation::Member> property(const char *name)
    {
        return {M::get(name, &T::template getField<Field>), M::let(name, &T::template letField<Field, Policy>)};
    }
};

} // namespace service

#pragma once

#include "platform/automation/automatable.h"
#include "platform/automation/error.h"

#include <memory>
#include <type_traits>

namespace service {

// How a property's let treats its value: it only stores it, or it stores it
// and then writes the item's row through the list that holds the item.
enum class Write {
    StoreOnly,
    Through,
};

namespace detail {
template <typename PM>
struct DataMember;
template <typename C, typename V>
struct DataMember<V C::*>
{
    using Class = C;
    using Value = V;
};
} // namespace detail

// The type of the data member that a pointer to a data member names.
template <auto Field>
using FieldType = typename detail::DataMember<decltype(Field)>::Value;

// The base of an item class that a list holds (Derived is the item class,
// List the list class that holds it, Service the service's traits, see
// listprotocol.h). Besides the item's own properties a held item carries
// two fields that only the service sees: its owning list, kept weak so that
// an item never keeps its list alive, and its in-list flag. The list sets
// both when it loads or adds the item; the item's Create and Destroy clear
// them.
//
// A property let that writes calls writeThrough() after storing the value:
// while the in-list flag is set, the owning list's Update writes the item's
// row (the whole column set of that list); otherwise the let only stores.
template <typename Derived, typename List, typename Service>
class ListItem : public automation::Automatable<Derived>
{
public:
    // Component-internal; none of these writes to the database.
    void setOwningList(const std::shared_ptr<List> &list) { m_owningList = list; }
    std::shared_ptr<List> owningList() const { return m_owningList.lock(); }
    void setInList(bool inList) { m_inList = inList; }
    bool inList() const { return m_inList; }

    // The accessors that ItemMembers (itemmembers.h) binds to a data member:
    // a get that returns it, and a let that stores the value and, with
    // Write::Through, writes the item through its list, ending quietly.
    template <auto Field>
    FieldType<Field> getField() const
    {
        return static_cast<const Derived &>(*this).*Field;
    }
    template <auto Field, Write Policy>
    void letField(const FieldType<Field> &value)
    {
        store<Policy>(static_cast<Derived &>(*this).*Field, value);
    }

protected:
    // No owning list and not in a list: what Create and Destroy leave.
    void detach()
    {
        m_owningList.reset();
        m_inList = false;
    }

    // Writes the item through its owning list while it is held by one. A
    // list that is gone is a missing object: the let's quiet convention
    // ends there.
    void writeThrough()
    {
        if (!m_inList)
            return;
        const std::shared_ptr<List> list = m_owningList.lock();
        if (!list)
            throw automation::Error::objectVariableNotSet();
        list->Update(this->self());
    }

    // The body of every property let: stores the value, and with
    // Write::Through writes the item through its list; the write's failure
    // ends quietly, the value stored.
    template <Write Policy, typename T>
    void store(T &member, const std::type_identity_t<T> &value)
    {
        if constexpr (Policy == Write::StoreOnly) {
            member = value;
        } else {
            Service::quietly([&] {
                member = value;
                writeThrough();
            });
        }
    }

private:
    std::weak_ptr<List> m_owningList;
    bool m_inList = false;
};

} // namespace service

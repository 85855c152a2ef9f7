#pragma once

#include "platform/automation/argument.h"
#include "platform/automation/classinfo.h"
#include "platform/automation/dispid.h"
#include "platform/automation/error.h"
#include "platform/automation/memberkind.h"
#include "platform/automation/variant.h"

#include <QAnyStringView>
#include <QUuid>

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <type_traits>
#include <vector>

namespace automation {

// Every automatable object: reference-counted (held by std::shared_ptr, made
// with std::make_shared), callable late-bound through its class's member
// table by name (without regard to case) or by dispatch id, and reachable
// early-bound through the C++ interfaces its table names. Classes derive
// from Automatable<T> (automatable.h), which supplies classInfo().
//
// A failed call throws Error; its source is the class's programmatic id
// unless the member gave one of its own.
//
// Classes are apartment-threaded: an object belongs to the thread that made
// it, whose per-thread state it uses, and every late-bound call and every
// interface reached by id on another thread fails (Error::WrongThread)
// rather than quietly using that other thread's state; so does an
// early-bound member that opens a CallScope (callcontext.h). Releasing the
// last reference is allowed on any thread.
class Dispatch : public std::enable_shared_from_this<Dispatch>
{
public:
    virtual ~Dispatch();

    virtual const ClassInfo &classInfo() const = 0;

    // The dispatch id of a name, or nothing.
    std::optional<DispId> idOfName(QAnyStringView name) const { return classInfo().idOfName(name); }

    // The call itself. kinds names what the caller accepts (a method or a
    // get for an expression, a let or set for an assignment); value is the
    // assigned value of a let or set.
    Variant invoke(DispId id, CallKinds kinds, std::span<const Argument> args = {}, const Variant *value = nullptr);
    Variant invoke(QAnyStringView name, CallKinds kinds, std::span<const Argument> args = {},
                   const Variant *value = nullptr);

    // What a client program writes:
    //     list->call("ItemWithIndex", {qint16(1)});
    //     item->get("Title");  item->let("Title", "x");  item->set("Owner", list);
    // call and get reach a method or a property get alike, as an expression
    // does; set falls back to a let when the property has no set.
    Variant call(QAnyStringView name, std::initializer_list<Argument> args = {});
    Variant call(QAnyStringView name, std::span<const Argument> args);
    Variant get(QAnyStringView name, std::initializer_list<Argument> args = {});
    void let(QAnyStringView name, const Variant &value);
    void let(QAnyStringView name, std::initializer_list<Argument> args, const Variant &value);
    void set(QAnyStringView name, const Variant &value);
    void set(QAnyStringView name, std::initializer_list<Argument> args, const Variant &value);

    // The object as the early-bound C++ interface of that id, or nullptr;
    // the pointer is valid while the object lives. See interfaceOf().
    void *queryInterface(const QUuid &interfaceId)
    {
        checkThread();
        return classInfo().queryInterface(*this, interfaceId);
    }

    // Fails (Error::WrongThread) on any thread but the one that made the object.
    void checkThread() const
    {
        if (m_thread != std::this_thread::get_id()) [[unlikely]]
            throwWrongThread();
    }

protected:
    Dispatch() = default;
    // A copy belongs to the thread that makes it; an assignment keeps the
    // object's own thread.
    Dispatch(const Dispatch &other) : std::enable_shared_from_this<Dispatch>(other) {}
    Dispatch &operator=(const Dispatch &) { return *this; }

private:
    [[noreturn]] void throwWrongThread() const;
    Variant invokeEntry(const ClassInfo &info, const ClassInfo::Entry *entry, CallKinds kinds,
                        std::span<const Argument> args, const Variant *value);

    std::thread::id m_thread = std::this_thread::get_id();
};

// An early-bound interface is an abstract C++ class with its members in the
// interface's order and a static constexpr QUuid interfaceId.
// clang-format off (its version 14 does not know requires clauses)
template <typename I>
concept EarlyBoundInterface = requires
{
    {
        I::interfaceId
        } -> std::convertible_to<QUuid>;
};
// clang-format on

// The object as I: a class of the object's (by dynamic cast), or an
// early-bound interface it answers by id. Nothing for Nothing and for an
// object that is neither. The result shares the object's ownership.
template <typename I>
std::shared_ptr<I> interfaceOf(const ObjectRef &object)
{
    if (!object)
        return nullptr;
    if constexpr (std::is_base_of_v<Dispatch, I>) {
        return std::dynamic_pointer_cast<I>(object);
    } else {
        static_assert(EarlyBoundInterface<I>, "an early-bound interface needs a static interfaceId");
        void *p = object->queryInterface(I::interfaceId);
        return p ? std::shared_ptr<I>(object, static_cast<I *>(p)) : nullptr;
    }
}

// The automatable object behind a class or interface pointer (Nothing for
// nullptr); an interface pointer must belong to a Dispatch object.
template <typename C>
ObjectRef dispatchOf(std::shared_ptr<C> p)
{
    if (!p)
        return nullptr;
    if constexpr (std::is_base_of_v<Dispatch, C>) {
        return p;
    } else {
        auto *d = dynamic_cast<Dispatch *>(p.get());
        if (!d)
            throw Error::typeMismatch();
        return ObjectRef(std::move(p), d);
    }
}

} // namespace automation

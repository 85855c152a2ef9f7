#pragma once

#include "platform/automation/argument.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/error.h"
#include "platform/automation/marshal.h"
#include "platform/automation/variant.h"

#include <QAnyStringView>
#include <QString>
#include <QUuid>

#include <initializer_list>
#include <memory>

namespace automation {

// A client's handle on an automation object, as a program's object
// variable: Nothing or a reference. Calls on Nothing fail with "Object
// variable ... not set" rather than crash.
//
//     Object list = Object::create("Quarry.clsTypeList");
//     list.call("Create");
//     list.let("GroupId", 1001);
//     Object item(list.get("ItemWithIndex", {qint16(1)}));
class Object
{
public:
    Object() = default;
    Object(ObjectRef ref) : m_ref(std::move(ref)) {}
    // clang-format off (its version 14 does not know requires clauses)
    template <typename C>
    requires std::is_base_of_v<Dispatch, C> Object(std::shared_ptr<C> ref) : m_ref(std::move(ref)) {}
    // clang-format on
    // The object a value holds; a value that is no object fails (Object required).
    explicit Object(const Variant &value);

    // Creation by class id or programmatic id (see createobject.h).
    static Object create(const QString &classIdOrProgId);
    static Object create(const QUuid &classId);

    bool isNothing() const { return !m_ref; }
    const ObjectRef &ref() const { return m_ref; }
    // Fails on Nothing.
    Dispatch &dispatch() const;
    Dispatch *operator->() const { return &dispatch(); }

    Variant call(QAnyStringView name, std::initializer_list<Argument> args = {}) const;
    Variant get(QAnyStringView name, std::initializer_list<Argument> args = {}) const;
    void let(QAnyStringView name, const Variant &value) const;
    void let(QAnyStringView name, std::initializer_list<Argument> args, const Variant &value) const;
    void set(QAnyStringView name, const Variant &value) const;

    // The early-bound interface I; an object that does not answer it fails
    // (No such interface supported).
    template <typename I>
    std::shared_ptr<I> as() const
    {
        if (auto p = interfaceOf<I>(ref()))
            return p;
        if (!m_ref)
            throw Error::objectVariableNotSet();
        throw Error(Error::NoInterface, dispatch().classInfo().progId(), QStringLiteral("No such interface supported"));
    }

    operator Variant() const { return Variant(m_ref); }

    friend bool operator==(const Object &a, const Object &b) { return a.m_ref == b.m_ref; }

private:
    ObjectRef m_ref;
};

template <>
struct Marshal<Object>
{
    static constexpr ValueKind kind = ValueKind::Object;
    static Object from(const Variant &v) { return Object(Marshal<ObjectRef>::from(v)); }
    static Variant to(const Object &v) { return Variant(v.ref()); }
};

} // namespace automation

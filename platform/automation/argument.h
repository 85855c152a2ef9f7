#pragma once

#include "platform/automation/variant.h"

#include <QString>

#include <concepts>
#include <type_traits>

namespace automation {

// One argument of a late-bound call: a value, or a reference to the caller's
// variable that a by-reference parameter writes back into; positional, or
// named after the member's parameter (compared without regard to case).
//
//     obj->call("ItemWithIndex", {qint16(1)});
//     obj->call("GetNextId", {"Type", named("lngId", 1005)});
//     Variant index = qint16(0);
//     obj->call("SingleAmpersandFound", {text, byRef(index)});
class Argument
{
public:
    // clang-format off (its version 14 does not know requires clauses)
    template <typename T>
    requires std::constructible_from<Variant, T &&> &&(!std::same_as<std::remove_cvref_t<T>, Argument>)
        Argument(T &&value)
        : m_value(std::forward<T>(value))
    {}
    // clang-format on

    static Argument named(QString name, Variant value);
    static Argument byRef(Variant &target);
    static Argument namedByRef(QString name, Variant &target);

    // The value the argument passes in.
    const Variant &value() const { return m_target ? *m_target : m_value; }
    // The caller's variable of a by-reference argument, else nullptr.
    Variant *target() const { return m_target; }
    bool isByRef() const { return m_target != nullptr; }
    bool isNamed() const { return !m_name.isEmpty(); }
    const QString &name() const { return m_name; }

private:
    Argument() = default;

    Variant m_value;
    Variant *m_target = nullptr;
    QString m_name;
};

inline Argument named(QString name, Variant value)
{
    return Argument::named(std::move(name), std::move(value));
}

inline Argument byRef(Variant &target)
{
    return Argument::byRef(target);
}

} // namespace automation

#pragma once

#include "platform/automation/classinfo.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/dispid.h"
#include "platform/automation/error.h"
#include "platform/automation/marshal.h"
#include "platform/automation/member.h"
#include "platform/automation/param.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace automation {

namespace detail {

template <typename PM>
struct MemberTraits;

template <typename C, typename R, typename... A>
struct MemberTraits<R (C::*)(A...)>
{
    using Class = C;
    using Result = R;
    using Args = std::tuple<A...>;
};
template <typename C, typename R, typename... A>
struct MemberTraits<R (C::*)(A...) const> : MemberTraits<R (C::*)(A...)>
{};
template <typename C, typename R, typename... A>
struct MemberTraits<R (C::*)(A...) noexcept> : MemberTraits<R (C::*)(A...)>
{};
template <typename C, typename R, typename... A>
struct MemberTraits<R (C::*)(A...) const noexcept> : MemberTraits<R (C::*)(A...)>
{};

template <typename T>
struct IsOptional : std::false_type
{};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type
{};

// A parameter written back: a reference to a non-const value.
template <typename A>
inline constexpr bool isByRef = std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;

template <typename V>
inline constexpr bool mayBeLeftOut = std::is_same_v<V, Variant> || IsOptional<V>::value;

template <typename V>
V convertArgument(const Member::Parameter &p, const Variant *v)
{
    if (!v || v->isMissing()) {
        if (p.defaultValue)
            return Marshal<V>::from(*p.defaultValue);
        if constexpr (std::is_same_v<V, Variant>)
            return Variant::missing();
        else if constexpr (IsOptional<V>::value)
            return std::nullopt;
        else
            throw Error::argumentNotOptional();
    }
    return Marshal<V>::from(*v);
}

template <typename T, typename PM, std::size_t... I>
Variant callMember(PM pm, Dispatch &self, [[maybe_unused]] const Member &member,
                   [[maybe_unused]] const BoundArguments &bound, std::index_sequence<I...>)
{
    using Traits = MemberTraits<PM>;
    using Args = typename Traits::Args;
    using R = typename Traits::Result;
    T &object = static_cast<T &>(self);
    // Braced initialisation converts the arguments left to right, so the
    // first argument that fails is the one reported.
    std::tuple<std::remove_cvref_t<std::tuple_element_t<I, Args>>...> values{
        convertArgument<std::remove_cvref_t<std::tuple_element_t<I, Args>>>(member.parameters()[I], bound.in[I])...};
    const auto writeBack = [&] {
        (
            [&] {
                using A = std::tuple_element_t<I, Args>;
                if constexpr (isByRef<A>) {
                    if (bound.out[I])
                        *bound.out[I] = Marshal<std::remove_cvref_t<A>>::to(std::get<I>(values));
                }
            }(),
            ...);
    };
    if constexpr (std::is_void_v<R>) {
        std::invoke(pm, object, std::forward<std::tuple_element_t<I, Args>>(std::get<I>(values))...);
        writeBack();
        return Variant();
    } else {
        Variant result = Marshal<std::remove_cvref_t<R>>::to(
            std::invoke(pm, object, std::forward<std::tuple_element_t<I, Args>>(std::get<I>(values))...));
        writeBack();
        return result;
    }
}

template <typename PM, std::size_t... I>
std::vector<Member::Parameter> describeParameters(std::initializer_list<Param> names, std::index_sequence<I...>)
{
    using Args = typename MemberTraits<PM>::Args;
    std::vector<Member::Parameter> params{
        Member::Parameter{QStringLiteral("arg%1").arg(I + 1), std::nullopt,
                          Marshal<std::remove_cvref_t<std::tuple_element_t<I, Args>>>::kind,
                          isByRef<std::tuple_element_t<I, Args>>,
                          mayBeLeftOut<std::remove_cvref_t<std::tuple_element_t<I, Args>>>}...};
    std::size_t i = 0;
    for (const Param &p : names) {
        params[i].name = p.name();
        params[i].defaultValue = p.defaultValue();
        if (p.defaultValue())
            params[i].optional = true;
        ++i;
    }
    return params;
}

} // namespace detail

// The templates that declare a class's member table, one line a member in
// interface order, next to the class:
//
//     const automation::ClassInfo &clsType::automationClass()
//     {
//         using M = automation::Members<clsType>;
//         static const automation::ClassInfo info(typeLibrary(), u"clsType", {
//             M::method("Create", &clsType::Create),
//             M::get("Title", &clsType::Title),
//             M::let("Title", &clsType::letTitle),
//             M::get("ItemWithIndex", &clsTypeList::ItemWithIndex, {"intIndex"}),
//             M::newEnum(&clsTypeList::NewEnum),
//         }, {M::implements<_clsType>()});
//         return info;
//     }
//
// Argument and result conversions follow from the C++ signature (qint16,
// qint32, bool, Boolean, double, Currency, QString, QDateTime, QDate,
// QByteArray, Variant, enumerations, std::shared_ptr to a class or an
// early-bound interface, std::optional); a parameter taken by non-const
// reference is written back into a caller's by-reference argument. The
// names list the parameters for named arguments (all or none of them; a
// let's or set's value needs none) and give optional ones a default.
template <typename T>
struct Members
{
    template <typename PM>
    static Member method(const char *name, PM pm, std::initializer_list<Param> params = {})
    {
        return make(MemberKind::Method, name, pm, params);
    }

    template <typename PM>
    static Member get(const char *name, PM pm, std::initializer_list<Param> params = {})
    {
        static_assert(!std::is_void_v<typename detail::MemberTraits<PM>::Result>, "a get returns a value");
        return make(MemberKind::Get, name, pm, params);
    }

    // The last C++ parameter takes the assigned value.
    template <typename PM>
    static Member let(const char *name, PM pm, std::initializer_list<Param> params = {})
    {
        static_assert(std::tuple_size_v<typename detail::MemberTraits<PM>::Args> >= 1, "a let takes the value");
        return make(MemberKind::Let, name, pm, params);
    }

    template <typename PM>
    static Member set(const char *name, PM pm, std::initializer_list<Param> params = {})
    {
        using Args = typename detail::MemberTraits<PM>::Args;
        static_assert(std::tuple_size_v<Args> >= 1, "a set takes the object");
        using V = std::remove_cvref_t<std::tuple_element_t<std::tuple_size_v<Args> - 1, Args>>;
        static_assert(Marshal<V>::kind == ValueKind::Object || Marshal<V>::kind == ValueKind::Variant,
                      "a set assigns an object reference");
        return make(MemberKind::Set, name, pm, params);
    }

    // NewEnum as the platform's standard enumerator: a hidden get with the
    // dispatch id -4, which for-each uses. (An ordinary NewEnum property is
    // a plain get("NewEnum", ...).)
    template <typename PM>
    static Member newEnum(PM pm)
    {
        return get("NewEnum", pm).id(DispIdNewEnum).hidden();
    }

    // An early-bound interface I (an abstract base of T with a static
    // interfaceId) that callers reach through Dispatch::queryInterface.
    template <typename I>
    static ClassInfo::Interface implements()
    {
        static_assert(std::is_base_of_v<I, T>, "the class must derive from the interface");
        return ClassInfo::Interface{I::interfaceId,
                                    [](Dispatch &self) -> void * { return static_cast<I *>(&static_cast<T &>(self)); }};
    }

private:
    template <typename PM>
    static Member make(MemberKind kind, const char *name, PM pm, std::initializer_list<Param> params)
    {
        using Traits = detail::MemberTraits<PM>;
        static_assert(std::is_base_of_v<typename Traits::Class, T>, "the member belongs to another class");
        static_assert(std::is_base_of_v<Dispatch, T>, "the class must derive from Automatable");
        constexpr std::size_t arity = std::tuple_size_v<typename Traits::Args>;
        const QString memberName = QString::fromUtf8(name);
        const std::size_t assigned = (kind == MemberKind::Let || kind == MemberKind::Set) ? 1 : 0;
        if (params.size() != 0 && params.size() != arity && params.size() != arity - assigned)
            throw std::logic_error("member " + memberName.toStdString() + " names " + std::to_string(params.size())
                                   + " of its " + std::to_string(arity) + " parameters");
        using R = typename Traits::Result;
        ValueKind result = ValueKind::Void;
        if constexpr (!std::is_void_v<R>)
            result = Marshal<std::remove_cvref_t<R>>::kind;
        return Member(kind, memberName, detail::describeParameters<PM>(params, std::make_index_sequence<arity>{}),
                      result, [pm](Dispatch &self, const Member &member, const BoundArguments &bound) {
                          return detail::callMember<T>(pm, self, member, bound, std::make_index_sequence<arity>{});
                      });
    }
};

} // namespace automation

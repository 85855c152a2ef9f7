#include "platform/automation/dispatch.h"

#include "platform/automation/callcontext.h"

namespace automation {

namespace {

constexpr CallKinds kExpression = CallKinds(MemberKind::Method) | MemberKind::Get;
constexpr CallKinds kGet = CallKinds(MemberKind::Get) | MemberKind::Method;
constexpr CallKinds kSet = CallKinds(MemberKind::Set) | MemberKind::Let;

} // namespace

Dispatch::~Dispatch() = default;

void Dispatch::throwWrongThread() const
{
    throw Error::wrongThread(classInfo().progId());
}

Variant Dispatch::invoke(DispId id, CallKinds kinds, std::span<const Argument> args, const Variant *value)
{
    const ClassInfo &info = classInfo();
    return invokeEntry(info, info.entry(id), kinds, args, value);
}

Variant Dispatch::invoke(QAnyStringView name, CallKinds kinds, std::span<const Argument> args, const Variant *value)
{
    const ClassInfo &info = classInfo();
    return invokeEntry(info, info.entry(name), kinds, args, value);
}

Variant Dispatch::invokeEntry(const ClassInfo &info, const ClassInfo::Entry *entry, CallKinds kinds,
                              std::span<const Argument> args, const Variant *value)
{
    checkThread();
    const Member *member = entry ? entry->select(kinds) : nullptr;
    if (!member)
        throw Error::memberNotFound(info.progId());
    const CallScope call(*this, member->name(), CallScope::Checked{});
    try {
        return member->invoke(*this, args, value);
    } catch (...) {
        throw Error::fromCurrentException(info.progId());
    }
}

Variant Dispatch::call(QAnyStringView name, std::initializer_list<Argument> args)
{
    return invoke(name, kExpression, std::span<const Argument>(args.begin(), args.size()));
}

Variant Dispatch::call(QAnyStringView name, std::span<const Argument> args)
{
    return invoke(name, kExpression, args);
}

Variant Dispatch::get(QAnyStringView name, std::initializer_list<Argument> args)
{
    return invoke(name, kGet, std::span<const Argument>(args.begin(), args.size()));
}

void Dispatch::let(QAnyStringView name, const Variant &value)
{
    invoke(name, MemberKind::Let, {}, &value);
}

void Dispatch::let(QAnyStringView name, std::initializer_list<Argument> args, const Variant &value)
{
    invoke(name, MemberKind::Let, std::span<const Argument>(args.begin(), args.size()), &value);
}

void Dispatch::set(QAnyStringView name, const Variant &value)
{
    invoke(name, kSet, {}, &value);
}

void Dispatch::set(QAnyStringView name, std::initializer_list<Argument> args, const Variant &value)
{
    invoke(name, kSet, std::span<const Argument>(args.begin(), args.size()), &value);
}

} // namespace automation

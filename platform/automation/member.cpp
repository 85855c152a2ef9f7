#include "platform/automation/member.h"

#include "platform/automation/error.h"

#include <stdexcept>

namespace automation {

Member::Member(MemberKind kind, QString name, std::vector<Parameter> parameters, ValueKind result, Invoker invoker)
    : m_kind(kind), m_name(std::move(name)), m_parameters(std::move(parameters)), m_result(result),
      m_invoker(std::move(invoker))
{
    if (m_parameters.size() > std::size_t(BoundArguments::MaxParameters))
        throw std::logic_error("member " + m_name.toStdString() + " has too many parameters");
    if (isPropertyAssignment() && m_parameters.empty())
        throw std::logic_error("the let or set " + m_name.toStdString() + " takes no value");
}

Member &&Member::id(DispId id) &&
{
    m_ownId = id;
    m_id = id;
    return std::move(*this);
}

Member &&Member::hidden() &&
{
    m_hidden = true;
    return std::move(*this);
}

int Member::parameterIndex(const QString &name) const
{
    const int n = argumentCount();
    for (int i = 0; i < n; ++i) {
        if (m_parameters[std::size_t(i)].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void Member::bind(std::span<const Argument> args, const Variant *value, BoundArguments &bound) const
{
    const int total = int(m_parameters.size());
    const int n = argumentCount();
    for (int i = 0; i < total; ++i) {
        bound.in[i] = nullptr;
        bound.out[i] = nullptr;
    }
    int position = 0;
    for (const Argument &a : args) {
        int slot;
        if (a.isNamed()) {
            slot = parameterIndex(a.name());
            if (slot < 0)
                throw Error::namedArgumentNotFound();
        } else {
            slot = position++;
            if (slot >= n)
                throw Error::wrongArgumentCount();
        }
        if (bound.in[slot]) // given twice: by position and by name
            throw Error::wrongArgumentCount();
        bound.in[slot] = &a.value();
        bound.out[slot] = a.target();
    }
    if (isPropertyAssignment()) {
        if (!value)
            throw Error::wrongArgumentCount();
        bound.in[n] = value;
    }
}

Variant Member::invoke(Dispatch &self, std::span<const Argument> args, const Variant *value) const
{
    BoundArguments bound;
    bind(args, value, bound);
    return m_invoker(self, *this, bound);
}

} // namespace automation

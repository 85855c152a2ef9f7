#include "platform/automation/callcontext.h"

#include "platform/automation/dispatch.h"

namespace automation {

namespace {

thread_local const CallScope *t_innermost = nullptr;
// What currentCall() last handed out on this thread; refilled only when the
// call in progress differs, so asking twice in one call copies nothing.
thread_local CallFrame t_frame;

// The class of an object called from its own thread; fails on any other.
QStringView checkedClassName(const Dispatch &object)
{
    object.checkThread();
    return object.classInfo().name();
}

} // namespace

CallScope::CallScope(QStringView className, QStringView memberName) noexcept
    : m_className(className)
    , m_memberName(memberName)
    , m_outer(t_innermost)
{
    t_innermost = this;
}

CallScope::CallScope(const Dispatch &object, QStringView memberName)
    : CallScope(checkedClassName(object), memberName)
{
}

CallScope::~CallScope()
{
    t_innermost = m_outer;
}

const CallFrame *currentCall()
{
    const CallScope *call = t_innermost;
    if (!call)
        return nullptr;
    CallFrame &frame = t_frame;
    if (frame.className != call->m_className)
        frame.className = call->m_className.toString();
    if (frame.memberName != call->m_memberName)
        frame.memberName = call->m_memberName.toString();
    return &frame;
}

} // namespace automation

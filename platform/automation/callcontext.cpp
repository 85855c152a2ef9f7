#include "platform/automation/callcontext.h"

#include "platform/automation/dispatch.h"

namespace automation {

namespace {

// Reached on every call: the initial-exec model makes it one load from the
// thread's static block instead of a call into the dynamic loader.
thread_local const CallScope *t_innermost __attribute__((tls_model("initial-exec"))) = nullptr;
// What currentCall() last handed out on this thread; refilled only when the
// call in progress differs, so asking twice in one call copies nothing.
thread_local CallFrame t_frame;

// An object called from its own thread; fails on any other.
const Dispatch &checked(const Dispatch &object)
{
    object.checkThread();
    return object;
}

} // namespace

CallScope::CallScope(const Dispatch &object, QStringView memberName, Checked) noexcept
    : m_object(&object), m_memberName(memberName), m_outer(t_innermost)
{
    t_innermost = this;
}

CallScope::CallScope(const Dispatch &object, QStringView memberName) : CallScope(checked(object), memberName, Checked{})
{}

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
    const QString &className = call->m_object->classInfo().name();
    if (frame.className != className)
        frame.className = className;
    if (frame.memberName != call->m_memberName)
        frame.memberName = call->m_memberName.toString();
    return &frame;
}

} // namespace automation

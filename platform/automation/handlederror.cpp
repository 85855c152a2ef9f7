#include "platform/automation/handlederror.h"

namespace automation {

namespace {
thread_local const HandledError *t_current = nullptr;
}

HandledError::HandledError() : HandledError(Error::fromCurrentException()) {}

HandledError::HandledError(Error error) : m_error(std::move(error)), m_outer(t_current)
{
    t_current = this;
}

HandledError::~HandledError()
{
    t_current = m_outer;
}

const Error *HandledError::current()
{
    return t_current ? &t_current->m_error : nullptr;
}

} // namespace automation

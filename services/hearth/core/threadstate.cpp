#include "services/hearth/core/threadstate.h"

#include "platform/automation/perthread.h"

namespace hearth {

namespace {
automation::PerThread<ThreadState> threadState;
}

ThreadState &ThreadState::current()
{
    return threadState.local();
}

void ThreadState::release()
{
    threadState.reset();
}

} // namespace hearth

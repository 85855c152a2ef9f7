#include "services/quarry/core/threadstate.h"

#include "platform/automation/perthread.h"
#include "services/quarry/core/gqelm.h"

namespace quarry {

namespace {
automation::PerThread<ThreadState> threadState;
}

ThreadState &ThreadState::current()
{
    return threadState.local();
}

gQELM &ThreadState::qelm()
{
    ThreadState &state = current();
    if (!state.threadQelm)
        state.threadQelm = std::make_shared<gQELM>();
    return *state.threadQelm;
}

service::ThreadSlotGroup &ThreadState::threadSlots()
{
    static service::ThreadSlotGroup group;
    return group;
}

void ThreadState::release()
{
    threadSlots().releaseCurrentThread();
    threadState.reset();
}

} // namespace quarry

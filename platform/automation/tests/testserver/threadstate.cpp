#include "threadstate.h"

namespace testbed {

namespace {
std::atomic<qint32> g_nextToken{1};
std::atomic<qint32> g_released{0};
} // namespace

ThreadState::ThreadState() : token(g_nextToken++) {}

ThreadState::~ThreadState()
{
    ++g_released;
}

automation::PerThread<ThreadState> &ThreadState::current()
{
    static automation::PerThread<ThreadState> state;
    return state;
}

qint32 ThreadState::released()
{
    return g_released;
}

} // namespace testbed

#pragma once

#include "platform/automation/perthread.h"

#include <functional>
#include <vector>

namespace service {

// The per-thread slots of one service, released together: each area of a
// service keeps its own per-thread state in a GroupedPerThread of the
// service's group, so that the service's core knows no area and still ends
// a thread's use of the whole service at once (a client that moves to
// another data source, a test between cases).
//
//     // core:  ThreadSlotGroup &threadSlots();   (a function-local static)
//     // area:  service::GroupedPerThread<CacheState> cache(threadSlots());
class ThreadSlotGroup
{
public:
    // Called while the server library's statics are made (one thread).
    void enlist(std::function<void()> reset) { m_resets.push_back(std::move(reset)); }
    // Empties this thread's slot of every member, the last enlisted first.
    void releaseCurrentThread() const
    {
        for (auto it = m_resets.rbegin(); it != m_resets.rend(); ++it)
            (*it)();
    }

private:
    std::vector<std::function<void()>> m_resets;
};

// A PerThread (platform/automation/perthread.h) that joins a service's group.
template <typename T>
class GroupedPerThread : public automation::PerThread<T>
{
public:
    explicit GroupedPerThread(ThreadSlotGroup &group)
    {
        group.enlist([this] { this->reset(); });
    }
};

} // namespace service

#include "desktop/frame/security/failedcheckdelay.h"

#include <thread>

namespace frame {

namespace {
std::chrono::milliseconds currentDelay{1000};
}

FailedCheckDelay::FailedCheckDelay()
{
    m_started.start();
}

void FailedCheckDelay::failed() const
{
    const std::chrono::milliseconds left = currentDelay - std::chrono::milliseconds(m_started.elapsed());
    if (left > std::chrono::milliseconds::zero())
        std::this_thread::sleep_for(left);
}

std::chrono::milliseconds FailedCheckDelay::delay()
{
    return currentDelay;
}

FailedCheckDelay::Override::Override(std::chrono::milliseconds delay) : m_previous(currentDelay)
{
    currentDelay = delay;
}

FailedCheckDelay::Override::~Override()
{
    currentDelay = m_previous;
}

} // namespace frame

#include "platform/shell/launchrecorder.h"

#include <mutex>

namespace shell {

namespace {

std::mutex &recorderMutex()
{
    static std::mutex mutex;
    return mutex;
}

LaunchRecorder *innermost = nullptr;

} // namespace

LaunchRecorder::LaunchRecorder(Mode mode) : m_mode(mode)
{
    std::lock_guard lock(recorderMutex());
    m_outer = innermost;
    innermost = this;
}

LaunchRecorder::~LaunchRecorder()
{
    std::lock_guard lock(recorderMutex());
    // Recorders end in the reverse order of their start in a test; should
    // one end early, the chain is mended all the same.
    for (LaunchRecorder **link = &innermost; *link; link = &(*link)->m_outer) {
        if (*link == this) {
            *link = m_outer;
            break;
        }
    }
}

std::vector<Launch> LaunchRecorder::launches() const
{
    std::lock_guard lock(recorderMutex());
    return m_launches;
}

QStringList LaunchRecorder::texts() const
{
    std::lock_guard lock(recorderMutex());
    QStringList result;
    for (const Launch &launch : m_launches)
        result << launch.text;
    return result;
}

void LaunchRecorder::clear()
{
    std::lock_guard lock(recorderMutex());
    m_launches.clear();
}

bool LaunchRecorder::record(const Launch &launch)
{
    std::lock_guard lock(recorderMutex());
    if (!innermost)
        return true;
    innermost->m_launches.push_back(launch);
    return innermost->m_mode == Mode::PassThrough;
}

} // namespace shell

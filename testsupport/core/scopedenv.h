#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace testsupport {

// One environment variable set (or removed) for the life of the object and
// put back as it was afterwards.
class ScopedEnv
{
public:
    // An empty optional removes the variable.
    ScopedEnv(const char *name, const std::optional<QString> &value);
    ~ScopedEnv();

    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    QByteArray m_name;
    bool m_hadPrevious;
    QByteArray m_previous;
};

} // namespace testsupport

#include "testsupport/core/scopedenv.h"

#include <QFile>

namespace testsupport {

ScopedEnv::ScopedEnv(const char *name, const std::optional<QString> &value)
    : m_name(name), m_hadPrevious(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name))
{
    if (value)
        qputenv(name, QFile::encodeName(*value));
    else
        qunsetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    if (m_hadPrevious)
        qputenv(m_name.constData(), m_previous);
    else
        qunsetenv(m_name.constData());
}

} // namespace testsupport

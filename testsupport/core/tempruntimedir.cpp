#include "testsupport/core/tempruntimedir.h"

#include <QFile>

namespace testsupport {

namespace {
const char variable[] = "XDG_RUNTIME_DIR";
}

TempRuntimeDir::TempRuntimeDir()
    : m_hadPrevious(qEnvironmentVariableIsSet(variable))
    , m_previous(qgetenv(variable))
{
    // QTemporaryDir makes its folder with mode 0700, as a runtime folder is.
    qputenv(variable, QFile::encodeName(m_dir.path()));
}

TempRuntimeDir::~TempRuntimeDir()
{
    if (m_hadPrevious)
        qputenv(variable, m_previous);
    else
        qunsetenv(variable);
}

} // namespace testsupport

#include "testsupport/registry/tempregistry.h"

#include <QFile>

namespace testsupport {

namespace {
const char variable[] = "TARVEL_REGISTRY";
}

TempRegistry::TempRegistry()
    : m_path(m_dir.filePath(QStringLiteral("registry.conf")))
    , m_hadPrevious(qEnvironmentVariableIsSet(variable))
    , m_previous(qgetenv(variable))
{
    qputenv(variable, QFile::encodeName(m_path));
}

TempRegistry::~TempRegistry()
{
    if (m_hadPrevious)
        qputenv(variable, m_previous);
    else
        qunsetenv(variable);
}

} // namespace testsupport

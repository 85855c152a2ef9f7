#include "testsupport/registry/tempregistry.h"

namespace testsupport {

TempRegistry::TempRegistry()
    : m_path(m_dir.filePath(QStringLiteral("registry.conf"))), m_variable("TARVEL_REGISTRY", m_path)
{}

} // namespace testsupport

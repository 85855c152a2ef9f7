#include "testsupport/core/tempruntimedir.h"

namespace testsupport {

// QTemporaryDir makes its folder with mode 0700, as a runtime folder is.
TempRuntimeDir::TempRuntimeDir() : m_variable("XDG_RUNTIME_DIR", m_dir.path()) {}

} // namespace testsupport

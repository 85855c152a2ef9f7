#pragma once

#include "platform/registry/registry.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"

#include <QString>

namespace testsupport {

// A registry file of the test's own: while the object lives, TARVEL_REGISTRY
// names a fresh (not yet existing) file in a temporary folder, so every part
// of the suite that opens the standard registry uses it. The previous value
// of the variable comes back afterwards. One at a time per test.
class TempRegistry
{
public:
    TempRegistry();

    TempRegistry(const TempRegistry &) = delete;
    TempRegistry &operator=(const TempRegistry &) = delete;

    QString path() const { return m_path; }
    // The folder of the file, for the lock and temporary files beside it.
    QString folder() const { return m_dir.path(); }
    registry::Registry registry() const { return registry::Registry(m_path); }

private:
    TempDir m_dir;
    QString m_path;
    ScopedEnv m_variable;
};

} // namespace testsupport

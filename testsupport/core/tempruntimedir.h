#pragma once

#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"

#include <QString>

namespace testsupport {

// A runtime folder of the test's own: while the object lives,
// XDG_RUNTIME_DIR names a fresh private folder, so the windows a test
// registers and looks for (the sockets of window messages between programs)
// never meet those of another test running at the same time. The previous
// value comes back afterwards.
class TempRuntimeDir
{
public:
    TempRuntimeDir();

    TempRuntimeDir(const TempRuntimeDir &) = delete;
    TempRuntimeDir &operator=(const TempRuntimeDir &) = delete;

    QString path() const { return m_dir.path(); }

private:
    TempDir m_dir;
    ScopedEnv m_variable;
};

} // namespace testsupport

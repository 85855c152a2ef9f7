#include "testsupport/core/tempdir.h"

#include <QDir>

namespace testsupport {

TempDir::TempDir() : m_dir(QDir::tempPath() + QStringLiteral("/tarvel-test-XXXXXX"))
{
    m_dir.setAutoRemove(true);
}

} // namespace testsupport

#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A folder that lives as long as the test and is removed afterwards.
class TempDir
{
public:
    TempDir();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport

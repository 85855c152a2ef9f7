#pragma once

#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"
#include "testsupport/registry/tempregistry.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace testsupport {

// The user's own folders for one test: XDG_DATA_HOME, ODBCINI and the
// registry file point into a temporary folder, so the set-up makes its data
// source there and nowhere else.
class SetupEnvironment
{
public:
    SetupEnvironment()
        : m_data("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data"))),
          m_ini("ODBCINI", m_dir.filePath(QStringLiteral("odbc.ini")))
    {}

    QString folder() const { return m_dir.path(); }
    QString databaseFile() const { return m_dir.filePath(QStringLiteral("data/tarvel/qelm.db")); }
    QString iniFile() const { return m_dir.filePath(QStringLiteral("odbc.ini")); }
    QString registryFile() const { return m_registry.path(); }
    registry::Registry registry() const { return m_registry.registry(); }

    QByteArray iniBytes() const
    {
        QFile f(iniFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    TempDir m_dir;
    ScopedEnv m_data;
    ScopedEnv m_ini;
    TempRegistry m_registry;
};

} // namespace testsupport

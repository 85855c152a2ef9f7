#include "testsupport/core/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

namespace {

QString root()
{
    const QString fromEnv = qEnvironmentVariable("TARVEL_FIXTURES");
    if (!fromEnv.isEmpty() && QFileInfo(fromEnv).isDir())
        return fromEnv;
    const QString beside = QStringLiteral(TARVEL_FIXTURES_FALLBACK);
    return QFileInfo(beside).isDir() ? beside : QString();
}

} // namespace

QString fixturesFolder(const QString &subfolder)
{
    const QString base = root();
    if (base.isEmpty())
        return QString();
    const QString dir = subfolder.isEmpty() ? base : QDir(base).filePath(subfolder);
    return QFileInfo(dir).isDir() ? QDir::cleanPath(dir) : QString();
}

QString fixtureFile(const QString &relativePath)
{
    const QString base = root();
    if (base.isEmpty())
        return QString();
    const QString path = QDir(base).filePath(relativePath);
    return QFileInfo(path).isFile() ? path : QString();
}

QByteArray fixtureBytes(const QString &relativePath)
{
    QFile file(fixtureFile(relativePath));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString fixturesMissingReason(const QString &subfolder)
{
    const QString where = subfolder.isEmpty() ? QStringLiteral("TARVEL_FIXTURES")
                                              : QStringLiteral("TARVEL_FIXTURES/%1").arg(subfolder);
    return QStringLiteral("the shared fixtures folder is absent (%1, else %2)")
        .arg(where, QStringLiteral(TARVEL_FIXTURES_FALLBACK));
}

} // namespace testsupport

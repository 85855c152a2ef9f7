#include "platform/shell/privatefolder.h"

#include "platform/shell/error.h"
#include "platform/shell/tempfiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

void PrivateFolder::ensure(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw Error::system(QStringLiteral("The private folder \"%1\" cannot be made").arg(path), errno);
    struct stat info
    {};
    if (::lstat(native.constData(), &info) != 0)
        throw Error::system(QStringLiteral("The private folder \"%1\" cannot be checked").arg(path), errno);
    if (!S_ISDIR(info.st_mode))
        throw Error(QStringLiteral("\"%1\" is not a folder of its own").arg(path));
    if (info.st_uid != ::geteuid())
        throw Error(QStringLiteral("The folder \"%1\" belongs to another user").arg(path));
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        throw Error::system(QStringLiteral("The folder \"%1\" cannot be made private").arg(path), errno);
}

QString PrivateFolder::windows()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString base;
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) {
        base = QDir::cleanPath(runtime) + QStringLiteral("/tarvel");
    } else {
        base = TempFiles::folder() + QStringLiteral("/tarvel-%1").arg(::geteuid());
    }
    ensure(base);
    const QString windows = base + QStringLiteral("/windows");
    ensure(windows);
    return windows;
}

} // namespace shell

#include "platform/shell/tempfiles.h"

#include "platform/shell/error.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace shell {

QString TempFiles::folder()
{
    // Not QDir::tempPath(): it gives an empty path for a TMPDIR that does
    // not exist, and files would land in the root folder.
    const QString named = qEnvironmentVariable("TMPDIR");
    if (!named.isEmpty() && QDir::isAbsolutePath(named))
        return QDir::cleanPath(named);
    return QStringLiteral("/tmp");
}

QString TempFiles::createUnique(const QString &prefix)
{
    if (prefix.contains(u'/') || prefix.contains(QChar(0)))
        throw Error(QStringLiteral("\"%1\" cannot begin a file name").arg(prefix));
    const QString base = folder() + u'/' + prefix;
    // Random names, so that programs running at once rarely meet; O_EXCL
    // settles the rare meeting.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const quint32 unique = QRandomGenerator::global()->generate();
        const QString path = base + QStringLiteral("%1").arg(unique, 8, 16, QChar(u'0')).toUpper()
                             + QStringLiteral(".TMP");
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            throw Error::system(QStringLiteral("No temporary file can be made in \"%1\"").arg(folder()), errno);
    }
    throw Error(QStringLiteral("No unique temporary file name is left in \"%1\"").arg(folder()));
}

} // namespace shell

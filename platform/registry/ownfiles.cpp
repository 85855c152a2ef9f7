#include "platform/registry/ownfiles.h"

#include "platform/registry/error.h"
#include "platform/registry/log.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace registry {

namespace {

QString kindOf(const struct stat &info)
{
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("a symbolic link");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QStringLiteral("a device");
    if (info.st_uid != ::geteuid())
        return QStringLiteral("a file of uid %1").arg(info.st_uid);
    if (info.st_nlink > 1)
        return QStringLiteral("a second name of another file");
    return QStringLiteral("a file");
}

} // namespace

void refuseUnlessOwn(const struct stat &info, const QString &file, const QString &ownerPath, int openFd)
{
    QString reason;
    if (info.st_uid != ::geteuid()) {
        reason = QStringLiteral("belongs to uid %1, not to this user (uid %2)").arg(info.st_uid).arg(::geteuid());
    } else if (info.st_mode & (S_IWGRP | S_IWOTH)) {
        reason = QStringLiteral("may be written by other users (mode %1); give it mode 0600")
                     .arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
    } else {
        return;
    }
    if (openFd >= 0)
        ::close(openFd);
    qCWarning(lcRegistry, "Refused \"%s\": it %s", qPrintable(file), qPrintable(reason));
    throw Error::unsafe(ownerPath, file, reason);
}

void clearName(const QString &name, const struct stat &info, const QString &ownerPath, const QString &what)
{
    if (::unlink(QFile::encodeName(name).constData()) != 0 && errno != ENOENT)
        throw Error::io(ownerPath, what, errno, QStringLiteral("removing \"%1\"").arg(name));
    qCInfo(lcRegistry, "Removed %s found at \"%s\"", qPrintable(kindOf(info)), qPrintable(name));
}

QString resolveLinks(const QString &path, const QString &ownerPath, const QString &what)
{
    QString current = path;
    // As many links as the system itself follows before it gives up.
    for (int links = 0; links <= 40; ++links) {
        const QByteArray name = QFile::encodeName(current);
        struct stat info
        {};
        // Whatever stops the walk (a missing file, a missing folder) is for
        // the read or write that follows to report.
        if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(name.constData(), target, sizeof target);
        if (length < 0)
            throw Error::io(ownerPath, what, errno, QStringLiteral("reading the link \"%1\"").arg(current));
        if (size_t(length) == sizeof target)
            throw Error::io(ownerPath, what, ENAMETOOLONG, QStringLiteral("reading the link \"%1\"").arg(current));
        const QString next = QFile::decodeName(QByteArray(target, length));
        // Not cleaned: ".." after a linked folder means its real parent.
        current = next.startsWith(u'/') ? next : QFileInfo(current).path() + u'/' + next;
    }
    throw Error::io(ownerPath, what, ELOOP, QStringLiteral("following its links"));
}

void makeFolders(const QString &folder, const QString &ownerPath, const QString &what)
{
    const auto fail = [&](const QString &level, int error) {
        throw Error::io(ownerPath, what, error, QStringLiteral("creating its folder \"%1\"").arg(level));
    };
    QStringList missing;
    for (QString level = folder;;) {
        struct stat info
        {};
        if (::stat(QFile::encodeName(level).constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                fail(level, ENOTDIR);
            break;
        }
        if (errno != ENOENT)
            fail(level, errno);
        missing.prepend(level);
        const QString parent = QFileInfo(level).path();
        if (parent == level)
            break;
        level = parent;
    }
    for (const QString &level : std::as_const(missing)) {
        const QByteArray name = QFile::encodeName(level);
        if (::mkdir(name.constData(), 0700) != 0) {
            struct stat info
            {};
            // Another program made it meanwhile: it is theirs to keep as made.
            if (errno == EEXIST && ::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode))
                continue;
            fail(level, errno);
        }
        // mkdir applied the umask. The mode is set through a descriptor that
        // cannot have been swapped for a link; a umask that took the owner's
        // own read right leaves only the name to go by.
        const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno != EACCES)
            fail(level, errno);
        const int result = fd >= 0 ? ::fchmod(fd, 0700) : ::chmod(name.constData(), 0700);
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        if (result != 0)
            fail(level, error);
    }
}

} // namespace registry

#include "platform/registry/filelock.h"

#include "platform/registry/error.h"
#include "platform/registry/log.h"
#include "platform/registry/ownfiles.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace registry {

namespace {

using std::chrono::milliseconds;

std::atomic<milliseconds::rep> waitLimitMs{FileLock::defaultWaitLimit.count()};

const QString cannotLock = QStringLiteral("Cannot lock the registry file");

struct flock wholeFile()
{
    struct flock range
    {}; // l_pid must be 0 for the OFD commands
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    return range;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The lock file opened as ours. Whatever else stands at the name and is no
// folder (a link, a named pipe, a second name of some other file) was
// planted there: it is removed and the file made afresh. A regular file is
// kept, since another program may hold the lock on it, but it must be this
// user's and only theirs to write.
int openLockFile(const QString &lockPath, const QString &ownerPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    const QString opening = QStringLiteral("opening \"%1\"").arg(lockPath);
    // Each round loses only to another program changing the name at the
    // same moment; a name that keeps changing is an attack, not a race.
    for (int round = 0; round < 16; ++round) {
        struct stat found
        {};
        if (::lstat(name.constData(), &found) != 0) {
            if (errno != ENOENT)
                throw Error::io(ownerPath, cannotLock, errno, opening);
            const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (fd >= 0) {
                // 0600 whatever the umask.
                if (::fchmod(fd, 0600) != 0) {
                    const int error = errno;
                    ::close(fd);
                    throw Error::io(ownerPath, cannotLock, error, opening);
                }
                return fd;
            }
            if (errno != EEXIST)
                throw Error::io(ownerPath, cannotLock, errno, opening);
            continue;
        }
        if (S_ISDIR(found.st_mode))
            throw Error::io(ownerPath, cannotLock, EISDIR, opening);
        if (!S_ISREG(found.st_mode) || found.st_nlink != 1) {
            clearName(lockPath, found, ownerPath, cannotLock);
            continue;
        }
        // O_NONBLOCK: should a named pipe replace the file after lstat, the
        // open must not wait for a writer.
        const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) {
            if (errno == ENOENT || errno == ELOOP)
                continue;
            throw Error::io(ownerPath, cannotLock, errno, opening);
        }
        struct stat opened
        {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_nlink != 1) {
            ::close(fd);
            continue;
        }
        refuseUnlessOwn(opened, lockPath, ownerPath, fd);
        return fd;
    }
    throw Error::io(ownerPath, cannotLock, ELOOP, opening);
}

// Whether the name still leads to the locked file: a lock on a file that a
// clearing program unlinked meanwhile excludes no one.
bool stillAtName(int fd, const QString &lockPath)
{
    struct stat opened
    {};
    struct stat atName
    {};
    return ::fstat(fd, &opened) == 0 && ::lstat(QFile::encodeName(lockPath).constData(), &atName) == 0
           && sameFile(opened, atName);
}

void recordHolder(int fd)
{
    // Always the same width, so that no older and longer pid is left behind.
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%10ld\n", long(::getpid()));
    // Only what the error of a waiting program reports: a failure is no
    // reason to give the lock up.
    if (::pwrite(fd, text, size_t(length), 0) < 0)
        qCInfo(lcRegistry, "Cannot record this program as the lock's holder: %s", std::strerror(errno));
}

// The holder's pid, 0 when it cannot be known. The system reports it for a
// process-owned (POSIX) lock; for a lock like ours it is what the holder
// wrote into the file.
long holderOf(int fd)
{
    struct flock range = wholeFile();
    if (::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK && range.l_pid > 0)
        return range.l_pid;
    char text[32] = {};
    if (::pread(fd, text, sizeof text - 1, 0) <= 0)
        return 0;
    const long pid = std::strtol(text, nullptr, 10);
    return pid > 0 ? pid : 0;
}

} // namespace

milliseconds FileLock::setWaitLimit(milliseconds limit)
{
    return milliseconds(waitLimitMs.exchange(limit.count()));
}

milliseconds FileLock::waitLimit()
{
    return milliseconds(waitLimitMs.load());
}

FileLock::FileLock(const QString &lockPath, const QString &ownerPath)
{
    const milliseconds limit = waitLimit();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    milliseconds pause{1};
    m_fd = openLockFile(lockPath, ownerPath);
    for (;;) {
        struct flock range = wholeFile();
        if (::fcntl(m_fd, F_OFD_SETLK, &range) == 0) {
            if (stillAtName(m_fd, lockPath)) {
                recordHolder(m_fd);
                return;
            }
            ::close(m_fd);
            m_fd = openLockFile(lockPath, ownerPath);
            continue;
        }
        if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
            const int error = errno;
            ::close(m_fd);
            throw Error::io(ownerPath, cannotLock, error, QStringLiteral("locking \"%1\"").arg(lockPath));
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            const long holder = holderOf(m_fd);
            ::close(m_fd);
            const QString who = holder > 0 ? QStringLiteral("process %1").arg(holder)
                                           : QStringLiteral("another program");
            qCWarning(lcRegistry, "Gave up waiting for \"%s\", held by %s", qPrintable(lockPath), qPrintable(who));
            throw Error(Error::Kind::Io,
                        QStringLiteral("Cannot lock the registry file \"%1\": \"%2\" has been held by %3 for "
                                       "longer than %4 ms")
                            .arg(ownerPath, lockPath, who)
                            .arg(limit.count()),
                        ownerPath);
        }
        // Polled, since fcntl has no wait with a limit; short pauses first,
        // as a lock is mostly held for one quick write.
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, milliseconds(20));
    }
}

FileLock::~FileLock()
{
    // Closing the file releases the lock.
    ::close(m_fd);
}

} // namespace registry

#include "platform/registry/registryfile.h"

#include "platform/registry/error.h"
#include "platform/registry/fileformat.h"
#include "platform/registry/filelock.h"
#include "platform/registry/ownfiles.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace registry {

namespace {

const QString cannotRead = QStringLiteral("Cannot read the registry file");
const QString cannotWrite = QStringLiteral("Cannot write the registry file");

// Writes all of bytes, going on after interruptions and short writes.
bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

RegistryFile::RegistryFile(QString path) : m_path(std::move(path)) {}

void RegistryFile::checkPath() const
{
    if (m_path.isEmpty())
        throw Error(Error::Kind::Io, QStringLiteral("No registry file is named"));
}

QByteArray RegistryFile::readBytes(const QString &file) const
{
    checkPath();
    // O_NONBLOCK: a named pipe at the name must not hang the read; it is
    // refused below as no regular file.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return QByteArray();
        throw Error::io(m_path, cannotRead, errno);
    }
    struct stat info
    {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : (errno ? errno : EINVAL);
        ::close(fd);
        throw Error::io(m_path, cannotRead, error, QStringLiteral("not a regular file"));
    }
    refuseUnlessOwn(info, file, m_path, fd);
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            throw Error::io(m_path, cannotRead, error);
        }
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

Tree RegistryFile::read() const
{
    return FileFormat::parse(readBytes(m_path), m_path);
}

void RegistryFile::update(const std::function<void(Tree &)> &edit) const
{
    checkPath();
    const QString target = resolveLinks(m_path, m_path, cannotWrite);
    makeFolders(QFileInfo(target).absolutePath(), m_path, cannotWrite);
    const FileLock lock(target + QStringLiteral(".lock"), m_path);
    Tree tree = FileFormat::parse(readBytes(target), m_path);
    edit(tree);
    if (tree.isModified())
        write(target, FileFormat::serialize(tree));
}

void RegistryFile::write(const QString &target, const QByteArray &bytes) const
{
    // The temporary name is fixed: only the holder of the lock writes it, so
    // whatever stands there is a leftover of an interrupted write or was
    // planted. Either is removed (the name, never what a link leads to); a
    // folder is left for the user to look at.
    const QString temp = target + QStringLiteral(".tmp");
    const QByteArray tempName = QFile::encodeName(temp);
    struct stat found
    {};
    if (::lstat(tempName.constData(), &found) == 0) {
        if (S_ISDIR(found.st_mode))
            throw Error::io(m_path, cannotWrite, EISDIR, QStringLiteral("creating \"%1\"").arg(temp));
        clearName(temp, found, m_path, cannotWrite);
    }
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        throw Error::io(m_path, cannotWrite, errno, QStringLiteral("creating \"%1\"").arg(temp));

    auto fail = [&](const QString &step, int error, bool open) {
        if (open)
            ::close(fd);
        ::unlink(tempName.constData());
        throw Error::io(m_path, cannotWrite, error, QStringLiteral("%1 \"%2\"").arg(step, temp));
    };
    // The settings hold secrets, so only the owner reads them, whatever the
    // umask made of the mode.
    if (::fchmod(fd, 0600) != 0)
        fail(QStringLiteral("setting the mode of"), errno, true);
    if (!writeAll(fd, bytes))
        fail(QStringLiteral("writing"), errno, true);
    if (::fsync(fd) != 0)
        fail(QStringLiteral("flushing"), errno, true);
    if (::close(fd) != 0)
        fail(QStringLiteral("closing"), errno, false);
    if (::rename(tempName.constData(), QFile::encodeName(target).constData()) != 0)
        fail(QStringLiteral("renaming"), errno, false);

    // Make the rename itself durable; the new content is in place already,
    // so a folder that cannot be flushed is no reason to fail.
    const int dir = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace registry

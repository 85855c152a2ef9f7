#include "platform/registry/registryfile.h"

#include "platform/registry/error.h"
#include "platform/registry/fileformat.h"
#include "platform/registry/filelock.h"
#include "platform/registry/ownfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <mutex>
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

// Which file a reading came from, as far as fstat tells it.
struct Signature
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified
    {};

    static Signature of(const struct stat &info) { return {info.st_dev, info.st_ino, info.st_size, info.st_mtim}; }
    bool operator==(const Signature &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

// Modification times advance in clock ticks, on some file systems in whole
// seconds: a file modified this shortly before it was read may be written
// again within the same tick, its size unchanged, and look the same.
constexpr time_t racyWindowSeconds = 2;

bool isRacy(const struct stat &info)
{
    struct timespec now
    {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return info.st_mtim.tv_sec + racyWindowSeconds >= now.tv_sec;
}

struct Parsed
{
    Signature signature;
    bool racy = true;
    QByteArray bytes;
    std::shared_ptr<const Tree> tree;
};

// Per file as it is opened; a handful of files at most in a program, more in
// tests, so the memo is simply emptied when it grows past a few.
constexpr qsizetype parsedLimit = 16;

std::mutex parsedMutex;
QHash<QString, Parsed> &parsedFiles()
{
    static QHash<QString, Parsed> files;
    return files;
}

const std::shared_ptr<const Tree> &emptyTree()
{
    static const std::shared_ptr<const Tree> tree = std::make_shared<const Tree>();
    return tree;
}

// Opens file for reading and checks what it is: -1 when there is none. A
// file that is no regular file, or not safely the owner's, throws.
int openChecked(const QString &file, const QString &ownerPath, struct stat &info)
{
    // O_NONBLOCK: a named pipe at the name must not hang the read; it is
    // refused below as no regular file.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return -1;
        throw Error::io(ownerPath, cannotRead, errno);
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : (errno ? errno : EINVAL);
        ::close(fd);
        throw Error::io(ownerPath, cannotRead, error, QStringLiteral("not a regular file"));
    }
    refuseUnlessOwn(info, file, ownerPath, fd);
    return fd;
}

// Reads the rest of fd and closes it, also when it throws.
QByteArray readAndClose(int fd, const struct stat &info, const QString &ownerPath)
{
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
            throw Error::io(ownerPath, cannotRead, error);
        }
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

} // namespace

RegistryFile::RegistryFile(QString path) : m_path(std::move(path)) {}

void RegistryFile::checkPath() const
{
    if (m_path.isEmpty())
        throw Error(Error::Kind::Io, QStringLiteral("No registry file is named"));
}

Tree RegistryFile::read() const
{
    return *current();
}

std::shared_ptr<const Tree> RegistryFile::current() const
{
    return currentOf(m_path);
}

std::shared_ptr<const Tree> RegistryFile::currentOf(const QString &file) const
{
    checkPath();
    struct stat info
    {};
    const int fd = openChecked(file, m_path, info);
    if (fd < 0)
        return emptyTree();
    const Signature signature = Signature::of(info);
    {
        const std::lock_guard<std::mutex> guard(parsedMutex);
        const auto found = parsedFiles().constFind(file);
        if (found != parsedFiles().cend() && !found->racy && found->signature == signature) {
            ::close(fd);
            return found->tree;
        }
    }
    // Told apart by the time of this reading: a write after it changes the
    // modification time unless it falls in the same tick.
    const bool racy = isRacy(info);
    QByteArray bytes = readAndClose(fd, info, m_path);
    {
        const std::lock_guard<std::mutex> guard(parsedMutex);
        const auto found = parsedFiles().find(file);
        if (found != parsedFiles().end() && found->bytes == bytes) {
            found->signature = signature;
            found->racy = racy;
            return found->tree;
        }
    }
    auto tree = std::make_shared<const Tree>(FileFormat::parse(bytes, m_path));
    const std::lock_guard<std::mutex> guard(parsedMutex);
    if (parsedFiles().size() >= parsedLimit)
        parsedFiles().clear();
    parsedFiles().insert(file, Parsed{signature, racy, std::move(bytes), tree});
    return tree;
}

void RegistryFile::update(const std::function<void(Tree &)> &edit) const
{
    checkPath();
    const QString target = resolveLinks(m_path, m_path, cannotWrite);
    makeFolders(QFileInfo(target).absolutePath(), m_path, cannotWrite);
    const FileLock lock(target + QStringLiteral(".lock"), m_path);
    Tree tree = *currentOf(target);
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

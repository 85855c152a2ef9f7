#include "platform/compoundfile/compoundfile.h"

#include "platform/compoundfile/tree_p.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_LOGGING_CATEGORY(lcCompoundFile)

namespace compoundfile {

using detail::File;
using detail::Handle;
using detail::Node;

namespace {

constexpr qint64 MaxStreamSize = std::numeric_limits<qint32>::max();

bool validAccess(quint32 mode)
{
    return (mode & 0x3) != 0x3;
}

bool writableMode(quint32 mode)
{
    return (mode & 0x3) == STGM_WRITE || (mode & 0x3) == STGM_READWRITE;
}

bool readableMode(quint32 mode)
{
    return (mode & 0x3) != STGM_WRITE;
}

bool exclusiveMode(quint32 mode)
{
    const quint32 share = mode & 0x70;
    return share == STGM_SHARE_EXCLUSIVE || share == STGM_SHARE_DENY_READ;
}

Outcome result(Status status, const QString &element, int systemError = 0)
{
    return {status, element, systemError};
}

// The lock every opener of the file takes on "<file>.lock": exclusive
// openers take it for writing, so that they meet every other opener, the
// others for reading.
int takeLock(const QString &path, bool exclusive, Outcome &outcome)
{
    const QByteArray name = QFile::encodeName(path + QStringLiteral(".lock"));
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        outcome = result(errno == ENOENT ? Status::NotFound : Status::AccessDenied, path, errno);
        return -1;
    }
    struct flock range
    {};
    range.l_type = exclusive ? F_WRLCK : F_RDLCK;
    range.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &range) != 0) {
        const int error = errno;
        ::close(fd);
        outcome = result(error == EAGAIN || error == EACCES ? Status::InUse : Status::AccessDenied, path, error);
        return -1;
    }
    return fd;
}

Storage rootOf(std::shared_ptr<File> file, quint32 mode)
{
    auto handle = std::make_shared<Handle>();
    handle->file = file;
    handle->node = file->root;
    handle->root = true;
    handle->readable = readableMode(mode);
    handle->writable = file->writable;
    return Storage(std::move(handle));
}

std::shared_ptr<Handle> childHandle(const std::shared_ptr<Handle> &parent, std::shared_ptr<Node> node, quint32 mode)
{
    auto handle = std::make_shared<Handle>();
    handle->file = parent->file;
    handle->node = std::move(node);
    handle->parent = parent;
    handle->readable = readableMode(mode) && parent->readable;
    handle->writable = writableMode(mode);
    return handle;
}

Outcome checked(const std::shared_ptr<Handle> &handle)
{
    if (!handle)
        return result(Status::InvalidArgument, QString());
    if (!handle->alive())
        return result(Status::Reverted, handle->node ? handle->node->name : QString());
    return {};
}

// A new element in the storage: refused over an existing one of that name
// unless the mode has STGM_CREATE, which replaces it.
Outcome addChild(const std::shared_ptr<Handle> &parent, const QString &name, quint32 mode, bool storage,
                 std::shared_ptr<Handle> *made)
{
    if (Outcome o = checked(parent); !o.ok())
        return o;
    if (!validAccess(mode) || !writableMode(mode))
        return result(Status::InvalidArgument, name);
    if (!parent->writable)
        return result(Status::AccessDenied, parent->node->name);
    if (!isValidElementName(name))
        return result(Status::InvalidName, name);
    auto &children = parent->node->children;
    const QString key = detail::orderKey(name);
    const auto at = children.find(key);
    auto node = std::make_shared<Node>();
    node->name = name;
    node->storage = storage;
    if (at != children.end()) {
        if (!(mode & STGM_CREATE))
            return result(Status::AlreadyExists, at->second->name);
        at->second->markRemoved();
        at->second = node;
    } else {
        children.emplace(key, node);
    }
    parent->file->changed = true;
    *made = childHandle(parent, node, mode);
    (*made)->writable = true;
    return {};
}

Outcome openChild(const std::shared_ptr<Handle> &parent, const QString &name, quint32 mode, bool storage,
                  std::shared_ptr<Handle> *opened)
{
    if (Outcome o = checked(parent); !o.ok())
        return o;
    if (!validAccess(mode))
        return result(Status::InvalidArgument, name);
    if (writableMode(mode) && !parent->writable)
        return result(Status::AccessDenied, parent->node->name);
    const std::shared_ptr<Node> node = parent->node->child(name);
    if (!node || node->storage != storage)
        return result(Status::NotFound, name);
    *opened = childHandle(parent, node, mode);
    return {};
}

} // namespace

namespace detail {

Handle::~Handle()
{
    if (!root || !file || file->closed)
        return;
    // The release of a changed root writes it, as its commit would.
    if (file->writable && file->changed && !file->path.isEmpty()) {
        const Outcome written = writeTree(file->path, *file->root);
        if (!written.ok())
            qCWarning(lcCompoundFile, "The changes to \"%s\" are lost: %s", qPrintable(file->path),
                      std::strerror(written.systemError));
    }
    file->close();
}

bool Handle::alive() const
{
    if (!file || file->closed || !node || node->removed)
        return false;
    if (root)
        return true;
    const std::shared_ptr<Handle> from = parent.lock();
    return from && from->alive();
}

} // namespace detail

// --- Storage ---------------------------------------------------------------

QString Storage::name() const
{
    return m_handle && m_handle->node ? m_handle->node->name : QString();
}

Outcome Storage::destroyElement(const QString &name)
{
    if (Outcome o = checked(m_handle); !o.ok())
        return o;
    if (!m_handle->writable)
        return result(Status::AccessDenied, m_handle->node->name);
    auto &children = m_handle->node->children;
    const auto at = children.find(detail::orderKey(name));
    if (at == children.end())
        return result(Status::NotFound, name);
    at->second->markRemoved();
    children.erase(at);
    m_handle->file->changed = true;
    return {};
}

Outcome Storage::openStream(const QString &name, quint32 mode, Stream *stream)
{
    std::shared_ptr<Handle> opened;
    const Outcome o = openChild(m_handle, name, mode, false, &opened);
    *stream = Stream(opened);
    return o;
}

Outcome Storage::createStream(const QString &name, quint32 mode, Stream *stream)
{
    std::shared_ptr<Handle> made;
    const Outcome o = addChild(m_handle, name, mode, false, &made);
    *stream = Stream(made);
    return o;
}

Outcome Storage::openStorage(const QString &name, quint32 mode, Storage *storage)
{
    std::shared_ptr<Handle> opened;
    const Outcome o = openChild(m_handle, name, mode, true, &opened);
    *storage = Storage(opened);
    return o;
}

Outcome Storage::createStorage(const QString &name, quint32 mode, Storage *storage)
{
    std::shared_ptr<Handle> made;
    const Outcome o = addChild(m_handle, name, mode, true, &made);
    *storage = Storage(made);
    return o;
}

Outcome Storage::elements(QList<Element> *elements) const
{
    elements->clear();
    if (Outcome o = checked(m_handle); !o.ok())
        return o;
    if (!m_handle->readable)
        return result(Status::AccessDenied, m_handle->node->name);
    elements->reserve(qsizetype(m_handle->node->children.size()));
    for (const auto &[key, c] : m_handle->node->children)
        elements->append({c->name, c->storage ? STGTY_STORAGE : STGTY_STREAM});
    return {};
}

Outcome Storage::setClass(const QUuid &classId)
{
    if (Outcome o = checked(m_handle); !o.ok())
        return o;
    if (!m_handle->writable)
        return result(Status::AccessDenied, m_handle->node->name);
    m_handle->node->classId = classId;
    m_handle->file->changed = true;
    return {};
}

QUuid Storage::classId() const
{
    return m_handle && m_handle->alive() ? m_handle->node->classId : QUuid();
}

Outcome Storage::bytes(QByteArray *bytes) const
{
    bytes->clear();
    if (Outcome o = checked(m_handle); !o.ok())
        return o;
    if (!detail::writeTreeToBytes(*m_handle->node, bytes))
        return result(Status::WriteFailed, m_handle->node->name, EIO);
    return {};
}

Outcome Storage::commit(quint32 flags)
{
    Q_UNUSED(flags);
    if (Outcome o = checked(m_handle); !o.ok())
        return o;
    File &file = *m_handle->file;
    // A file in memory has nowhere to go: bytes() gives it.
    if (!m_handle->root || !file.writable || !file.changed || file.path.isEmpty())
        return {};
    const Outcome written = detail::writeTree(file.path, *file.root);
    if (written.ok())
        file.changed = false;
    return written;
}

// --- Stream ----------------------------------------------------------------

QString Stream::name() const
{
    return m_handle && m_handle->node ? m_handle->node->name : QString();
}

Outcome Stream::seek(qint64 offset, int origin, qint64 *position)
{
    if (Outcome o = checked(m_handle); !o.ok())
        return o;
    qint64 base = 0;
    switch (origin) {
    case STREAM_SEEK_SET:
        break;
    case STREAM_SEEK_CUR:
        base = m_handle->position;
        break;
    case STREAM_SEEK_END:
        base = m_handle->node->data.size();
        break;
    default:
        return result(Status::InvalidArgument, m_handle->node->name);
    }
    const qint64 target = base + offset;
    if (target < 0 || target > MaxStreamSize)
        return result(Status::InvalidArgument, m_handle->node->name);
    m_handle->position = target;
    if (position)
        *position = target;
    return {};
}

Outcome Stream::read(void *buffer, qint64 count, qint64 *done)
{
    *done = 0;
    if (Outcome o = checked(m_handle); !o.ok())
        return o;
    if (!m_handle->readable)
        return result(Status::AccessDenied, m_handle->node->name);
    if (count < 0)
        return result(Status::InvalidArgument, m_handle->node->name);
    const QByteArray &data = m_handle->node->data;
    const qint64 n = std::min(count, std::max<qint64>(0, data.size() - m_handle->position));
    if (n > 0)
        std::memcpy(buffer, data.constData() + m_handle->position, size_t(n));
    m_handle->position += n;
    *done = n;
    return {};
}

Outcome Stream::write(const void *buffer, qint64 count, qint64 *done)
{
    *done = 0;
    if (Outcome o = checked(m_handle); !o.ok())
        return o;
    if (!m_handle->writable)
        return result(Status::AccessDenied, m_handle->node->name);
    if (count < 0 || m_handle->position + count > MaxStreamSize)
        return result(Status::InvalidArgument, m_handle->node->name);
    QByteArray &data = m_handle->node->data;
    const qint64 end = m_handle->position + count;
    if (end > data.size()) {
        const qsizetype old = data.size();
        data.resize(qsizetype(end));
        if (m_handle->position > old)
            std::memset(data.data() + old, 0, size_t(m_handle->position - old));
    }
    if (count > 0)
        std::memcpy(data.data() + m_handle->position, buffer, size_t(count));
    m_handle->position = end;
    m_handle->file->changed = true;
    *done = count;
    return {};
}

Outcome Stream::setSize(qint64 size)
{
    if (Outcome o = checked(m_handle); !o.ok())
        return o;
    if (!m_handle->writable)
        return result(Status::AccessDenied, m_handle->node->name);
    if (size < 0 || size > MaxStreamSize)
        return result(Status::InvalidArgument, m_handle->node->name);
    QByteArray &data = m_handle->node->data;
    const qsizetype old = data.size();
    data.resize(qsizetype(size));
    if (size > old)
        std::memset(data.data() + old, 0, size_t(size - old));
    m_handle->file->changed = true;
    return {};
}

Outcome Stream::size(qint64 *size) const
{
    *size = 0;
    if (Outcome o = checked(m_handle); !o.ok())
        return o;
    *size = m_handle->node->data.size();
    return {};
}

// --- files -----------------------------------------------------------------

bool fileExists(const QString &fileName)
{
    struct stat found
    {};
    return ::lstat(QFile::encodeName(fileName).constData(), &found) == 0;
}

Outcome openFile(const QString &fileName, quint32 mode, Storage *root)
{
    *root = Storage();
    const QString path = QFileInfo(fileName).absoluteFilePath();
    if (!validAccess(mode))
        return result(Status::InvalidArgument, path);
    if (!fileExists(path))
        return result(Status::NotFound, path, ENOENT);
    auto file = std::make_shared<File>();
    file->path = path;
    file->writable = writableMode(mode);
    Outcome outcome;
    file->lockFd = takeLock(path, exclusiveMode(mode), outcome);
    if (file->lockFd < 0)
        return outcome;
    detail::ReadResult read = detail::readTree(path);
    if (!read.root)
        return read.outcome;
    file->root = std::move(read.root);
    *root = rootOf(std::move(file), mode);
    return {};
}

Outcome createFile(const QString &fileName, quint32 mode, Storage *root)
{
    *root = Storage();
    const QString path = QFileInfo(fileName).absoluteFilePath();
    if (!validAccess(mode) || !writableMode(mode))
        return result(Status::InvalidArgument, path);
    auto file = std::make_shared<File>();
    file->path = path;
    file->writable = true;
    // The lock first, so that no other opener reads the file half made.
    Outcome outcome;
    file->lockFd = takeLock(path, exclusiveMode(mode), outcome);
    if (file->lockFd < 0)
        return outcome;
    if (!(mode & STGM_CREATE) && fileExists(path))
        return result(Status::AlreadyExists, path, EEXIST);
    file->root = std::make_shared<Node>();
    file->root->storage = true;
    if (Outcome written = detail::writeTree(path, *file->root); !written.ok())
        return written;
    *root = rootOf(std::move(file), mode);
    return {};
}

Outcome openBytes(const QByteArray &bytes, Storage *root)
{
    *root = Storage();
    detail::ReadResult read = detail::readTreeFromBytes(bytes);
    if (!read.root)
        return read.outcome;
    auto file = std::make_shared<File>();
    file->root = std::move(read.root);
    *root = rootOf(std::move(file), STGM_READ);
    return {};
}

Outcome createInMemory(Storage *root)
{
    auto file = std::make_shared<File>();
    file->writable = true;
    file->root = std::make_shared<Node>();
    file->root->storage = true;
    *root = rootOf(std::move(file), STGM_READWRITE | STGM_SHARE_EXCLUSIVE);
    return {};
}

bool isValidElementName(const QString &name)
{
    if (name.isEmpty() || name.size() > 31)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c == u'\\' || c == u'/' || c == u':' || c == u'!' || c.unicode() == 0)
            return false;
        if (c.isHighSurrogate()) {
            if (i + 1 >= name.size() || !name.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

} // namespace compoundfile

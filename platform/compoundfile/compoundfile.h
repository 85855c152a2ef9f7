#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>
#include <QtGlobal>

#include <memory>

// Compound files (structured storage: storages that hold streams and further
// storages) on libgsf, so that other tools read what the suite writes.
//
// libgsf reads and writes the format, but not in place. So a file is read
// whole when it is opened, and changes are made to the tree in memory. A
// commit of the root, and the release of a root that changed, write the
// whole tree to "<file>.tmp" beside the file, flush it to disk and rename it
// over the file: a reader sees the old file or the new one, never half of
// one, and a failed write leaves the old file as it was. The commit of any
// other storage writes nothing.
//
// Opening with STGM_SHARE_EXCLUSIVE (or deny-read) takes a lock on
// "<file>.lock" that every other opener meets, in this process or another;
// the other share modes take a lock that only exclusive openers meet. The
// lock belongs to the lock file, so it holds across the renames of commits.
//
// Names are 1 to 31 UTF-16 units without \ / : or ! (libgsf would write a
// longer name as a broken entry and take the others), and are compared
// without regard to case: "dup" and "DUP" are one element. Elements are
// listed in the format's own order: shorter names first, then by name
// without case.
//
// Storage and Stream hold a reference to an open element, as an interface
// pointer does; copies share it. An element opened from a storage does not
// keep that storage open: once its storage is released, or the element is
// destroyed or replaced, every operation on it fails as reverted.
namespace compoundfile {

// The structured-storage mode flags, passed through as the programs give
// them: 0x12 opens read-write and exclusive, 0x1012 creates so.
enum Mode : quint32 {
    STGM_READ = 0x0,
    STGM_WRITE = 0x1,
    STGM_READWRITE = 0x2,
    STGM_SHARE_EXCLUSIVE = 0x10,
    STGM_SHARE_DENY_WRITE = 0x20,
    STGM_SHARE_DENY_READ = 0x30,
    STGM_SHARE_DENY_NONE = 0x40,
    STGM_CREATE = 0x1000,
};

enum ElementType : int {
    STGTY_STORAGE = 1,
    STGTY_STREAM = 2,
};

enum SeekOrigin : int {
    STREAM_SEEK_SET = 0,
    STREAM_SEEK_CUR = 1,
    STREAM_SEEK_END = 2,
};

// Commit flags; a commit writes the same either way.
enum CommitFlags : quint32 {
    STGC_DEFAULT = 0,
    STGC_OVERWRITE = 1,
};

// The result code of an operation.
enum class Status {
    Ok,
    NotFound,        // no element or file of that name
    AlreadyExists,   // created without STGM_CREATE over an existing one
    AccessDenied,    // a change through something opened for reading, and the like
    InUse,           // another opener holds the file
    InvalidName,     // a name the format cannot hold
    InvalidArgument, // a mode, origin, offset or count that makes no sense
    NotCompoundFile, // no compound file, or a damaged one
    Reverted,        // its storage was released, or the element destroyed or replaced
    WriteFailed,     // the file could not be written; the old one is left as it was
};

// What an operation gives back: its result code, the element or file it
// concerns, and the system's error number where one caused it.
struct Outcome
{
    Status status = Status::Ok;
    QString element;
    int systemError = 0;
    bool ok() const { return status == Status::Ok; }
};

struct Element
{
    QString name;
    ElementType type = STGTY_STREAM;
};

namespace detail {
struct Handle;
}

class Stream
{
public:
    Stream() = default;
    explicit Stream(std::shared_ptr<detail::Handle> handle) : m_handle(std::move(handle)) {}
    bool isNull() const { return !m_handle; }
    QString name() const;

    // A position past the end is allowed; a write there fills the gap with
    // zero bytes. Offsets and sizes stay within 2^31 - 1.
    Outcome seek(qint64 offset, int origin, qint64 *position = nullptr);
    Outcome read(void *buffer, qint64 count, qint64 *done);
    Outcome write(const void *buffer, qint64 count, qint64 *done);
    Outcome setSize(qint64 size);
    Outcome size(qint64 *size) const;

private:
    std::shared_ptr<detail::Handle> m_handle;
};

class Storage
{
public:
    Storage() = default;
    explicit Storage(std::shared_ptr<detail::Handle> handle) : m_handle(std::move(handle)) {}
    bool isNull() const { return !m_handle; }
    // Empty for a root.
    QString name() const;

    Outcome destroyElement(const QString &name);
    Outcome openStream(const QString &name, quint32 mode, Stream *stream);
    // With STGM_CREATE an element of that name (stream or storage) is
    // replaced; without, it is refused.
    Outcome createStream(const QString &name, quint32 mode, Stream *stream);
    Outcome openStorage(const QString &name, quint32 mode, Storage *storage);
    Outcome createStorage(const QString &name, quint32 mode, Storage *storage);
    // The elements as they are now, in the format's order.
    Outcome elements(QList<Element> *elements) const;
    Outcome setClass(const QUuid &classId);
    // A null id when none is set.
    QUuid classId() const;
    Outcome commit(quint32 flags = STGC_DEFAULT);
    // The storage as the bytes of a compound file of its own, the storage
    // its root (with its class id): what is embedded in a stream.
    Outcome bytes(QByteArray *bytes) const;

private:
    std::shared_ptr<detail::Handle> m_handle;
};

// The root of an existing compound file.
Outcome openFile(const QString &fileName, quint32 mode, Storage *root);
// A new compound file, written at once as an empty one once the lock is
// held. Without STGM_CREATE an existing file is refused; with it, replaced.
Outcome createFile(const QString &fileName, quint32 mode, Storage *root);
// A compound file held in memory, read only (an object embedded in a stream).
Outcome openBytes(const QByteArray &bytes, Storage *root);
// An empty compound file held in memory, to be filled and taken as bytes:
// its commit and release write nothing.
Outcome createInMemory(Storage *root);
// Whether a file (or anything else) stands at the name.
bool fileExists(const QString &fileName);

// Whether the format can hold the name: 1 to 31 UTF-16 units, none of
// \ / : !, no zero character and no broken surrogate pair.
bool isValidElementName(const QString &name);

} // namespace compoundfile

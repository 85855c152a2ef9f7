#pragma once

#include "platform/compoundfile/compoundfile.h"

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <QtGlobal>

#include <functional>
#include <memory>

// The companion programs' storage wrapper: compound files through two small
// classes, TDocFileStorage and TDocFileStream, and three functions that open
// or create a file. Every operation returns an object, a flag or a count
// instead of raising, and leaves a text of the last failure in the object's
// LastError, naming the element. How the files are kept (read whole, written
// anew and renamed over by the root's Commit or release, locked while open
// exclusively, names of 1 to 31 characters without \ / : !, compared without
// case) is compoundfile's: see platform/compoundfile/compoundfile.h.
namespace docfile {

using compoundfile::Status;
using namespace compoundfile; // the mode, type, origin and commit flags

class TDocFileStream;

// A storage of a compound file: the root of a file or a storage inside it.
// An element opened from it is an independent object the caller frees; it
// fails as reverted once this storage is freed.
class TDocFileStorage
{
public:
    // Over a storage, or none: then LastError is "Storage is nil", as after
    // every operation.
    explicit TDocFileStorage(compoundfile::Storage storage);
    ~TDocFileStorage();

    TDocFileStorage(const TDocFileStorage &) = delete;
    TDocFileStorage &operator=(const TDocFileStorage &) = delete;

    QString LastError() const { return m_lastError; }
    Status lastStatus() const { return m_status; }

    bool DestroyElement(const QString &name);
    std::unique_ptr<TDocFileStream> OpenStream(const QString &name, quint32 mode);
    // With STGM_CREATE an element of that name is replaced.
    std::unique_ptr<TDocFileStream> CreateStream(const QString &name, quint32 mode);
    std::unique_ptr<TDocFileStream> OpenOrCreateStream(const QString &name, quint32 openMode, quint32 createMode);
    std::unique_ptr<TDocFileStorage> OpenStorage(const QString &name, quint32 mode);
    std::unique_ptr<TDocFileStorage> CreateStorage(const QString &name, quint32 mode);

    // Called with each element's name, its type (STGTY_STORAGE or
    // STGTY_STREAM) and the user value, in the file's order; it returns true
    // to go on. False when enumeration cannot start ("Failed to start enum").
    using EnumCallback = std::function<bool(const QString &name, int type, qintptr user)>;
    bool EnumElements(qintptr user, const EnumCallback &callback);

    bool SetClass(const QUuid &classId);
    // The class id set on the storage; a null id when none is.
    QUuid classId() const { return m_storage.classId(); }
    // The root's Commit writes the file; any other writes nothing.
    bool Commit(quint32 flags = STGC_DEFAULT);
    // The storage as the bytes of a compound file of its own, rooted at it;
    // empty on failure.
    QByteArray Bytes();

private:
    bool check();
    bool done(const compoundfile::Outcome &outcome);

    compoundfile::Storage m_storage;
    QString m_lastError;
    Status m_status = Status::Ok;
};

// A stream of a compound file, with its own position.
class TDocFileStream
{
public:
    // Over a stream, or none: then LastError is "Stream is nil!", and every
    // operation fails with "Stream is nil".
    explicit TDocFileStream(compoundfile::Stream stream);
    ~TDocFileStream();

    TDocFileStream(const TDocFileStream &) = delete;
    TDocFileStream &operator=(const TDocFileStream &) = delete;

    QString LastError() const { return m_lastError; }
    Status lastStatus() const { return m_status; }

    // The new position, -1 on failure.
    qint64 Seek(qint64 offset, int origin);
    // The number of bytes read or written, -1 on failure.
    qint64 Read(void *buffer, qint64 count);
    qint64 Write(const void *buffer, qint64 count);
    // On success a position beyond the new size moves to the end.
    void SetSize(qint64 size);
    // From Seek; -1 on failure.
    qint64 Position();
    qint64 Size();

    // The rest of the stream from the position, as text in Windows-1252 up
    // to its first zero byte; empty at the end or on failure.
    QString ReadString();
    // The text's characters in Windows-1252 (one the code page lacks as
    // "?"), no terminator, no length: the bytes written, -1 on failure.
    qint64 WriteString(const QString &text);

    // The same for bytes: the rest of the stream, and all of the given.
    QByteArray ReadBytes();
    qint64 WriteBytes(const QByteArray &bytes);

private:
    bool check();
    bool done(const compoundfile::Outcome &outcome);

    compoundfile::Stream m_stream;
    QString m_lastError;
    Status m_status = Status::Ok;
};

// The root storage of an existing file, or none (the reason, when asked
// for, in *error and *status).
std::unique_ptr<TDocFileStorage> OpenDocFile(const QString &fileName, quint32 mode, QString *error = nullptr,
                                             Status *status = nullptr);
// A new file, written at once as an empty compound file; without
// STGM_CREATE an existing file is refused, with it replaced.
std::unique_ptr<TDocFileStorage> CreateDocFile(const QString &fileName, quint32 mode, QString *error = nullptr,
                                               Status *status = nullptr);
// OpenDocFile with the open mode; only when no file of that name exists,
// CreateDocFile with the create mode. A file that exists but does not open
// (held by another program, damaged, no compound file) gives none and is
// left as it is.
std::unique_ptr<TDocFileStorage> OpenOrCreateDocFile(const QString &fileName, quint32 openMode, quint32 createMode,
                                                     QString *error = nullptr, Status *status = nullptr);
// A compound file held in memory, read only: an object embedded in a stream.
std::unique_ptr<TDocFileStorage> OpenDocBytes(const QByteArray &bytes, QString *error = nullptr,
                                              Status *status = nullptr);

// An empty compound file in memory, filled and then taken with Bytes().
std::unique_ptr<TDocFileStorage> CreateDocMemory();

// The text for a result code, naming the element or file.
QString errorText(const compoundfile::Outcome &outcome);

// Text in the single-byte code page of the suite's files.
QByteArray toWindows1252(const QString &text);
QString fromWindows1252(const QByteArray &bytes);

} // namespace docfile

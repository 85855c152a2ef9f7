#include "desktop/companions/storage/docfile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace docfile {

using compoundfile::Outcome;

namespace {

const QString StorageIsNil = QStringLiteral("Storage is nil");
const QString StreamIsNil = QStringLiteral("Stream is nil");

QString tr(const char *text)
{
    return QCoreApplication::translate("docfile::TDocFileStorage", text);
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

std::unique_ptr<TDocFileStorage> rootOrNone(const Outcome &outcome, compoundfile::Storage root, QString *error,
                                            Status *status)
{
    if (error)
        *error = outcome.ok() ? QString() : errorText(outcome);
    if (status)
        *status = outcome.status;
    if (!outcome.ok())
        return nullptr;
    return std::make_unique<TDocFileStorage>(std::move(root));
}

// The characters Windows-1252 puts at 0x80 to 0x9F; 0 where it has none.
constexpr char16_t High1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

QString errorText(const Outcome &o)
{
    const QString &name = o.element;
    switch (o.status) {
    case Status::Ok:
        return {};
    case Status::NotFound:
        return QFileInfo(name).isAbsolute() ? tr("The file \"%1\" does not exist.").arg(name)
                                            : tr("There is no element \"%1\".").arg(name);
    case Status::AlreadyExists:
        return QFileInfo(name).isAbsolute() ? tr("The file \"%1\" exists already.").arg(name)
                                            : tr("An element \"%1\" exists already.").arg(name);
    case Status::AccessDenied:
        if (o.systemError)
            return tr("Access to \"%1\" is denied: %2.").arg(name, systemText(o.systemError));
        return name.isEmpty() ? tr("Access denied: the file was opened for reading only.")
                              : tr("Access to \"%1\" is denied: it was opened for reading or writing only.").arg(name);
    case Status::InUse:
        return tr("\"%1\" is in use by another program.").arg(name);
    case Status::InvalidName:
        return tr("\"%1\" cannot be the name of an element: 1 to 31 characters, none of \\ / : or !.").arg(name);
    case Status::InvalidArgument:
        return name.isEmpty() ? tr("An invalid mode, offset or count.")
                              : tr("An invalid mode, offset or count for \"%1\".").arg(name);
    case Status::NotCompoundFile:
        return name.isEmpty() ? tr("The bytes are not a compound file.")
                              : tr("\"%1\" is not a compound file, or a damaged one.").arg(name);
    case Status::Reverted:
        return name.isEmpty() ? tr("The file is no longer open.")
                              : tr("\"%1\" is no longer open: its storage was closed or it was removed.").arg(name);
    case Status::WriteFailed:
        return tr("Writing \"%1\" failed: %2. The file is as it was.").arg(name, systemText(o.systemError));
    }
    return {};
}

// --- TDocFileStorage -------------------------------------------------------

TDocFileStorage::TDocFileStorage(compoundfile::Storage storage) : m_storage(std::move(storage))
{
    if (m_storage.isNull())
        m_lastError = StorageIsNil;
}

TDocFileStorage::~TDocFileStorage() = default;

bool TDocFileStorage::check()
{
    if (m_storage.isNull()) {
        m_lastError = StorageIsNil;
        m_status = Status::InvalidArgument;
        return false;
    }
    m_lastError.clear();
    m_status = Status::Ok;
    return true;
}

bool TDocFileStorage::done(const Outcome &outcome)
{
    m_status = outcome.status;
    m_lastError = errorText(outcome);
    return outcome.ok();
}

bool TDocFileStorage::DestroyElement(const QString &name)
{
    return check() && done(m_storage.destroyElement(name));
}

std::unique_ptr<TDocFileStream> TDocFileStorage::OpenStream(const QString &name, quint32 mode)
{
    compoundfile::Stream stream;
    if (!check() || !done(m_storage.openStream(name, mode, &stream)))
        return nullptr;
    return std::make_unique<TDocFileStream>(std::move(stream));
}

std::unique_ptr<TDocFileStream> TDocFileStorage::CreateStream(const QString &name, quint32 mode)
{
    compoundfile::Stream stream;
    if (!check() || !done(m_storage.createStream(name, mode, &stream)))
        return nullptr;
    return std::make_unique<TDocFileStream>(std::move(stream));
}

std::unique_ptr<TDocFileStream> TDocFileStorage::OpenOrCreateStream(const QString &name, quint32 openMode,
                                                                    quint32 createMode)
{
    if (std::unique_ptr<TDocFileStream> stream = OpenStream(name, openMode))
        return stream;
    return CreateStream(name, createMode);
}

std::unique_ptr<TDocFileStorage> TDocFileStorage::OpenStorage(const QString &name, quint32 mode)
{
    compoundfile::Storage storage;
    if (!check() || !done(m_storage.openStorage(name, mode, &storage)))
        return nullptr;
    return std::make_unique<TDocFileStorage>(std::move(storage));
}

std::unique_ptr<TDocFileStorage> TDocFileStorage::CreateStorage(const QString &name, quint32 mode)
{
    compoundfile::Storage storage;
    if (!check() || !done(m_storage.createStorage(name, mode, &storage)))
        return nullptr;
    return std::make_unique<TDocFileStorage>(std::move(storage));
}

bool TDocFileStorage::EnumElements(qintptr user, const EnumCallback &callback)
{
    if (!check())
        return false;
    QList<compoundfile::Element> elements;
    const Outcome listed = m_storage.elements(&elements);
    if (!listed.ok()) {
        m_status = listed.status;
        m_lastError = QStringLiteral("Failed to start enum");
        return false;
    }
    // A snapshot: the callback may change the storage as it goes.
    for (const compoundfile::Element &e : std::as_const(elements)) {
        if (!callback(e.name, e.type, user))
            break;
    }
    return true;
}

bool TDocFileStorage::SetClass(const QUuid &classId)
{
    return check() && done(m_storage.setClass(classId));
}

bool TDocFileStorage::Commit(quint32 flags)
{
    return check() && done(m_storage.commit(flags));
}

QByteArray TDocFileStorage::Bytes()
{
    QByteArray bytes;
    if (!check() || !done(m_storage.bytes(&bytes)))
        return {};
    return bytes;
}

// --- TDocFileStream --------------------------------------------------------

TDocFileStream::TDocFileStream(compoundfile::Stream stream) : m_stream(std::move(stream))
{
    if (m_stream.isNull())
        m_lastError = QStringLiteral("Stream is nil!");
}

TDocFileStream::~TDocFileStream() = default;

bool TDocFileStream::check()
{
    if (m_stream.isNull()) {
        m_lastError = StreamIsNil;
        m_status = Status::InvalidArgument;
        return false;
    }
    m_lastError.clear();
    m_status = Status::Ok;
    return true;
}

bool TDocFileStream::done(const Outcome &outcome)
{
    m_status = outcome.status;
    m_lastError = errorText(outcome);
    return outcome.ok();
}

qint64 TDocFileStream::Seek(qint64 offset, int origin)
{
    qint64 position = -1;
    if (!check() || !done(m_stream.seek(offset, origin, &position)))
        return -1;
    return position;
}

qint64 TDocFileStream::Read(void *buffer, qint64 count)
{
    qint64 n = 0;
    if (!check() || !done(m_stream.read(buffer, count, &n)))
        return -1;
    return n;
}

qint64 TDocFileStream::Write(const void *buffer, qint64 count)
{
    qint64 n = 0;
    if (!check() || !done(m_stream.write(buffer, count, &n)))
        return -1;
    return n;
}

void TDocFileStream::SetSize(qint64 size)
{
    if (!check() || !done(m_stream.setSize(size)))
        return;
    qint64 position = 0;
    m_stream.seek(0, STREAM_SEEK_CUR, &position);
    if (position > size)
        m_stream.seek(size, STREAM_SEEK_SET);
}

qint64 TDocFileStream::Position()
{
    return Seek(0, STREAM_SEEK_CUR);
}

qint64 TDocFileStream::Size()
{
    qint64 size = -1;
    if (!check() || !done(m_stream.size(&size)))
        return -1;
    return size;
}

QByteArray TDocFileStream::ReadBytes()
{
    const qint64 size = Size();
    const qint64 position = size < 0 ? -1 : Position();
    if (position < 0 || size - position <= 0)
        return {};
    QByteArray bytes(qsizetype(size - position), Qt::Uninitialized);
    const qint64 n = Read(bytes.data(), bytes.size());
    if (n < 0)
        return {};
    bytes.truncate(qsizetype(n));
    return bytes;
}

qint64 TDocFileStream::WriteBytes(const QByteArray &bytes)
{
    return Write(bytes.constData(), bytes.size());
}

QString TDocFileStream::ReadString()
{
    QByteArray bytes = ReadBytes();
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return fromWindows1252(bytes);
}

qint64 TDocFileStream::WriteString(const QString &text)
{
    return WriteBytes(toWindows1252(text));
}

// --- files -----------------------------------------------------------------

std::unique_ptr<TDocFileStorage> OpenDocFile(const QString &fileName, quint32 mode, QString *error, Status *status)
{
    compoundfile::Storage root;
    const Outcome o = compoundfile::openFile(fileName, mode, &root);
    return rootOrNone(o, std::move(root), error, status);
}

std::unique_ptr<TDocFileStorage> CreateDocFile(const QString &fileName, quint32 mode, QString *error, Status *status)
{
    compoundfile::Storage root;
    const Outcome o = compoundfile::createFile(fileName, mode, &root);
    return rootOrNone(o, std::move(root), error, status);
}

std::unique_ptr<TDocFileStorage> OpenOrCreateDocFile(const QString &fileName, quint32 openMode, quint32 createMode,
                                                     QString *error, Status *status)
{
    compoundfile::Storage root;
    const Outcome opened = compoundfile::openFile(fileName, openMode, &root);
    if (opened.ok() || opened.status != Status::NotFound || compoundfile::fileExists(fileName))
        return rootOrNone(opened, std::move(root), error, status);
    // Only where no file is: without the create flag a file that appeared
    // meanwhile is refused rather than replaced.
    const Outcome created = compoundfile::createFile(fileName, createMode & ~quint32(STGM_CREATE), &root);
    return rootOrNone(created, std::move(root), error, status);
}

std::unique_ptr<TDocFileStorage> OpenDocBytes(const QByteArray &bytes, QString *error, Status *status)
{
    compoundfile::Storage root;
    const Outcome o = compoundfile::openBytes(bytes, &root);
    return rootOrNone(o, std::move(root), error, status);
}

std::unique_ptr<TDocFileStorage> CreateDocMemory()
{
    compoundfile::Storage root;
    compoundfile::createInMemory(&root);
    return std::make_unique<TDocFileStorage>(std::move(root));
}

QByteArray toWindows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The codes the page leaves undefined stand for themselves both ways.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || (u <= 0x9F && !High1252[u - 0x80])) {
            bytes.append(char(u));
            continue;
        }
        const auto at = std::find(std::begin(High1252), std::end(High1252), u);
        bytes.append(at != std::end(High1252) ? char(0x80 + (at - std::begin(High1252))) : '?');
    }
    return bytes;
}

QString fromWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = uchar(b);
        // The five codes the page leaves undefined stay as they are.
        text.append(u >= 0x80 && u <= 0x9F && High1252[u - 0x80] ? QChar(High1252[u - 0x80]) : QChar(u));
    }
    return text;
}

} // namespace docfile

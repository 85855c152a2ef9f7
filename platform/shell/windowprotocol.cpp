#include "platform/shell/windowprotocol.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace shell {

namespace {

constexpr char requestMagic[4] = {'T', 'W', 'M', '1'};
constexpr char answerMagic[4] = {'T', 'W', 'R', '1'};
constexpr qsizetype headerSize = 40;

template <typename T>
void put(QByteArray &bytes, qsizetype offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

template <typename T>
T get(const QByteArray &bytes, qsizetype offset)
{
    T value;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

QString hash(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(12));
}

} // namespace

bool WindowQuery::matches(const QString &windowClass, const QString &windowCaption) const
{
    if (className && className->compare(windowClass, Qt::CaseInsensitive) != 0)
        return false;
    if (caption && *caption != windowCaption)
        return false;
    return true;
}

QByteArray WindowProtocol::encode(const Request &request)
{
    const QByteArray className = request.query.className.value_or(QString()).toUtf8().left(MaxTextBytes);
    const QByteArray caption = request.query.caption.value_or(QString()).toUtf8().left(MaxTextBytes);
    QByteArray bytes(headerSize, '\0');
    std::memcpy(bytes.data(), requestMagic, 4);
    put<quint8>(bytes, 4, static_cast<quint8>(request.kind));
    put<quint8>(bytes, 5, (request.query.className ? 1 : 0) | (request.query.caption ? 2 : 0));
    put<quint32>(bytes, 8, static_cast<quint32>(className.size()));
    put<quint32>(bytes, 12, static_cast<quint32>(caption.size()));
    put<quint32>(bytes, 16, request.message.message);
    put<quint64>(bytes, 24, request.message.wParam);
    put<qint64>(bytes, 32, request.message.lParam);
    return bytes + className + caption;
}

WindowProtocol::Decoding WindowProtocol::decode(const QByteArray &bytes)
{
    if (bytes.size() < headerSize) {
        const bool startsRight = std::memcmp(bytes.constData(), requestMagic, std::min<qsizetype>(bytes.size(), 4))
                                 == 0;
        return {startsRight ? Decoded::Incomplete : Decoded::Invalid, {}};
    }
    if (std::memcmp(bytes.constData(), requestMagic, 4) != 0)
        return {Decoded::Invalid, {}};
    const auto kind = get<quint8>(bytes, 4);
    const auto parts = get<quint8>(bytes, 5);
    const auto classSize = get<quint32>(bytes, 8);
    const auto captionSize = get<quint32>(bytes, 12);
    if ((kind != quint8(Kind::Find) && kind != quint8(Kind::Message)) || (parts & ~3) != 0 || classSize > MaxTextBytes
        || captionSize > MaxTextBytes)
        return {Decoded::Invalid, {}};
    const qsizetype total = headerSize + qsizetype(classSize) + qsizetype(captionSize);
    if (bytes.size() != total)
        return {bytes.size() < total ? Decoded::Incomplete : Decoded::Invalid, {}};
    Decoding decoding{Decoded::Complete, {}};
    Request &request = decoding.request;
    request.kind = static_cast<Kind>(kind);
    if (parts & 1)
        request.query.className = QString::fromUtf8(bytes.constData() + headerSize, classSize);
    if (parts & 2)
        request.query.caption = QString::fromUtf8(bytes.constData() + headerSize + classSize, captionSize);
    request.message.message = get<quint32>(bytes, 16);
    request.message.wParam = get<quint64>(bytes, 24);
    request.message.lParam = get<qint64>(bytes, 32);
    return decoding;
}

QByteArray WindowProtocol::encode(const Answer &answer)
{
    QByteArray bytes(AnswerSize, '\0');
    std::memcpy(bytes.data(), answerMagic, 4);
    put<quint8>(bytes, 4, answer.matched ? 1 : 0);
    put<qint64>(bytes, 8, answer.result);
    return bytes;
}

std::optional<WindowProtocol::Answer> WindowProtocol::decodeAnswer(const QByteArray &bytes)
{
    if (bytes.size() != AnswerSize || std::memcmp(bytes.constData(), answerMagic, 4) != 0)
        return std::nullopt;
    const auto matched = get<quint8>(bytes, 4);
    if (matched > 1)
        return std::nullopt;
    return Answer{matched == 1, get<qint64>(bytes, 8)};
}

QString WindowProtocol::classHash(const QString &className)
{
    return hash(className.toCaseFolded());
}

QString WindowProtocol::captionHash(const QString &caption)
{
    return hash(caption);
}

QString WindowProtocol::socketName(const QString &className, const QString &caption, qint64 pid, quint32 serial)
{
    return QStringLiteral("%1-%2-%3-%4.sock").arg(classHash(className), captionHash(caption)).arg(pid).arg(serial);
}

bool WindowProtocol::nameMatches(const QString &fileName, const WindowQuery &query)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9a-f]{12})-([0-9a-f]{12})-\\d+-\\d+\\.sock$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return false;
    if (query.className && match.capturedView(1) != classHash(*query.className))
        return false;
    if (query.caption && match.capturedView(2) != captionHash(*query.caption))
        return false;
    return true;
}

bool WindowProtocol::isOwnUser(qintptr socketDescriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0
           && size == sizeof credentials && credentials.uid == ::geteuid();
}

} // namespace shell

#include "platform/shell/windowmessenger.h"

#include "platform/shell/error.h"
#include "platform/shell/privatefolder.h"
#include "platform/shell/shelllog.h"
#include "platform/shell/windowendpoint.h"
#include "platform/shell/windowprotocol.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>

#include <algorithm>
#include <climits>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace shell {

namespace {

using Result = WindowMessenger::Result;
using Status = WindowMessenger::Status;

// Removes a socket file nobody listens on; anything but a socket is left.
void removeStale(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info
    {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != ::geteuid())
        return;
    if (::unlink(native.constData()) != 0)
        qCDebug(lcShell, "The stale window socket \"%s\" cannot be removed", qPrintable(path));
}

// The waits below block: the sender's thread need not run an event loop.
int msecsLeft(const QDeadlineTimer &deadline)
{
    return int(std::min<qint64>(deadline.remainingTime(), INT_MAX));
}

// The sockets in the folder whose names fit the query.
QStringList candidates(const QString &folder, const WindowQuery &query)
{
    QStringList paths;
    const QStringList names = QDir(folder).entryList(QDir::System | QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        if (WindowProtocol::nameMatches(name, query))
            paths << folder + u'/' + name;
    }
    return paths;
}

// Why a candidate took no connection: a full queue until the deadline is a
// time-out, a stale socket is removed, anything else passes to the next one.
std::optional<Result> notConnected(const QLocalSocket &socket, const QString &path)
{
    if (socket.state() == QLocalSocket::ConnectingState)
        return Result{Status::TimedOut, 0};
    if (socket.error() == QLocalSocket::ConnectionRefusedError)
        removeStale(path);
    else
        qCDebug(lcShell, "The window socket \"%s\" cannot be reached: %s", qPrintable(path),
                qPrintable(socket.errorString()));
    return std::nullopt;
}

bool writeAll(QLocalSocket &socket, const QByteArray &bytes, const QDeadlineTimer &deadline)
{
    socket.write(bytes);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(msecsLeft(deadline)))
            return false;
    }
    return true;
}

// The answer's bytes, fewer when the window closed first; nothing when the
// time ran out.
std::optional<QByteArray> readAnswer(QLocalSocket &socket, const QDeadlineTimer &deadline)
{
    while (socket.bytesAvailable() < WindowProtocol::AnswerSize) {
        if (socket.waitForReadyRead(msecsLeft(deadline)))
            continue;
        if (socket.state() == QLocalSocket::ConnectedState)
            return std::nullopt;
        break;
    }
    return socket.read(WindowProtocol::AnswerSize);
}

// Sends the request to one candidate and waits for its answer: nothing
// when it is not the window asked for (its hash only looked alike, it
// closed meanwhile, it runs as another user), so that the next one is
// asked.
std::optional<Result> exchange(const QString &path, const QByteArray &request, const QDeadlineTimer &deadline)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(msecsLeft(deadline)))
        return notConnected(socket, path);
    if (!WindowProtocol::isOwnUser(socket.socketDescriptor())) {
        qCDebug(lcShell, "The window socket \"%s\" belongs to another user", qPrintable(path));
        return std::nullopt;
    }
    if (!writeAll(socket, request, deadline))
        return Result{Status::TimedOut, 0};
    const std::optional<QByteArray> reply = readAnswer(socket, deadline);
    if (!reply)
        return Result{Status::TimedOut, 0};
    const std::optional<WindowProtocol::Answer> answer = WindowProtocol::decodeAnswer(*reply);
    if (!answer || !answer->matched)
        return std::nullopt;
    return Result{Status::Delivered, answer->result};
}

Result ask(const WindowProtocol::Request &request, std::chrono::milliseconds timeLimit)
{
    if (WindowEndpoint *local = WindowEndpoint::findOnThisThread(request.query)) {
        const qint64 result = request.kind == WindowProtocol::Kind::Message ? local->deliver(request.message) : 0;
        return {Status::Delivered, result};
    }
    QString folder;
    try {
        folder = PrivateFolder::windows();
    } catch (const Error &e) {
        qCWarning(lcShell, "No window can be reached: %s", e.what());
        return {};
    }
    const QDeadlineTimer deadline(timeLimit);
    // Windows of this thread the query does not match: their event loop
    // cannot answer while this thread waits.
    const QStringList own = WindowEndpoint::socketPathsOnThisThread();
    const QByteArray bytes = WindowProtocol::encode(request);
    for (const QString &path : candidates(folder, request.query)) {
        if (own.contains(path))
            continue;
        if (const std::optional<Result> result = exchange(path, bytes, deadline))
            return *result;
    }
    return {};
}

} // namespace

WindowMessenger::Result WindowMessenger::send(const WindowQuery &query, const WindowMessage &message,
                                              std::chrono::milliseconds timeLimit)
{
    return ask({WindowProtocol::Kind::Message, query, message}, timeLimit);
}

bool WindowMessenger::exists(const WindowQuery &query, std::chrono::milliseconds timeLimit)
{
    return ask({WindowProtocol::Kind::Find, query, {}}, timeLimit).status == Status::Delivered;
}

} // namespace shell

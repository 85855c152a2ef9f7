#include "platform/shell/windowendpoint.h"

#include "platform/shell/error.h"
#include "platform/shell/privatefolder.h"
#include "platform/shell/shelllog.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <vector>

#include <unistd.h>

namespace shell {

namespace {

// How long a sender may take to deliver its request once connected.
constexpr int requestTimeLimitMs = 5000;

std::atomic<quint32> nextSerial{1};

std::mutex &endpointsMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<WindowEndpoint *> &endpoints()
{
    static std::vector<WindowEndpoint *> list;
    return list;
}

} // namespace

// The listening socket under one name; the file goes with it. Takes only
// connections of this user: another's is closed before a byte of it is read.
class WindowEndpoint::Server : public QLocalServer
{
public:
    using QLocalServer::QLocalServer;

protected:
    void incomingConnection(quintptr socketDescriptor) override
    {
        if (WindowProtocol::isOwnUser(qintptr(socketDescriptor))) {
            QLocalServer::incomingConnection(socketDescriptor);
            return;
        }
        qCDebug(lcShell, "A connection of another user to \"%s\" refused", qPrintable(fullServerName()));
        ::close(int(socketDescriptor));
    }
};

WindowEndpoint::WindowEndpoint(const QString &className, const QString &caption, Handler handler, QObject *parent)
    : QObject(parent), m_className(className), m_caption(caption), m_handler(std::move(handler))
{
    m_server = listen(caption);
    m_path = m_server->fullServerName();
    std::lock_guard lock(endpointsMutex());
    endpoints().push_back(this);
}

WindowEndpoint::~WindowEndpoint()
{
    {
        std::lock_guard lock(endpointsMutex());
        std::erase(endpoints(), this);
    }
    m_server.reset();
}

std::unique_ptr<WindowEndpoint::Server> WindowEndpoint::listen(const QString &caption)
{
    const QString path = PrivateFolder::windows() + u'/'
                         + WindowProtocol::socketName(m_className, caption, ::getpid(), nextSerial++);
    auto server = std::make_unique<Server>();
    // With an access option Qt binds the socket in a fresh folder beside the
    // name and renames it into place once it listens: a finder never takes
    // a socket that does not listen yet for the stale one of a program that
    // died.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path))
        throw Error(QStringLiteral("The window socket \"%1\" cannot be made: %2").arg(path, server->errorString()));
    QObject::connect(server.get(), &QLocalServer::newConnection, this, &WindowEndpoint::accept);
    return server;
}

void WindowEndpoint::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_server = listen(caption);
    m_path = m_server->fullServerName();
    m_caption = caption;
}

qint64 WindowEndpoint::deliver(const WindowMessage &message)
{
    if (!m_handler)
        return 0;
    try {
        return m_handler(message);
    } catch (const std::exception &e) {
        qCWarning(lcShell, "A window message handler failed: %s", e.what());
    } catch (...) {
        qCWarning(lcShell, "A window message handler failed");
    }
    return 0;
}

void WindowEndpoint::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // The endpoint's, not the server's: a connection outlives a new
        // registration under another caption.
        socket->setParent(this);
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A sender that never finishes its request is dropped.
        auto *requestLimit = new QTimer(socket);
        requestLimit->setSingleShot(true);
        QObject::connect(requestLimit, &QTimer::timeout, socket, [socket] {
            qCDebug(lcShell, "A sender that did not finish its request in time was dropped");
            socket->abort();
            socket->deleteLater();
        });
        requestLimit->start(requestTimeLimitMs);
        QObject::connect(socket, &QLocalSocket::readyRead, requestLimit,
                         [this, socket, requestLimit] { receive(socket, requestLimit); });
    }
}

void WindowEndpoint::receive(QLocalSocket *socket, QTimer *requestLimit)
{
    const qint64 size = socket->bytesAvailable();
    const WindowProtocol::Decoding decoding = size > WindowProtocol::MaxRequestSize
                                                  ? WindowProtocol::Decoding{WindowProtocol::Decoded::Invalid, {}}
                                                  : WindowProtocol::decode(socket->peek(size));
    switch (decoding.state) {
    case WindowProtocol::Decoded::Incomplete:
        return; // more to come, or the sender's close ends the connection
    case WindowProtocol::Decoded::Invalid:
        qCDebug(lcShell, "A request that is not one was dropped from \"%s\"", qPrintable(m_path));
        socket->abort();
        socket->deleteLater();
        return;
    case WindowProtocol::Decoded::Complete:
        break;
    }
    // From here on the connection takes no more bytes and runs against no
    // time limit: the handler may run an event loop of its own.
    requestLimit->stop();
    QObject::disconnect(socket, &QLocalSocket::readyRead, requestLimit, nullptr);
    answer(socket, decoding.request);
}

void WindowEndpoint::answer(QLocalSocket *socket, const WindowProtocol::Request &request)
{
    const QPointer<QLocalSocket> connection(socket);
    WindowProtocol::Answer reply;
    if (request.query.matches(m_className, m_caption)) {
        reply.matched = true;
        if (request.kind == WindowProtocol::Kind::Message)
            reply.result = deliver(request.message);
    }
    // The sender may have given up while the handler ran.
    if (!connection || connection->state() != QLocalSocket::ConnectedState) {
        qCDebug(lcShell, "The sender of a window message was gone before the answer");
        return;
    }
    connection->write(WindowProtocol::encode(reply));
    connection->flush();
    connection->disconnectFromServer();
}

WindowEndpoint *WindowEndpoint::findOnThisThread(const WindowQuery &query)
{
    std::lock_guard lock(endpointsMutex());
    for (WindowEndpoint *endpoint : endpoints()) {
        if (endpoint->thread() == QThread::currentThread() && query.matches(endpoint->m_className, endpoint->m_caption))
            return endpoint;
    }
    return nullptr;
}

QStringList WindowEndpoint::socketPathsOnThisThread()
{
    std::lock_guard lock(endpointsMutex());
    QStringList paths;
    for (WindowEndpoint *endpoint : endpoints()) {
        if (endpoint->thread() == QThread::currentThread())
            paths << endpoint->m_path;
    }
    return paths;
}

} // namespace shell

#pragma once

#include "platform/shell/windowmessage.h"
#include "platform/shell/windowprotocol.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalSocket;
class QTimer;

namespace shell {

// A top-level window as other programs see it: while the endpoint lives,
// senders find it by its class or caption and their messages reach the
// handler, on the thread that made the endpoint, through its event loop.
//
// Each endpoint listens on a local socket of its own in the private folder
// (PrivateFolder::windows()), named after its class and caption (see
// WindowProtocol), and answers only connections of its own user. The socket
// file goes when the endpoint goes; one left by a program that died is
// found stale by the next sender and removed.
class WindowEndpoint : public QObject
{
public:
    // The handler's result goes back to the sender. An exception from it is
    // kept from the event loop: the sender gets 0.
    using Handler = std::function<qint64(const WindowMessage &)>;

    // Throws shell::Error when the socket cannot be made.
    WindowEndpoint(const QString &className, const QString &caption, Handler handler, QObject *parent = nullptr);
    ~WindowEndpoint() override;

    const QString &className() const { return m_className; }
    const QString &caption() const { return m_caption; }
    const QString &socketPath() const { return m_path; }

    // Registers again under the new caption, so that senders looking for it
    // find it; the old registration goes once the new one is in place. On
    // failure (shell::Error) the old one stays.
    void setCaption(const QString &caption);

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Runs the handler on the message, as a delivery does.
    qint64 deliver(const WindowMessage &message);

    // An endpoint of this process, made on the calling thread, that the
    // query matches: a sender must call it directly, since the endpoint's
    // event loop cannot run while the sender waits.
    static WindowEndpoint *findOnThisThread(const WindowQuery &query);
    // The socket paths of the endpoints made on the calling thread.
    static QStringList socketPathsOnThisThread();

private:
    class Server;

    std::unique_ptr<Server> listen(const QString &caption);
    void accept();
    void receive(QLocalSocket *socket, QTimer *requestLimit);
    void answer(QLocalSocket *socket, const WindowProtocol::Request &request);

    QString m_className;
    QString m_caption;
    Handler m_handler;
    QString m_path;
    std::unique_ptr<Server> m_server;
};

} // namespace shell

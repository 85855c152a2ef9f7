#include "platform/shell/privatefolder.h"
#include "platform/shell/windowendpoint.h"
#include "platform/shell/windowmessenger.h"
#include "platform/shell/windowprotocol.h"
#include "testsupport/core/missing.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/tempruntimedir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <future>

#include <cerrno>
#include <cstring>
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace shell;
using namespace std::chrono_literals;

namespace {

// A window on a thread of its own, as another program's window is: its
// event loop answers while the test's thread waits in a send.
class WindowThread : public QThread
{
public:
    WindowThread(QString className, QString caption, WindowEndpoint::Handler handler)
        : m_className(std::move(className)), m_caption(std::move(caption)), m_handler(std::move(handler))
    {
        start();
        m_path = m_ready.get_future().get();
    }

    ~WindowThread() override
    {
        quit();
        wait();
    }

    QString path() const { return m_path; }
    QThread *handlerThread() const { return m_handlerThread; }

    // Runs f on the window's thread with its endpoint and waits for it.
    void onWindow(std::function<void(WindowEndpoint &)> f)
    {
        std::promise<void> done;
        QMetaObject::invokeMethod(m_endpoint, [&] {
            f(*m_endpoint);
            done.set_value();
        });
        done.get_future().get();
    }

protected:
    void run() override
    {
        WindowEndpoint endpoint(m_className, m_caption, [this](const WindowMessage &m) {
            m_handlerThread = QThread::currentThread();
            return m_handler(m);
        });
        m_endpoint = &endpoint;
        m_ready.set_value(endpoint.socketPath());
        exec();
        m_endpoint = nullptr;
    }

private:
    QString m_className;
    QString m_caption;
    WindowEndpoint::Handler m_handler;
    std::promise<QString> m_ready;
    QString m_path;
    WindowEndpoint *m_endpoint = nullptr;
    std::atomic<QThread *> m_handlerThread{nullptr};
};

qint64 sum(const WindowMessage &m)
{
    return qint64(m.message) + qint64(m.wParam) + m.lParam;
}

sockaddr_un socketAddress(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), std::min(size_t(native.size()), sizeof address.sun_path - 1));
    return address;
}

// A socket file as a program that died leaves it: bound, then closed.
void leaveStaleSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = socketAddress(path);
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    ::close(fd);
    ASSERT_EQ(bound, 0);
}

} // namespace

class WindowMessageTest : public ::testing::Test
{
protected:
    testsupport::TempRuntimeDir runtime;
};

TEST_F(WindowMessageTest, ASendReachesAnotherThreadsWindowByCaptionAndWaitsForItsAnswer)
{
    WindowThread window(QStringLiteral("TfrmMain"), QStringLiteral("Tarvel Document Navigator"), sum);
    const WindowMessenger::Result result = WindowMessenger::send(WindowQuery::byCaption(
                                                                     QStringLiteral("Tarvel Document Navigator")),
                                                                 {0x906, 1, 2});
    EXPECT_EQ(result.status, WindowMessenger::Status::Delivered);
    EXPECT_EQ(result.result, 0x906 + 3);
    EXPECT_EQ(window.handlerThread(), static_cast<QThread *>(&window)) << "the handler runs on the window's thread";
}

TEST_F(WindowMessageTest, ClassesMatchWithoutRegardToCaseCaptionsExactly)
{
    WindowThread window(QStringLiteral("OpusApp"), QStringLiteral("Document1 - Editor"), sum);
    EXPECT_TRUE(WindowMessenger::exists(WindowQuery::byClass(QStringLiteral("opusapp"))));
    EXPECT_TRUE(WindowMessenger::exists({QStringLiteral("OPUSAPP"), QStringLiteral("Document1 - Editor")}));
    EXPECT_TRUE(WindowMessenger::exists({}));
    EXPECT_FALSE(WindowMessenger::exists(WindowQuery::byCaption(QStringLiteral("document1 - editor"))));
    EXPECT_FALSE(WindowMessenger::exists({QStringLiteral("OpusApp"), QStringLiteral("Other")}));
    EXPECT_FALSE(WindowMessenger::exists(WindowQuery::byClass(QStringLiteral("TfrmMain"))));
}

TEST_F(WindowMessageTest, WithNoWindowASendReturnsAtOnce)
{
    QElapsedTimer timer;
    timer.start();
    const WindowMessenger::Result result = WindowMessenger::send(WindowQuery::byCaption(
                                                                     QStringLiteral("Tarvel Document Navigator")),
                                                                 {0x908, 0, 0});
    EXPECT_EQ(result.status, WindowMessenger::Status::NoWindow);
    EXPECT_LT(timer.elapsed(), 500);
}

TEST_F(WindowMessageTest, AWindowOfTheSendingThreadIsCalledDirectly)
{
    int calls = 0;
    WindowEndpoint window(QStringLiteral("TfrmMain"), QStringLiteral("Local"), [&](const WindowMessage &m) {
        ++calls;
        return sum(m);
    });
    const auto result = WindowMessenger::send(WindowQuery::byCaption(QStringLiteral("Local")), {0x907, 0, 5}, 200ms);
    EXPECT_EQ(result.status, WindowMessenger::Status::Delivered);
    EXPECT_EQ(result.result, 0x907 + 5);
    EXPECT_EQ(calls, 1);
}

TEST_F(WindowMessageTest, ACaptionChangeRegistersTheWindowAgain)
{
    WindowThread window(QStringLiteral("TfrmMain"), QStringLiteral("Tarvel Document Viewer"), sum);
    const QString oldPath = window.path();
    window.onWindow([](WindowEndpoint &e) { e.setCaption(QStringLiteral("Tarvel Document Viewer - Contract")); });
    EXPECT_FALSE(QFileInfo::exists(oldPath));
    EXPECT_FALSE(WindowMessenger::exists(WindowQuery::byCaption(QStringLiteral("Tarvel Document Viewer"))));
    const auto result = WindowMessenger::send(WindowQuery::byCaption(
                                                  QStringLiteral("Tarvel Document Viewer - Contract")),
                                              {1, 2, 3});
    EXPECT_EQ(result.status, WindowMessenger::Status::Delivered);
    EXPECT_EQ(result.result, 6);
}

TEST_F(WindowMessageTest, CaptionsOfAnyCharacterAndLengthFitTheSocketName)
{
    const QString caption = QStringLiteral("Ünïcödé / \\ : * ? \" < > | \n") + QString(2000, u'x');
    WindowThread window(QStringLiteral("TfrmMain"), caption, sum);
    EXPECT_LT(window.path().size(), 108);
    EXPECT_EQ(WindowMessenger::send(WindowQuery::byCaption(caption), {1, 0, 0}).result, 1);
}

TEST_F(WindowMessageTest, AStaleSocketIsFoundAndRemoved)
{
    const QString stale = PrivateFolder::windows() + u'/'
                          + WindowProtocol::socketName(QStringLiteral("TfrmMain"), QStringLiteral("Ghost"), 999999, 1);
    leaveStaleSocket(stale);
    ASSERT_TRUE(QFileInfo::exists(stale));
    EXPECT_FALSE(WindowMessenger::exists(WindowQuery::byCaption(QStringLiteral("Ghost"))));
    EXPECT_FALSE(QFileInfo::exists(stale));
}

TEST_F(WindowMessageTest, AWindowWhoseHashOnlyLooksAlikeDoesNotAnswer)
{
    // The socket of "Real" under the name "Wanted" would have: the window
    // compares its real caption and declines.
    WindowThread window(QStringLiteral("TfrmMain"), QStringLiteral("Real"), sum);
    const QString alike = PrivateFolder::windows() + u'/'
                          + WindowProtocol::socketName(QStringLiteral("TfrmMain"), QStringLiteral("Wanted"), 1, 1);
    ASSERT_TRUE(QFile::rename(window.path(), alike));
    EXPECT_EQ(WindowMessenger::send(WindowQuery::byCaption(QStringLiteral("Wanted")), {1, 0, 0}).status,
              WindowMessenger::Status::NoWindow);
    EXPECT_TRUE(QFileInfo::exists(alike)) << "a live socket is never removed";
}

TEST_F(WindowMessageTest, ASlowWindowRunsIntoTheTimeLimit)
{
    WindowThread window(QStringLiteral("TfrmMain"), QStringLiteral("Slow"), [](const WindowMessage &) {
        QThread::msleep(1500);
        return qint64(1);
    });
    QElapsedTimer timer;
    timer.start();
    const auto result = WindowMessenger::send(WindowQuery::byCaption(QStringLiteral("Slow")), {1, 0, 0}, 200ms);
    EXPECT_EQ(result.status, WindowMessenger::Status::TimedOut);
    EXPECT_LT(timer.elapsed(), 1200);
}

TEST_F(WindowMessageTest, AFailingHandlerAnswersZeroAndTheWindowGoesOn)
{
    int calls = 0;
    WindowThread window(QStringLiteral("TfrmMain"), QStringLiteral("Failing"), [&](const WindowMessage &m) -> qint64 {
        if (++calls == 1)
            throw std::runtime_error("refill failed");
        return sum(m);
    });
    const WindowQuery query = WindowQuery::byCaption(QStringLiteral("Failing"));
    const auto first = WindowMessenger::send(query, {7, 0, 0});
    EXPECT_EQ(first.status, WindowMessenger::Status::Delivered);
    EXPECT_EQ(first.result, 0);
    EXPECT_EQ(WindowMessenger::send(query, {7, 0, 0}).result, 7);
}

TEST_F(WindowMessageTest, GarbageOnTheSocketIsDroppedAndTheWindowStillAnswers)
{
    WindowThread window(QStringLiteral("TfrmMain"), QStringLiteral("Sturdy"), sum);
    for (const QByteArray &junk : {QByteArray("GET / HTTP/1.0\r\n\r\n"), QByteArray(100000, 'x'), QByteArray("TWM1")}) {
        QLocalSocket socket;
        socket.connectToServer(window.path());
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(junk);
        // The window may drop the connection before all of it went.
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(2000)) {
        }
        // A wrong request gets no answer; the connection is closed.
        if (junk.size() != 4) {
            if (socket.state() == QLocalSocket::ConnectedState)
                socket.waitForDisconnected(2000);
            EXPECT_EQ(socket.state(), QLocalSocket::UnconnectedState);
            EXPECT_EQ(socket.bytesAvailable(), 0);
        }
    }
    EXPECT_EQ(WindowMessenger::send(WindowQuery::byCaption(QStringLiteral("Sturdy")), {2, 0, 0}).result, 2);
}

TEST_F(WindowMessageTest, AnotherUserCannotReachTheWindow)
{
    if (::geteuid() != 0)
        TARVEL_MISSING("only root can act as another user");
    std::atomic<int> calls = 0;
    WindowThread window(QStringLiteral("TfrmMain"), QStringLiteral("Private"), [&](const WindowMessage &m) {
        ++calls;
        return sum(m);
    });
    const sockaddr_un address = socketAddress(window.path());
    const QByteArray request = WindowProtocol::encode(
        {WindowProtocol::Kind::Message, WindowQuery::byCaption(QStringLiteral("Private")), {1, 0, 0}});
    struct Report
    {
        int folderClosed = -1; // errno of a connect as the other user
        int passedBy = -1;     // errno of a connect with root's access to files
        ssize_t answer = -1;   // bytes of answer the window gave the stranger
    };
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only system calls here: the child of a threaded process. The saved
        // user stays root, so that file access can be root's again while the
        // socket still sees the other user.
        Report report;
        if (::setgid(65534) == 0 && ::setresuid(65534, 65534, 0) == 0) {
            int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            report.folderClosed = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
                                      ? 0
                                      : errno;
            ::close(fd);
            ::setfsuid(0);
            fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            report.passedBy = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 ? 0
                                                                                                               : errno;
            if (report.passedBy == 0 && ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) > 0) {
                char answer[64];
                report.answer = ::recv(fd, answer, sizeof answer, 0);
            }
        }
        if (::write(pipeFds[1], &report, sizeof report) < 0)
            ::_exit(1);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    Report report;
    ASSERT_EQ(::read(pipeFds[0], &report, sizeof report), ssize_t(sizeof report));
    ::close(pipeFds[0]);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(report.folderClosed, EACCES) << "the folder of the sockets is closed to other users";
    ASSERT_EQ(report.passedBy, 0);
    EXPECT_LE(report.answer, 0) << "a connection of another user is closed without an answer";
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(WindowMessenger::send(WindowQuery::byCaption(QStringLiteral("Private")), {1, 0, 0}).result, 1);
}

TEST_F(WindowMessageTest, TheSocketGoesWithTheWindow)
{
    QString path;
    {
        WindowEndpoint window(QStringLiteral("TfrmMain"), QStringLiteral("Brief"), sum);
        path = window.socketPath();
        EXPECT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(QFileInfo(path).absolutePath(), PrivateFolder::windows());
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(WindowMessageTest, ReachesTheWindowOfAnotherProgramAndCleansUpAfterItDied)
{
    const QString ready = runtime.path() + QStringLiteral("/peer.ready");
    QProcess peer;
    peer.start(QStringLiteral(WINDOWPEER_PATH),
               {QStringLiteral("TfrmMain"), QStringLiteral("Tarvel Document Navigator"), ready});
    ASSERT_TRUE(peer.waitForStarted());
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(ready) && timer.elapsed() < 10000)
        QThread::msleep(10);
    ASSERT_TRUE(QFileInfo::exists(ready));
    QFile readyFile(ready);
    ASSERT_TRUE(readyFile.open(QIODevice::ReadOnly));
    const QString socketPath = QFile::decodeName(readyFile.readAll());

    const WindowQuery navigator = WindowQuery::byCaption(QStringLiteral("Tarvel Document Navigator"));
    const auto result = WindowMessenger::send(navigator, {0x906, 0, 0});
    EXPECT_EQ(result.status, WindowMessenger::Status::Delivered);
    EXPECT_EQ(result.result, 0x906);

    ::kill(pid_t(peer.processId()), SIGKILL);
    peer.waitForFinished();
    EXPECT_TRUE(QFileInfo::exists(socketPath)) << "a killed program leaves its socket";
    EXPECT_EQ(WindowMessenger::send(navigator, {0x906, 0, 0}).status, WindowMessenger::Status::NoWindow);
    EXPECT_FALSE(QFileInfo::exists(socketPath));
}

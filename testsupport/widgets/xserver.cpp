#include "testsupport/widgets/xserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

XServer::XServer()
{
    m_process.start(xvfbPath,
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    const QDeadlineTimer deadline(15000);
    while (!m_process.canReadLine() && !deadline.hasExpired())
        m_process.waitForReadyRead(500);
    const QByteArray number = m_process.readLine().trimmed();
    if (!number.isEmpty())
        m_display = u':' + QString::fromLatin1(number);
}

XServer::~XServer()
{
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
}

QString runTool(const QProcessEnvironment &environment, const QString &tool, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    // Waited for in the event loop: a program the tool drives may be waiting
    // for the test's own windows meanwhile (a navigator answering a report).
    const QDeadlineTimer deadline(timeoutMs);
    while (!process.waitForFinished(10) && process.state() != QProcess::NotRunning && !deadline.hasExpired())
        QCoreApplication::processEvents();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << tool.toStdString() << " " << arguments.join(u' ').toStdString() << " did not end";
    } else if (process.error() == QProcess::FailedToStart) {
        ADD_FAILURE() << tool.toStdString() << " did not start";
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString XUser::missingTool()
{
    for (const QString &tool : {xvfbPath, xdotoolPath, pythonPath})
        if (!QFileInfo(tool).isExecutable())
            return tool + QStringLiteral(" is not installed (xvfb, xdotool, python3)");
    return {};
}

void XUser::useDisplay(const XServer &server)
{
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("DISPLAY"), server.display());
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
}

bool XUser::startProgram(QProcess &program, const QString &path, const QStringList &arguments) const
{
    program.setProcessEnvironment(m_environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(path, arguments);
    return program.waitForStarted(10000);
}

QStringList XUser::windowsNamed(const QString &caption, Caption match) const
{
    const QString pattern = u'^' + caption + (match == Caption::Whole ? QStringLiteral("$") : QString());
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
        .split(u'\n', Qt::SkipEmptyParts);
}

QString XUser::waitFor(const QString &caption, const QStringList &besides, Caption match) const
{
    for (const QDeadlineTimer deadline(20000); !deadline.hasExpired(); QTest::qWait(200)) {
        QStringList windows = windowsNamed(caption, match);
        for (const QString &other : besides)
            windows.removeAll(other);
        if (!windows.isEmpty()) {
            xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.first()});
            QTest::qWait(300);
            return windows.first();
        }
    }
    return {};
}

void XUser::key(const QString &name) const
{
    xdotool({QStringLiteral("key"), name});
}

void XUser::type(const QString &text) const
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), text});
}

} // namespace testsupport

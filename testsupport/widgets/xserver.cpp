#include "testsupport/widgets/xserver.h"

#include <QDeadlineTimer>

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
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << tool.toStdString() << " " << arguments.join(u' ').toStdString() << " did not end";
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace testsupport

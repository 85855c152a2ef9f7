#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

// The tools a process test drives a program with, as a user would: an X
// server of the test's own and xdotool to type, click and find windows.
inline const QString xvfbPath = QStringLiteral("/usr/bin/Xvfb");
inline const QString xdotoolPath = QStringLiteral("/usr/bin/xdotool");

// An X server of the test's own (Xvfb), on a display number it picks
// itself; display() is empty when it did not start.
class XServer
{
public:
    XServer();
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    const QString &display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

// Runs a tool to its end in the environment: its standard output, trimmed.
// A tool that does not end in time is killed and fails the test.
QString runTool(const QProcessEnvironment &environment, const QString &tool, const QStringList &arguments,
                int timeoutMs = 20000);

} // namespace testsupport

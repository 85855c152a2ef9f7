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
// Debian's interpreter, which closes a window as its close box does with
// the script beside this header: run(pythonPath, {TARVEL_XCLOSE_SCRIPT, id}).
inline const QString pythonPath = QStringLiteral("/usr/bin/python3");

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

// Runs a tool to its end in the environment, serving the test's events
// meanwhile: its standard output, trimmed. A tool that does not end in time
// is killed and fails the test.
QString runTool(const QProcessEnvironment &environment, const QString &tool, const QStringList &arguments,
                int timeoutMs = 20000);

// A user at an X display, for a process test's fixture to derive from: runs
// tools in m_environment (the test sets its DISPLAY to the server's), finds
// windows by caption, types and presses keys through xdotool.
class XUser
{
protected:
    // The first of Xvfb, xdotool and python3 that is not installed, said for
    // TARVEL_MISSING; empty when all are.
    static QString missingTool();
    // The program's environment on the server: the test's own (its settings
    // file, data source and class registry reach the program through it),
    // with DISPLAY the server's and Qt on xcb.
    void useDisplay(const XServer &server);
    // Starts the program in that environment, its error output forwarded to
    // the test's; false when it did not start.
    bool startProgram(QProcess &program, const QString &path, const QStringList &arguments = {}) const;
    QString run(const QString &tool, const QStringList &arguments, int timeoutMs = 20000) const
    {
        return runTool(m_environment, tool, arguments, timeoutMs);
    }
    QString xdotool(const QStringList &arguments) const { return run(xdotoolPath, arguments); }
    // How a caption names windows: those whose caption begins with it (Qt
    // adds the program's name to a dialog's caption), or only those whose
    // whole caption it is (a window whose caption grows, "Task" becoming
    // "Task - Subject", is then told apart from its first caption).
    enum class Caption { Begins, Whole };
    static constexpr Caption Whole = Caption::Whole;
    // The visible windows of that caption (xdotool matches without regard
    // to case).
    QStringList windowsNamed(const QString &caption, Caption match = Caption::Begins) const;
    // The first window of that caption once it shows (other than besides),
    // focused; empty when none shows within 20 seconds.
    QString waitFor(const QString &caption, const QStringList &besides = {}, Caption match = Caption::Begins) const;
    void key(const QString &name) const;
    void type(const QString &text) const;

    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

} // namespace testsupport

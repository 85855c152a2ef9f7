#include "platform/shell/launcher.h"

#include "platform/shell/launchrecorder.h"
#include "platform/shell/shelllog.h"

#include <QDir>
#include <QProcess>

namespace shell {

// Starts are logged as information (with the suite's command line), failures
// as warnings.
bool Launcher::start(const Launch &launch, QString *error)
{
    if (!LaunchRecorder::record(launch))
        return true;
    qCInfo(lcShell, "Starting \"%s\" as %s", qPrintable(launch.text), qPrintable(launch.program));
    if (!QDir::isAbsolutePath(launch.program)) {
        // A relative name would be looked up in PATH.
        if (error)
            *error = QStringLiteral("\"%1\" is not an absolute path").arg(launch.program);
        qCWarning(lcShell, "\"%s\" not started: %s is not an absolute path", qPrintable(launch.text),
                  qPrintable(launch.program));
        return false;
    }
    QProcess process;
    process.setProgram(launch.program);
    process.setArguments(launch.arguments);
    // Closed channels: a started program must not write into, or wait on,
    // the terminal or pipes of the program that started it.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (process.startDetached(&pid))
        return true;
    const QString reason = QStringLiteral("\"%1\" could not be started: %2").arg(launch.program, process.errorString());
    qCWarning(lcShell, "\"%s\" not started: %s", qPrintable(launch.text), qPrintable(reason));
    if (error)
        *error = reason;
    return false;
}

} // namespace shell

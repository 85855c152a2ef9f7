#include "platform/shell/programstarter.h"

#include "platform/shell/error.h"
#include "platform/shell/launcher.h"
#include "platform/shell/programname.h"
#include "platform/shell/shelllog.h"

#include <QFileInfo>

namespace shell {

bool ProgramStarter::start(const CommandLine &commandLine, QString *error)
{
    Launch launch;
    launch.kind = Launch::Kind::Program;
    launch.text = commandLine.text();
    try {
        launch.program = ProgramName(commandLine.program()).path();
    } catch (const Error &e) {
        reportFailure(e.message(), error);
        return false;
    }
    launch.arguments = commandLine.arguments();
    return Launcher::start(launch, error);
}

bool ProgramStarter::start(const QString &commandLineText, QString *error)
{
    const CommandLine line = CommandLine::parse(commandLineText);
    if (line.isEmpty()) {
        reportFailure(QStringLiteral("The command line names no program"), error);
        return false;
    }
    return start(line, error);
}

bool ProgramStarter::exists(const QString &suiteName)
{
    try {
        const QFileInfo file(ProgramName(suiteName).path());
        return file.isFile() && file.isExecutable();
    } catch (const Error &e) {
        qCDebug(lcShell, "No such program: %s", e.what());
        return false;
    }
}

} // namespace shell

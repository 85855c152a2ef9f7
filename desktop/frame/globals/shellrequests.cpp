#include "desktop/frame/globals/shellrequests.h"

#include "desktop/frame/globals/constants.h"
#include "desktop/frame/messages/messageboxes.h"
#include "platform/shell/commandline.h"
#include "platform/shell/desktopopener.h"
#include "platform/shell/helpfile.h"
#include "platform/shell/programfolder.h"
#include "platform/shell/programstarter.h"

#include <QCoreApplication>
#include <QDir>

namespace frame {

QString HelpFilePath()
{
    return shell::HelpFile::resolve(shell::programFolder(), QStringLiteral("Help\\KVMANUAL.HLP"));
}

void ShowHelp(QWidget *parent)
{
    const QString path = HelpFilePath();
    switch (shell::HelpFile::open(path)) {
    case shell::HelpFile::Status::Opened:
        return;
    case shell::HelpFile::Status::NotFound:
        MessageBoxes::information(QCoreApplication::translate("frame::ShowHelp",
                                                              "The help file was not found. It belongs at \"%1\".")
                                      .arg(QDir::toNativeSeparators(path)),
                                  parent);
        return;
    case shell::HelpFile::Status::NoViewer:
    case shell::HelpFile::Status::StartFailed:
        break;
    }
    MessageBoxes::information(
        QCoreApplication::translate("frame::ShowHelp",
                                    "No program to show the help file is installed. The help file is \"%1\".")
            .arg(QDir::toNativeSeparators(path)),
        parent);
}

void SendMailTo(const QString &address)
{
    shell::DesktopOpener::openMailAddress(address);
}

void ShellOpen(const QString &target)
{
    shell::DesktopOpener::open(target);
}

bool StartProgram(const QString &program, const QStringList &arguments)
{
    // A failure is in the shell's log; the suite's callers go on without it.
    return shell::ProgramStarter::start(shell::CommandLine(program, arguments));
}

void StartSetupProgram()
{
    StartProgram(SetupProgram);
}

} // namespace frame

#include "platform/shell/desktopopener.h"

#include "platform/shell/launcher.h"
#include "platform/shell/shelllog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <mutex>

namespace shell {

namespace {

std::mutex &commandMutex()
{
    static std::mutex mutex;
    return mutex;
}

QStringList &customCommand()
{
    static QStringList command;
    return command;
}

// The program in one of the absolute folders of PATH: an empty or relative
// entry would make the current folder a source of programs.
QString findInPath(const QString &name)
{
    const QStringList folders = qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts);
    for (const QString &folder : folders) {
        if (!QDir::isAbsolutePath(folder))
            continue;
        const QFileInfo file(folder + u'/' + name);
        if (file.isFile() && file.isExecutable())
            return file.absoluteFilePath();
    }
    return {};
}

std::optional<QString> webAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return QString::fromLatin1(url.toEncoded());
}

std::optional<QString> mailAddress(const QString &text)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.path().isEmpty())
        return std::nullopt;
    return QString::fromLatin1(url.toEncoded());
}

} // namespace

std::optional<QString> DesktopOpener::argumentFor(const QString &target)
{
    const QString text = target.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // A scheme, unless what follows the colon is a port ("localhost:8080").
    static const QRegularExpression schemePattern(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(?!\\d+(/|$))"));
    const QRegularExpressionMatch match = schemePattern.match(text);
    if (match.hasMatch()) {
        const QString scheme = match.captured(1).toLower();
        if (scheme == u"http" || scheme == u"https")
            return webAddress(text);
        if (scheme == u"mailto")
            return mailAddress(text);
        return std::nullopt;
    }
    const QFileInfo file(text);
    if (file.isFile())
        return file.absoluteFilePath();
    if (text.startsWith(u'/') || text.startsWith(u'.') || text.startsWith(u'-'))
        return std::nullopt; // a missing file, not an address
    return webAddress(QStringLiteral("http://") + text);
}

DesktopOpener::Status DesktopOpener::open(const QString &target, QString *error)
{
    const std::optional<QString> argument = argumentFor(target);
    if (!argument) {
        // The target stays out of the log: it may be any text of a field.
        qCDebug(lcShell, "A target that is not a web or mail address or an existing file was refused");
        if (error)
            *error = QStringLiteral("\"%1\" is not a web or mail address or an existing file").arg(target);
        return Status::Refused;
    }
    QStringList opener = command();
    if (opener.isEmpty()) {
        reportFailure(QStringLiteral("The desktop has no program to open addresses and files with"), error);
        return Status::NoOpener;
    }
    Launch launch;
    launch.kind = Launch::Kind::Open;
    launch.text = target;
    launch.program = opener.takeFirst();
    launch.arguments = opener;
    launch.arguments << *argument;
    return Launcher::start(launch, error) ? Status::Opened : Status::StartFailed;
}

DesktopOpener::Status DesktopOpener::openMailAddress(const QString &address, QString *error)
{
    return open(QStringLiteral("mailto:") + address, error);
}

QStringList DesktopOpener::command()
{
    {
        std::lock_guard lock(commandMutex());
        if (!customCommand().isEmpty())
            return customCommand();
    }
    const QString xdgOpen = findInPath(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty())
        return {xdgOpen};
    const QString gio = findInPath(QStringLiteral("gio"));
    if (!gio.isEmpty())
        return {gio, QStringLiteral("open")};
    return {};
}

void DesktopOpener::setCommand(const QStringList &programAndArguments)
{
    std::lock_guard lock(commandMutex());
    customCommand() = programAndArguments;
}

bool DesktopOpener::hasCustomCommand()
{
    std::lock_guard lock(commandMutex());
    return !customCommand().isEmpty();
}

} // namespace shell

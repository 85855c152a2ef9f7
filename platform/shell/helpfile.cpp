#include "platform/shell/helpfile.h"

#include "platform/shell/desktopopener.h"
#include "platform/shell/shelllog.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace shell {

namespace {

// The entry of dir named part, the exact spelling first, else one that
// differs in case only; empty when there is none.
QString findEntry(const QDir &dir, const QString &part)
{
    if (QFileInfo::exists(dir.filePath(part)))
        return dir.filePath(part);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name);
    auto match = std::find_if(entries.begin(), entries.end(),
                              [&](const QString &entry) { return entry.compare(part, Qt::CaseInsensitive) == 0; });
    return match == entries.end() ? QString() : dir.filePath(*match);
}

} // namespace

QString HelpFile::resolve(const QString &folder, const QString &relativePath)
{
    QString relative = relativePath;
    relative.replace(u'\\', u'/');
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    const QString spelled = QDir::cleanPath(folder + u'/' + parts.join(u'/'));

    QString found = QDir::cleanPath(folder);
    for (const QString &part : parts) {
        if (part == u"." || part == u"..")
            return spelled; // only names below the folder are looked up
        found = findEntry(QDir(found), part);
        if (found.isEmpty())
            return spelled;
    }
    return found;
}

HelpFile::Status HelpFile::open(const QString &path, QString *error)
{
    if (!QFileInfo(path).isFile()) {
        reportFailure(QStringLiteral("The help file \"%1\" does not exist").arg(path), error);
        return Status::NotFound;
    }
    switch (DesktopOpener::open(QFileInfo(path).absoluteFilePath(), error)) {
    case DesktopOpener::Status::Opened:
        return Status::Opened;
    case DesktopOpener::Status::NoOpener:
        return Status::NoViewer;
    case DesktopOpener::Status::Refused:
        return Status::NotFound;
    case DesktopOpener::Status::StartFailed:
        break;
    }
    return Status::StartFailed;
}

} // namespace shell

#include "platform/word/view/printing/printdestination.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace word {

namespace {

// Makes each missing level of folder, for its owner only whatever the umask:
// a printout holds what the document holds (contacts, appraisals).
bool makePrivateFolders(const QString &folder)
{
    const QString target = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList missing;
    for (QString path = target; !QFileInfo::exists(path);) {
        missing.prepend(path);
        const QString parent = QFileInfo(path).absolutePath();
        if (parent == path)
            break;
        path = parent;
    }
    for (const QString &level : std::as_const(missing)) {
        if (!QDir().mkdir(level, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
    }
    return QFileInfo(target).isDir();
}

} // namespace

QString PrintDestination::folder()
{
    return qEnvironmentVariable(environmentVariable);
}

QString PrintDestination::fileStem(const QString &jobName)
{
    QString stem;
    for (QChar c : jobName) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.')
            stem += c;
        else if (c.isSpace())
            stem += u' ';
    }
    stem = stem.simplified();
    while (stem.startsWith(u'.'))
        stem.remove(0, 1);
    stem = stem.left(64).trimmed();
    return stem.isEmpty() ? QStringLiteral("Document") : stem;
}

QString PrintDestination::reserveFile(const QString &folder, const QString &jobName, QString *error)
{
    QDir dir(folder);
    if (!dir.exists() && !makePrivateFolders(folder)) {
        if (error)
            *error = QStringLiteral("The print folder \"%1\" cannot be made.").arg(folder);
        return {};
    }
    const QString stem = fileStem(jobName);
    for (int n = 1; n < 10000; ++n) {
        const QString name = n == 1 ? stem + QStringLiteral(".pdf") : QStringLiteral("%1-%2.pdf").arg(stem).arg(n);
        const QString path = dir.absoluteFilePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            return path;
        if (!f.exists()) {
            if (error)
                *error = QStringLiteral("The print folder \"%1\" does not take files: %2").arg(folder, f.errorString());
            return {};
        }
    }
    if (error)
        *error = QStringLiteral("The print folder \"%1\" has no free name for \"%2\".").arg(folder, stem);
    return {};
}

} // namespace word

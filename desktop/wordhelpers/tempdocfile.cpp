#include "desktop/wordhelpers/tempdocfile.h"

#include "platform/shell/error.h"
#include "platform/shell/tempfiles.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace wordhelpers {

QString TempDocFile::withDocExtension(const QString &fileName)
{
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0 || dot < slash)
        return fileName;
    return fileName.left(dot) + QStringLiteral(".DOC");
}

QString TempDocFile::TempDocFileName(const QString &prefix)
{
    // A ".DOC" name already taken (left by an earlier run beside a
    // reservation since removed) is passed over for another unique name.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString reserved = shell::TempFiles::createUnique(prefix);
        const QString name = withDocExtension(reserved);
        if (name == reserved)
            return name;
        const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST)
            throw shell::Error::system(QCoreApplication::translate("wordhelpers::TempDocFile",
                                                                   "No temporary document can be made in \"%1\"")
                                           .arg(shell::TempFiles::folder()),
                                       errno);
    }
    throw shell::Error(
        QCoreApplication::translate("wordhelpers::TempDocFile", "No unique temporary document name is left in \"%1\"")
            .arg(shell::TempFiles::folder()));
}

} // namespace wordhelpers

#include "services/quarry/core/errorlog.h"

#include "platform/automation/error.h"
#include "platform/automation/handlederror.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarry {

const QString ErrorLog::FileName = QStringLiteral("zyndberror.txt");

namespace {

QString stripTrailingSpaces(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    text.truncate(end);
    return text;
}

[[noreturn]] void failLog(const QString &message)
{
    throw automation::Error(automation::Error::Failed, QStringLiteral("Quarry"), message);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(::strerror(error));
}

// The current folder may be one that others can write: what stands at the
// log's name may have been planted there. A link is not followed (it could
// lead to any file of the user's), a pipe does not hold the service up, and
// a file of another user is not written; a new log is the user's alone.
void appendToLog(const QByteArray &block)
{
    const QString path = QDir::current().absoluteFilePath(ErrorLog::FileName);
    const int fd = ::open(QFile::encodeName(ErrorLog::FileName).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        failLog(QStringLiteral("Cannot open the error log %1: %2")
                    .arg(path,
                         errno == ELOOP ? QStringLiteral("a symbolic link stands at its name") : systemReason(errno)));
    }
    struct stat info
    {};
    QString refusal;
    if (::fstat(fd, &info) != 0)
        refusal = systemReason(errno);
    else if (!S_ISREG(info.st_mode))
        refusal = QStringLiteral("it is not a regular file");
    else if (info.st_uid != ::geteuid())
        refusal = QStringLiteral("it belongs to uid %1, not to this user (uid %2)").arg(info.st_uid).arg(::geteuid());
    if (!refusal.isEmpty()) {
        ::close(fd);
        failLog(QStringLiteral("The error log %1 is refused: %2").arg(path, refusal));
    }
    for (qsizetype done = 0; done < block.size();) {
        const ssize_t n = ::write(fd, block.constData() + done, size_t(block.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            failLog(QStringLiteral("Cannot write the error log %1: %2").arg(path, systemReason(error)));
        }
        done += n;
    }
    ::close(fd);
}

} // namespace

void ErrorLog::LogError(const QString &module, const QString &procedure)
{
    const automation::Error *handled = automation::HandledError::current();
    const automation::Error none(0, QString(), QString());
    const automation::Error &error = handled ? *handled : none;

    const QString number = stripTrailingSpaces(QString::number(error.number()));
    const QString source = stripTrailingSpaces(error.source());
    const QString location = stripTrailingSpaces(ErrorLocation(module, procedure));
    const QString description = stripTrailingSpaces(error.description());

    const QString crlf = QStringLiteral("\r\n");
    const QString text = QStringLiteral("Number :  \t") + number + crlf + QStringLiteral("Source :  \t") + source + crlf
                         + QStringLiteral("Module :  \t") + location + crlf + QStringLiteral("Message : \t")
                         + description;

    // One open-append-close per block: two threads logging at once each
    // write whole blocks.
    const QByteArray block = (text + crlf + QString(59, u'=') + crlf).toUtf8();
    appendToLog(block);
}

QString ErrorLog::ErrorLocation(const QString &module, const QString &procedure)
{
    return module + QStringLiteral("->") + procedure + QStringLiteral("[Version ") + VersionText()
           + QStringLiteral("]");
}

QString ErrorLog::VersionText()
{
    // The build gives the numbers (the suite's version and its revision).
    return QStringLiteral("%1.%2.%3").arg(QUARRY_VERSION_MAJOR).arg(QUARRY_VERSION_MINOR).arg(QUARRY_VERSION_REVISION);
}

} // namespace quarry

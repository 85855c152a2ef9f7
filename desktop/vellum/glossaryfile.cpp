#include "desktop/vellum/glossaryfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vellum {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("vellum::GlossaryFile", source);
}

// Writes into a new private file beside the name (write fills it), then
// renames it over the name.
bool replaceName(const std::function<bool(const QString &, QString *)> &write, QString *error)
{
    const QString target = GlossaryFile::path();
    QTemporaryFile temp(QFileInfo(target).absolutePath() + QStringLiteral("/glsTemp.XXXXXX.rtf"));
    // QTemporaryFile makes the file 0600 whatever the umask.
    if (!temp.open()) {
        if (error)
            *error = temp.errorString();
        return false;
    }
    temp.close();
    const QString name = temp.fileName();
    QString reason;
    if (!write(name, &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    // A writer that made the file anew gets the same private mode.
    if (::chmod(QFile::encodeName(name).constData(), S_IRUSR | S_IWUSR) != 0
        || std::rename(QFile::encodeName(name).constData(), QFile::encodeName(target).constData()) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    temp.setAutoRemove(false);
    return true;
}

} // namespace

QString GlossaryFile::path()
{
    return QDir::current().filePath(FileName);
}

automation::Variant GlossaryFile::fileBytes(const automation::Variant &content)
{
    if (content.type() != automation::Variant::Type::String)
        return content;
    return automation::Variant(content.toString().toLatin1());
}

bool GlossaryFile::writeContent(const automation::Object &aids, const automation::Variant &content, QString *error)
{
    const automation::Variant bytes = fileBytes(content);
    return replaceName(
        [&](const QString &name, QString *reason) {
            if (aids.call("DocFromVariant", {bytes, name}).toBool())
                return true;
            *reason = text("The definition could not be written to \"%1\".").arg(name);
            return false;
        },
        error);
}

bool GlossaryFile::writeBytes(const QByteArray &rtf, QString *error)
{
    return replaceName(
        [&](const QString &name, QString *reason) {
            QFile file(name);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(rtf) == rtf.size() && file.flush())
                return true;
            *reason = file.errorString();
            return false;
        },
        error);
}

bool GlossaryFile::isRegularFile()
{
    struct stat st;
    return ::lstat(QFile::encodeName(path()).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<QByteArray> GlossaryFile::readBytes()
{
    const int fd = ::open(QFile::encodeName(path()).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    return file.readAll();
}

automation::Variant GlossaryFile::readContent(const automation::Object &aids)
{
    if (!isRegularFile())
        throw std::runtime_error(
            text("\"%1\" is not a regular file; it is not read.").arg(QDir::toNativeSeparators(path())).toStdString());
    const automation::Variant bytes = aids.call("DocToVariant", {path()});
    return bytes.type() == automation::Variant::Type::Bytes ? automation::Variant(QString::fromLatin1(bytes.toBytes()))
                                                            : bytes;
}

} // namespace vellum

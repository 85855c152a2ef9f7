#include "platform/ado/odbcini.h"

#include "platform/automation/error.h"
#include "platform/registry/error.h"
#include "platform/registry/ownfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ado {

namespace {

const QString kSource = QStringLiteral("ado.OdbcIni");
const QString kCannotWrite = QStringLiteral("Cannot write the ODBC data source file");

[[noreturn]] void fail(const QString &message)
{
    throw automation::Error(automation::Error::Failed, kSource, message);
}

[[noreturn]] void failWriting(const QString &file, int error)
{
    fail(QStringLiteral("The ODBC data source file %1 cannot be written: %2")
             .arg(file, QString::fromLocal8Bit(::strerror(error))));
}

// The registry's rules for files of ours, with their errors in the layer's own.
template <typename F>
auto ownFiles(F &&f) -> decltype(f())
{
    try {
        return f();
    } catch (const registry::Error &e) {
        fail(e.message());
    }
}

// An entry names the driver library that every program opening the data
// source loads: a file that another user owns or may write could make
// those programs run their code. The system's file may also be root's.
void refuseUnlessTrusted(const struct stat &info, const QString &file, bool rootMayOwn)
{
    const uid_t me = ::geteuid();
    if (info.st_uid != me && !(rootMayOwn && info.st_uid == 0)) {
        fail(QStringLiteral("The ODBC data source file %1 is refused: it belongs to uid %2, not to this user (uid %3)")
                 .arg(file)
                 .arg(info.st_uid)
                 .arg(me));
    }
    if (info.st_mode & (S_IWGRP | S_IWOTH)) {
        fail(QStringLiteral("The ODBC data source file %1 is refused: other users may write it (mode %2); "
                            "give it mode 0600")
                 .arg(file)
                 .arg(info.st_mode & 07777, 4, 8, QLatin1Char('0')));
    }
}

// The lines of a file; none when it is missing or cannot be read.
QStringList readLines(const QString &file, bool rootMayOwn = false)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    struct stat info
    {};
    if (::fstat(f.handle(), &info) == 0 && S_ISREG(info.st_mode))
        refuseUnlessTrusted(info, file, rootMayOwn);
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

// The name of the section a (trimmed) line opens; none for other lines.
std::optional<QString> sectionName(const QString &trimmed)
{
    if (!trimmed.startsWith(u'[') || !trimmed.endsWith(u']'))
        return std::nullopt;
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

// The lines of a file without the named section, and whether it was there.
struct WithoutSection
{
    QStringList lines;
    bool found = false;
};

WithoutSection withoutSection(const QStringList &lines, const QString &name)
{
    WithoutSection result;
    bool skipping = false;
    for (const QString &line : lines) {
        if (const std::optional<QString> section = sectionName(line.trimmed())) {
            skipping = section->compare(name, Qt::CaseInsensitive) == 0;
            if (skipping)
                result.found = true;
        }
        if (!skipping)
            result.lines << line;
    }
    while (!result.lines.isEmpty() && result.lines.last().trimmed().isEmpty())
        result.lines.removeLast();
    return result;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Written whole or not at all: a new file beside the old one, 0600 whatever
// the umask, renamed over it. A linked file is written where its link leads
// (the link stays); folders that are made are 0700.
void writeLines(const QString &file, const QStringList &lines)
{
    const QString target = ownFiles([&] { return registry::resolveLinks(file, file, kCannotWrite); });
    struct stat info
    {};
    if (::stat(QFile::encodeName(target).constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            failWriting(file, EISDIR);
        refuseUnlessTrusted(info, file, false);
    }
    ownFiles([&] { registry::makeFolders(QFileInfo(target).absolutePath(), file, kCannotWrite); });

    QByteArray temp = QFile::encodeName(target) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        failWriting(file, errno);
    const QByteArray bytes = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 || !written || ::rename(temp.constData(), QFile::encodeName(target).constData()) != 0) {
        const int reason = written ? errno : error;
        ::unlink(temp.constData());
        failWriting(file, reason);
    }
}

} // namespace

QString OdbcIni::userFile()
{
    const QString env = qEnvironmentVariable("ODBCINI");
    if (!env.isEmpty())
        return env;
    return QDir::homePath() + QStringLiteral("/.odbc.ini");
}

QString OdbcIni::systemFile()
{
    const QString env = qEnvironmentVariable("ODBCSYSINI");
    return (env.isEmpty() ? QStringLiteral("/etc") : env) + QStringLiteral("/odbc.ini");
}

std::optional<OdbcIni::Attributes> OdbcIni::readSection(const QString &file, const QString &name)
{
    std::optional<Attributes> result;
    bool inside = false;
    for (const QString &raw : readLines(file, file == systemFile())) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (const std::optional<QString> section = sectionName(line)) {
            inside = section->compare(name, Qt::CaseInsensitive) == 0;
            if (inside && !result)
                result = Attributes();
            continue;
        }
        if (!inside)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        result->append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
    return result;
}

std::optional<OdbcIni::Attributes> OdbcIni::dataSource(const QString &name)
{
    if (auto user = readSection(userFile(), name))
        return user;
    return readSection(systemFile(), name);
}

void OdbcIni::writeDataSource(const QString &name, const Attributes &attributes, const QString &file)
{
    const QString path = file.isEmpty() ? userFile() : file;
    QStringList lines = withoutSection(readLines(path), name).lines;
    if (!lines.isEmpty())
        lines << QString();
    lines << QLatin1Char('[') + name + QLatin1Char(']');
    for (const auto &a : attributes)
        lines << a.first + QLatin1Char('=') + a.second;
    writeLines(path, lines);
}

bool OdbcIni::removeDataSource(const QString &name, const QString &file)
{
    const QString path = file.isEmpty() ? userFile() : file;
    const WithoutSection rest = withoutSection(readLines(path), name);
    if (rest.found)
        writeLines(path, rest.lines);
    return rest.found;
}

} // namespace ado

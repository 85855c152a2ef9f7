#include "platform/ado/odbcini.h"

#include "platform/automation/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace ado {

namespace {

const QString kSource = QStringLiteral("ado.OdbcIni");

QStringList readLines(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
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

void writeLines(const QString &file, const QStringList &lines)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        throw automation::Error(automation::Error::Failed, kSource,
                                QStringLiteral("The ODBC data source file %1 cannot be written: %2")
                                    .arg(file, f.errorString()));
    f.write(lines.join(QLatin1Char('\n')).toUtf8());
    f.write("\n");
    if (!f.commit())
        throw automation::Error(automation::Error::Failed, kSource,
                                QStringLiteral("The ODBC data source file %1 cannot be written: %2")
                                    .arg(file, f.errorString()));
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
    for (const QString &raw : readLines(file)) {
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

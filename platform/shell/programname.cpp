#include "platform/shell/programname.h"

#include "platform/shell/error.h"
#include "platform/shell/programfolder.h"

#include <algorithm>

namespace shell {

namespace {

bool isAllowed(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
}

} // namespace

ProgramName::ProgramName(const QString &suiteName) : m_suiteName(suiteName)
{
    // The last part of either kind of path; the folder is never used.
    QString name = suiteName.trimmed();
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    name = name.mid(slash + 1);
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    // Only A to Z are lower-cased, so that no other letter maps onto one of
    // the suite's names by a case rule of some locale.
    for (QChar &c : name) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    if (name.isEmpty() || name.front() == u'-' || !std::all_of(name.begin(), name.end(), isAllowed))
        throw Error(QStringLiteral("\"%1\" is not the name of a program of the suite").arg(suiteName));
    m_executable = name;
}

QString ProgramName::path() const
{
    return programFolder() + u'/' + m_executable;
}

} // namespace shell

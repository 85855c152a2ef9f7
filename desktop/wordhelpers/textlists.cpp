#include "desktop/wordhelpers/textlists.h"

namespace wordhelpers {

QStringList TextLists::SplitText(const QString &text, const QString &separator)
{
    const QString sep = separator.isEmpty() ? QStringLiteral(",") : separator;
    QStringList parts;
    QString rest = text;
    qsizetype at;
    while ((at = rest.indexOf(sep)) >= 0) {
        parts.append(rest.left(at));
        rest = rest.mid(at + 1);
    }
    if (!rest.isEmpty())
        parts.append(rest);
    return parts;
}

QString TextLists::JoinText(const QStringList &list, const QString &separator)
{
    QString text;
    for (const QString &s : list) {
        if (!text.isEmpty())
            text += separator;
        text += s;
    }
    return text;
}

} // namespace wordhelpers

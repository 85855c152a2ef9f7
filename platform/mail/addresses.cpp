#include "platform/mail/addresses.h"

#include <QRegularExpression>

namespace mail {

bool isPlainAddress(const QString &address)
{
    const qsizetype at = address.indexOf(u'@');
    if (at <= 0 || at == address.size() - 1 || address.indexOf(u'@', at + 1) >= 0)
        return false;
    if (address.size() > 254)
        return false;
    for (const QChar c : address) {
        const char16_t u = c.unicode();
        if (u <= 0x20 || u == 0x7f || u == u'<' || u == u'>' || u == u',' || u == u';' || u == u'"' || u == u'('
            || u == u')' || u == u'[' || u == u']' || u == u'\\' || c.isSpace() || c.category() == QChar::Other_Control
            || c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            return false;
    }
    const QStringView domain = QStringView(address).mid(at + 1);
    for (const QStringView label : domain.split(u'.'))
        if (label.isEmpty())
            return false;
    return true;
}

QStringList splitAddressList(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[;,]"));
    QStringList result;
    for (const QString &entry : text.split(separators)) {
        const QString trimmed = entry.trimmed();
        if (!trimmed.isEmpty())
            result.append(trimmed);
    }
    return result;
}

QString firstInvalidAddress(const QStringList &addresses)
{
    for (const QString &address : addresses)
        if (!isPlainAddress(address))
            return address;
    return {};
}

} // namespace mail

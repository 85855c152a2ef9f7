#include "platform/registry/keypath.h"

#include "platform/registry/error.h"

namespace registry {

namespace {

// The name for a message, with the characters that make it unusable shown
// as '?'.
QString printable(QStringView name)
{
    QString out = name.toString();
    for (QChar &c : out) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.isSurrogate())
            c = u'?';
    }
    return out;
}

} // namespace

KeyPath::KeyPath(Hive hive, QStringView path) : m_hive(hive)
{
    if (hive == Hive::ClassesRoot) {
        m_stored << QStringLiteral("SOFTWARE") << QStringLiteral("Classes");
        m_classesPrefix = 2;
    }
    for (QStringView name : path.tokenize(u'\\', Qt::SkipEmptyParts)) {
        const QString reason = invalidNameReason(name);
        if (!reason.isEmpty()) {
            throw Error(Error::Kind::InvalidName,
                        QStringLiteral("The registry key name \"%1\" cannot be used: %2").arg(printable(name), reason));
        }
        m_stored.append(name.toString());
    }
}

QString KeyPath::path() const
{
    return m_stored.mid(m_classesPrefix).join(u'\\');
}

QString KeyPath::text() const
{
    const QString rest = path();
    return rest.isEmpty() ? hiveName(m_hive) : hiveName(m_hive) + u'\\' + rest;
}

QString KeyPath::invalidNameReason(QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QStringLiteral("it holds a control character");
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return QStringLiteral("it holds an unpaired surrogate");
    }
    return QString();
}

} // namespace registry

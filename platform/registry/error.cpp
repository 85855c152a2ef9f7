#include "platform/registry/error.h"

#include <cstring>

namespace registry {

Error::Error(Kind kind, QString message, QString filePath, int line)
    : m_kind(kind), m_message(std::move(message)), m_filePath(std::move(filePath)), m_line(line),
      m_what(m_message.toStdString())
{}

Error Error::corrupt(const QString &filePath, int line, const QString &reason)
{
    return Error(Kind::Corrupt,
                 QStringLiteral("The registry file \"%1\" is corrupt at line %2: %3").arg(filePath).arg(line).arg(reason),
                 filePath, line);
}

Error Error::io(const QString &filePath, const QString &what, int errnoValue, const QString &detail)
{
    QString message = QStringLiteral("%1 \"%2\"").arg(what, filePath);
    if (!detail.isEmpty())
        message += QStringLiteral(" (%1)").arg(detail);
    message += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errnoValue));
    return Error(Kind::Io, message, filePath);
}

Error Error::unsafe(const QString &filePath, const QString &offender, const QString &reason)
{
    return Error(Kind::Unsafe,
                 QStringLiteral("The registry file \"%1\" is refused: \"%2\" %3").arg(filePath, offender, reason),
                 filePath);
}

} // namespace registry

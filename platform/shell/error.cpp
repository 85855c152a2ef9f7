#include "platform/shell/error.h"

#include <cstring>

namespace shell {

Error::Error(QString message) : m_message(std::move(message)), m_what(m_message.toStdString()) {}

Error Error::system(const QString &what, int errnoValue)
{
    return Error(what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errnoValue)));
}

} // namespace shell

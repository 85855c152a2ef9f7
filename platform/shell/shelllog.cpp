#include "platform/shell/shelllog.h"

namespace shell {

Q_LOGGING_CATEGORY(shellLog, "tarvel.shell", QtWarningMsg)

void reportFailure(const QString &reason, QString *error)
{
    qCDebug(shellLog, "%s", qPrintable(reason));
    if (error)
        *error = reason;
}

} // namespace shell

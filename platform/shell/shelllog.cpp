#include "platform/shell/shelllog.h"

namespace shell {

Q_LOGGING_CATEGORY(lcShell, "tarvel.shell", QtWarningMsg)

void reportFailure(const QString &reason, QString *error)
{
    qCDebug(lcShell, "%s", qPrintable(reason));
    if (error)
        *error = reason;
}

} // namespace shell

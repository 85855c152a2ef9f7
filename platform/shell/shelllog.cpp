#include "platform/shell/shelllog.h"

namespace shell {

Q_LOGGING_CATEGORY(shellLog, "tarvel.shell", QtWarningMsg)

} // namespace shell

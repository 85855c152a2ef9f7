#include "platform/registry/log.h"

namespace registry {

// QtCriticalMsg as the default threshold: nothing the store logs is shown
// until a rule enables the category.
Q_LOGGING_CATEGORY(lcRegistry, "tarvel.registry", QtCriticalMsg)

} // namespace registry

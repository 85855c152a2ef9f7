#include "services/quarry/core/quiet.h"

namespace quarry {

Q_LOGGING_CATEGORY(lcQuarry, "tarvel.quarry", QtWarningMsg)

} // namespace quarry

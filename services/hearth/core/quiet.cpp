#include "services/hearth/core/quiet.h"

namespace hearth {

Q_LOGGING_CATEGORY(lcHearth, "tarvel.hearth", QtWarningMsg)

} // namespace hearth

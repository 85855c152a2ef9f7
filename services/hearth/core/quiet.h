#pragma once

#include "services/common/quiet.h"

namespace hearth {

// quietly() and quietResult() under tarvel.hearth (services/common/quiet.h).
TARVEL_SERVICE_QUIETLY(lcHearth)

} // namespace hearth

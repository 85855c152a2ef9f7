#pragma once

#include "services/common/quiet.h"

namespace quarry {

// quietly() and quietResult() under tarvel.quarry (services/common/quiet.h).
TARVEL_SERVICE_QUIETLY(lcQuarry)

} // namespace quarry

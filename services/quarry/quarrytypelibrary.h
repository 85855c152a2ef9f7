#pragma once

#include "platform/automation/typelibrary.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/identifiers.h"

namespace quarry {

// Quarry's type library: name "Quarry", version 150.0, locale 0x409, the 35
// creatable classes with their class and default-interface ids in the
// library's order (gQELM also the application object), and the nine
// enumerations with every value.
const automation::TypeLibrary &typeLibrary();

} // namespace quarry

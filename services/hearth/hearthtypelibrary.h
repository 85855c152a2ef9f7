#pragma once

#include "platform/automation/typelibrary.h"
#include "services/hearth/core/enumerations.h"
#include "services/hearth/core/identifiers.h"

namespace hearth {

// Hearth's type library: name "Hearth", version 1.0, locale 0x409, the 14
// creatable classes with their class and default-interface ids in the
// library's order (core/identifiers.h), and the three enumerations with
// every value.
const automation::TypeLibrary &typeLibrary();

} // namespace hearth

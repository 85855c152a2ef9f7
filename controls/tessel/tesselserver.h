#pragma once

#include "platform/automation/serverlibrary.h"

namespace tessel {

// The library as the automation layer sees it: the type library and the
// controls creation makes, in the library's order.
const automation::ServerLibrary &serverLibrary();

} // namespace tessel

#pragma once

#include "platform/automation/serverlibrary.h"

namespace hearth {

// What libhearth.so registers and makes: its type library and the classes
// its factory creates. A class joins the list when it is built, so that no
// registered class id leads to a library that cannot make its object.
const automation::ServerLibrary &serverLibrary();

} // namespace hearth

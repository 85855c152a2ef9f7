#pragma once

#include "services/common/listitem.h"
#include "services/quarry/core/quarryservice.h"

namespace quarry {

// The base of Quarry's item classes: the shared one (services/common/listitem.h)
// on Quarry's traits.
template <typename Derived, typename List>
using ListItem = service::ListItem<Derived, List, QuarryService>;

using service::Write;

} // namespace quarry

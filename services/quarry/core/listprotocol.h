#pragma once

#include "services/common/clslist.h"
#include "services/common/column.h"
#include "services/common/listprotocol.h"
#include "services/quarry/core/quarryservice.h"

namespace quarry {

// The base of Quarry's list classes: the shared protocol
// (services/common/listprotocol.h) on Quarry's traits.
template <typename Derived, typename Item>
using ListProtocol = service::ListProtocol<Derived, Item, QuarryService>;

using service::clsList;
using service::Column;

} // namespace quarry

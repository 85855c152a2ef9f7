#pragma once

#include "services/common/tests/byidtest.h"

namespace quarry::testing {

inline constexpr char libraryFile[] = "libquarry.so";

// The cases that reach Quarry as programs do, through libquarry.so.
template <typename Base>
using ByIdTest = service::testing::ByIdTest<Base, libraryFile>;

} // namespace quarry::testing

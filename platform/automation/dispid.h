#pragma once

#include <QtGlobal>

namespace automation {

// A member's dispatch id: the number by which a caller reaches it without
// its name. Both accessors of one property share their id.
using DispId = qint32;

// Ids with a fixed meaning on the platform.
inline constexpr DispId DispIdUnknown = -1;
inline constexpr DispId DispIdValue = 0;      // the default member
inline constexpr DispId DispIdNewEnum = -4;   // the standard enumerator, used by for-each
inline constexpr DispId DispIdEnabled = -514; // the standard enabled property of controls
// Members without an id of their own are numbered from here in declaration
// order, one number per name.
inline constexpr DispId DispIdFirstAutomatic = 0x60030000;

} // namespace automation

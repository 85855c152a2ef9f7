#pragma once

// Readable variants in GoogleTest's failure messages, beside the Qt values.

#include "platform/automation/variant.h"
#include "testsupport/core/qtprinters.h"

#include <ostream>

namespace automation {
inline void PrintTo(const Variant &v, std::ostream *os)
{
    *os << v.debugText().toStdString();
}
} // namespace automation

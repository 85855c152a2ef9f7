#pragma once

#include "platform/automation/enumerator.h"
#include "platform/automation/object.h"
#include "services/quarry/masterlists/_clstypelist.h"

#include <algorithm>
#include <memory>

namespace tessel {

// Calls f with every entry of the type list in the list's order. Positions
// are 16-bit: the entries past 32767 come from the list's enumerator, so a
// group of any size shows every entry.
template <typename F>
void forEachEntry(quarry::_clsTypeList &list, F &&f)
{
    constexpr qint32 lastPosition = 32767;
    const qint32 count = list.Count();
    const qint32 direct = std::min(count, lastPosition);
    for (qint32 i = 1; i <= direct; ++i) {
        if (auto entry = list.ItemWithIndex(qint16(i)))
            f(*entry);
    }
    if (count <= direct)
        return;
    const auto rest = list.NewEnum();
    rest->skip(direct);
    automation::Variant item;
    while (rest->next(item))
        f(*automation::Object(item).as<quarry::_clsType>());
}

} // namespace tessel

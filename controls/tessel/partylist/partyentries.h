#pragma once

#include "platform/automation/enumerator.h"
#include "platform/automation/object.h"
#include "services/hearth/parties/_clsparty.h"

#include <algorithm>

namespace tessel {

// Calls f with every party of the list in the list's order: positions are
// 16-bit, the parties past 32767 come from the list's enumerator.
template <typename F>
void forEachParty(hearth::_clsPartyList &list, F &&f)
{
    constexpr qint32 lastPosition = 32767;
    const qint32 count = list.Count();
    const qint32 direct = std::min(count, lastPosition);
    for (qint32 i = 1; i <= direct; ++i) {
        if (auto party = list.Item(automation::Variant(qint16(i))))
            f(*party);
    }
    if (count <= direct)
        return;
    const auto rest = list.NewEnum();
    rest->skip(direct);
    automation::Variant item;
    while (rest->next(item))
        f(*automation::Object(item).as<hearth::_clsParty>());
}

} // namespace tessel

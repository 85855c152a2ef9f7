#pragma once

#include "platform/automation/variant.h"
#include "services/hearth/details/clsaccountlist.h"
#include "services/hearth/details/clsaddresslist.h"
#include "services/hearth/details/clscommpathlist.h"
#include "services/hearth/details/clsemploymentlist.h"
#include "services/hearth/details/clsphonelist.h"
#include "services/hearth/details/clsskilllist.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace hearth::bench {

// One of a party's lists as a program uses it: created, loaded for the
// party, every item's id read, destroyed. Returns the items read.
template <typename List>
qint64 loadAndWalk(qint32 party)
{
    const auto list = std::make_shared<List>();
    list->Create();
    list->letParty(party);
    list->Load();
    const qint32 count = list->Count();
    qint64 sum = 0;
    for (qint32 i = 1; i <= count; ++i)
        sum += list->Item(automation::Variant(qint16(i)))->Id();
    benchmark::DoNotOptimize(sum);
    list->Destroy();
    return count;
}

// The rows of the six lists of one party (kept out of line, so that
// instruction counts can be taken for it alone).
[[gnu::noinline]] inline qint64 sixLists(qint32 party)
{
    return loadAndWalk<clsAccountList>(party) + loadAndWalk<clsPhoneList>(party) + loadAndWalk<clsCommPathList>(party)
           + loadAndWalk<clsEmploymentList>(party) + loadAndWalk<clsAddressList>(party)
           + loadAndWalk<clsSkillList>(party);
}

} // namespace hearth::bench

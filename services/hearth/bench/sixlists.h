#pragma once

#include "platform/ado/connection.h"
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

// The tables of a party's six lists, and the column each list loads in
// the order of.
inline constexpr const char *SixListTables[] = {"Account", "Phone", "CommPath", "Employment", "Address", "Skill"};
inline constexpr const char *SixListOrders[] = {"Type", "Id", "Type", "StartDate", "Type", "Id"};

// The two languages (skill group 1032) the benches' skill rows name.
inline void insertSkillTypes(const ado::ConnectionPtr &connection)
{
    connection->Execute(QStringLiteral("Insert Into Type (Id, Grp, Title) Values (1, 1032, 'Irish')"));
    connection->Execute(QStringLiteral("Insert Into Type (Id, Grp, Title) Values (2, 1032, 'Welsh')"));
}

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

#include "services/common/membertable.h"

namespace service {

std::vector<automation::Member> memberTable(std::initializer_list<MemberRows> rows)
{
    std::vector<automation::Member> table;
    for (const MemberRows &r : rows)
        table.insert(table.end(), r.members().begin(), r.members().end());
    return table;
}

} // namespace service

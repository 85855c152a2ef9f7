#pragma once

#include "platform/automation/member.h"

#include <initializer_list>
#include <vector>

namespace service {

// One or more rows of a member table: a single member, or a group of them
// that a helper makes (a property's get and let, the rows every list has).
class MemberRows
{
public:
    MemberRows(automation::Member member) { m_members.push_back(std::move(member)); }
    MemberRows(std::vector<automation::Member> members) : m_members(std::move(members)) {}

    const std::vector<automation::Member> &members() const { return m_members; }

private:
    std::vector<automation::Member> m_members;
};

// The member table of a class, its rows in interface order (the order gives
// the dispatch ids), for automation::ClassInfo:
//
//     static const automation::ClassInfo info(typeLibrary(), u"clsType", service::memberTable({
//         M::method("Create", &clsType::Create),
//         P::writeThrough<&clsType::m_title>("Title"),   // get and let
//     }));
std::vector<automation::Member> memberTable(std::initializer_list<MemberRows> rows);

} // namespace service

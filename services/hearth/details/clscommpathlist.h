#pragma once

#include "services/hearth/core/partylist.h"
#include "services/hearth/details/clscommpath.h"

namespace hearth {

// A party's communication paths (rows of CommPath), in type order.
class clsCommPathList : public PartyList<clsCommPathList, clsCommPath, _clsCommPath, _clsCommPathList>
{
public:
    static constexpr KeyFunction keyFunction = u"CP";
    static constexpr const char16_t *tableName = u"CommPath";
    static constexpr const char16_t *loadOrder = u"Type";

    static const automation::ClassInfo &automationClass();
};

} // namespace hearth

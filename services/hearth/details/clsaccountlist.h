#pragma once

#include "services/hearth/core/partylist.h"
#include "services/hearth/details/clsaccount.h"

namespace hearth {

// A party's bank accounts (rows of Account), in type order.
class clsAccountList : public PartyList<clsAccountList, clsAccount, _clsAccount, _clsAccountList>
{
public:
    static constexpr KeyFunction keyFunction = u"AC";
    static constexpr const char16_t *tableName = u"Account";
    static constexpr const char16_t *loadOrder = u"Type";

    static const automation::ClassInfo &automationClass();
};

} // namespace hearth

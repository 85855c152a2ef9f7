#pragma once

#include "services/hearth/core/partylist.h"
#include "services/hearth/details/clsphone.h"

namespace hearth {

// A party's telephone numbers (rows of Phone), in id order.
class clsPhoneList : public PartyList<clsPhoneList, clsPhone, _clsPhone, _clsPhoneList>
{
public:
    static constexpr KeyFunction keyFunction = u"PH";
    static constexpr const char16_t *tableName = u"Phone";
    static constexpr const char16_t *loadOrder = u"Id";

    static const automation::ClassInfo &automationClass();
};

} // namespace hearth

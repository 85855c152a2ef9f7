#pragma once

#include "services/hearth/core/partylist.h"
#include "services/hearth/details/clsemployment.h"

namespace hearth {

// A party's employment records (rows of Employment), in order of their start dates.
class clsEmploymentList : public PartyList<clsEmploymentList, clsEmployment, _clsEmployment, _clsEmploymentList>
{
public:
    static constexpr KeyFunction keyFunction = u"EM";
    static constexpr const char16_t *tableName = u"Employment";
    static constexpr const char16_t *loadOrder = u"StartDate";

    static const automation::ClassInfo &automationClass();
};

} // namespace hearth

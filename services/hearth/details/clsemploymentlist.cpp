#include "services/hearth/details/clsemploymentlist.h"

#include "services/hearth/hearthtypelibrary.h"

namespace hearth {

const automation::ClassInfo &clsEmploymentList::automationClass()
{
    static const automation::ClassInfo info(typeLibrary(), u"clsEmploymentList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                partyMembers(),
                                                L::add("NewobjEmployment"),
                                                L::remove("objEmployment"),
                                                L::count(),
                                                itemMember(),
                                                L::load(),
                                                plainNewEnum(),
                                            }),
                                            {Members::implements<_clsEmploymentList>()});
    return info;
}

} // namespace hearth

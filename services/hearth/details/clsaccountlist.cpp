#include "services/hearth/details/clsaccountlist.h"

#include "services/hearth/hearthtypelibrary.h"

namespace hearth {

const automation::ClassInfo &clsAccountList::automationClass()
{
    static const automation::ClassInfo info(typeLibrary(), u"clsAccountList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                partyMembers(),
                                                L::add("NewobjAccount"),
                                                L::remove("objAccount"),
                                                L::count(),
                                                itemMember(),
                                                L::load(),
                                                plainNewEnum(),
                                            }),
                                            {Members::implements<_clsAccountList>()});
    return info;
}

} // namespace hearth

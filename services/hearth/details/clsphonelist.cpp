#include "services/hearth/details/clsphonelist.h"

#include "services/hearth/hearthtypelibrary.h"

namespace hearth {

const automation::ClassInfo &clsPhoneList::automationClass()
{
    static const automation::ClassInfo info(typeLibrary(), u"clsPhoneList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                partyMembers(),
                                                L::add("NewobjPhone"),
                                                L::remove("objPhone"),
                                                L::count(),
                                                itemMember(),
                                                L::load(),
                                                plainNewEnum(),
                                            }),
                                            {Members::implements<_clsPhoneList>()});
    return info;
}

} // namespace hearth

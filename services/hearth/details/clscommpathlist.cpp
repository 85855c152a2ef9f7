#include "services/hearth/details/clscommpathlist.h"

#include "services/hearth/hearthtypelibrary.h"

namespace hearth {

const automation::ClassInfo &clsCommPathList::automationClass()
{
    static const automation::ClassInfo info(typeLibrary(), u"clsCommPathList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                partyMembers(),
                                                L::add("NewobjCommPath"),
                                                L::remove("objCommPath"),
                                                L::count(),
                                                itemMember(),
                                                L::load(),
                                                plainNewEnum(),
                                            }),
                                            {Members::implements<_clsCommPathList>()});
    return info;
}

} // namespace hearth

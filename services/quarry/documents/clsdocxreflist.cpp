#include "services/quarry/documents/clsdocxreflist.h"

#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

const automation::ClassInfo &clsDocXRefList::automationClass()
{
    using M = automation::Members<clsDocXRefList>;
    using L = service::ListMembers<clsDocXRefList>;
    using C = clsDocXRefList;
    static const automation::ClassInfo info(typeLibrary(), u"clsDocXRefList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::add("NewobjDocXRef"),
                                                L::remove("objDocXRef"),
                                                M::let("Document", &C::letDocument),
                                                M::get("Document", &C::Document),
                                                L::count(),
                                                L::lookups(),
                                                L::isEmpty(),
                                                L::load(),
                                                M::get("NewEnum", &C::NewEnum),
                                            }));
    return info;
}

} // namespace quarry

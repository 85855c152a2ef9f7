#include "services/quarry/documents/clsdocglossarylist.h"

#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

const automation::ClassInfo &clsDocGlossaryList::automationClass()
{
    using M = automation::Members<clsDocGlossaryList>;
    using L = service::ListMembers<clsDocGlossaryList>;
    using C = clsDocGlossaryList;
    static const automation::ClassInfo info(typeLibrary(), u"clsDocGlossaryList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::add("NewobjDocGlossary"),
                                                L::remove("objDocGlossary"),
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

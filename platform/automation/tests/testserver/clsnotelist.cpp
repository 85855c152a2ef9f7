#include "clsnotelist.h"

#include "testbedtypelibrary.h"

#include "platform/automation/members.h"

namespace testbed {

const automation::ClassInfo &clsNoteList::automationClass()
{
    using M = automation::Members<clsNoteList>;
    static const automation::ClassInfo info(typeLibrary(), u"clsNoteList",
                                            {
                                                M::method("Create", &clsNoteList::Create),
                                                M::method("Add", &clsNoteList::Add, {"strNote"}),
                                                M::get("Count", &clsNoteList::Count),
                                                M::get("NewEnum", &clsNoteList::NewEnum),
                                            });
    return info;
}

std::shared_ptr<automation::Enumerator> clsNoteList::NewEnum() const
{
    std::vector<automation::Variant> items(m_notes.begin(), m_notes.end());
    return std::make_shared<automation::Enumerator>(std::move(items));
}

} // namespace testbed

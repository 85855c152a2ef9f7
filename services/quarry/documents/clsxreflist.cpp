#include "services/quarry/documents/clsxreflist.h"

#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

namespace {

void writeColumns(clsXRef &x, ado::Recordset &rs)
{
    rs.Fields(QStringLiteral("Title")).setValue(x.Title());
    rs.Fields(QStringLiteral("Document")).setValue(x.Document());
    rs.Fields(QStringLiteral("Bookmark")).setValue(x.Bookmark());
}

} // namespace

const automation::ClassInfo &clsXRefList::automationClass()
{
    using M = automation::Members<clsXRefList>;
    using L = service::ListMembers<clsXRefList>;
    using C = clsXRefList;
    static const automation::ClassInfo info(typeLibrary(), u"clsXRefList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::add("NewobjXRef"),
                                                L::remove("objXRef"),
                                                L::update("objXRef"),
                                                L::count(),
                                                L::lookups(),
                                                L::isEmpty(),
                                                L::load(),
                                                M::get("NewEnum", &C::NewEnum),
                                            }));
    return info;
}

void clsXRefList::Load()
{
    quietly([&] {
        Column title(QStringLiteral("Title"));
        Column document(QStringLiteral("Document"));
        Column bookmark(QStringLiteral("Bookmark"));
        // Required: a Null ends the load at this row.
        loadRows(QStringLiteral("SELECT * FROM XRef Order By Title"), Updatable, false,
                 [&](clsXRef &x, ado::Recordset &rs) {
                     x.letTitle(title.value(rs).toString());
                     x.letDocument(document.number(rs));
                     x.letBookmark(bookmark.value(rs).toString());
                 });
    });
}

void clsXRefList::Add(std::shared_ptr<clsXRef> NewobjXRef)
{
    quietly([&] {
        if (!NewobjXRef)
            throw automation::Error::objectVariableNotSet();
        addRow(NewobjXRef, IdAllocation{QStringLiteral("XRef"), 0, true}, [](clsXRef &x, ado::Recordset &rs) {
            rs.Fields(QStringLiteral("Id")).setValue(x.Id());
            writeColumns(x, rs);
        });
    });
}

void clsXRefList::Remove(std::shared_ptr<clsXRef> objXRef)
{
    quietly([&] { removeRow(objXRef); });
}

void clsXRefList::Update(std::shared_ptr<clsXRef> objXRef)
{
    quietly([&] { updateRow(objXRef, writeColumns); });
}

} // namespace quarry

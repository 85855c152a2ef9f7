#include "services/quarry/documents/clsglossarylist.h"

#include "platform/automation/members.h"
#include "services/common/findid.h"
#include "services/common/listmembers.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/documents/longcolumn.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

const automation::ClassInfo &clsGlossaryList::automationClass()
{
    using M = automation::Members<clsGlossaryList>;
    using L = service::ListMembers<clsGlossaryList>;
    using C = clsGlossaryList;
    static const automation::ClassInfo info(typeLibrary(), u"clsGlossaryList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::add("NewobjGlossary"),
                                                L::remove("objGlossary"),
                                                L::update("objGlossary"),
                                                L::count(),
                                                L::lookups(),
                                                L::isEmpty(),
                                                L::load(),
                                                M::get("NewEnum", &C::NewEnum),
                                            }));
    return info;
}

void clsGlossaryList::Load()
{
    quietly([&] {
        Column title(QStringLiteral("Title"));
        // The text is read on its first use.
        loadRows(QStringLiteral("SELECT * FROM Glossary Order By Title"), Updatable, false,
                 [&](clsGlossary &e, ado::Recordset &rs) { e.letTitle(title.value(rs).toString()); });
    });
}

void clsGlossaryList::Add(std::shared_ptr<clsGlossary> NewobjGlossary)
{
    quietly([&] {
        if (!NewobjGlossary)
            throw automation::Error::objectVariableNotSet();
        addRow(
            NewobjGlossary, IdAllocation{QStringLiteral("Glossary"), 0, true},
            [](clsGlossary &e, ado::Recordset &rs) {
                rs.Fields(QStringLiteral("Id")).setValue(e.Id());
                rs.Fields(QStringLiteral("Title")).setValue(e.Title());
            },
            [&](clsGlossary &e) { WriteContent(e); });
    });
}

void clsGlossaryList::Remove(std::shared_ptr<clsGlossary> objGlossary)
{
    quietly([&] { removeRow(objGlossary); });
}

void clsGlossaryList::Update(std::shared_ptr<clsGlossary> objGlossary)
{
    quietly([&] {
        updateRow(objGlossary,
                  [](clsGlossary &e, ado::Recordset &rs) { rs.Fields(QStringLiteral("Title")).setValue(e.Title()); });
        WriteContent(*objGlossary);
    });
}

void clsGlossaryList::ReadContent(clsGlossary &entry)
{
    quietly([&] {
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        service::findId(*m_recordset, entry.Id());
        entry.setStoredContent(LongColumn::read(*m_recordset, QStringLiteral("Content")));
    });
}

void clsGlossaryList::WriteContent(clsGlossary &entry)
{
    quietly([&] {
        // Through the getter: a text never read is read from the row first.
        const automation::Variant text = entry.Content();
        const std::optional<qint64> length = LongColumn::byteLength(text);
        // An empty or Null text leaves the stored one.
        if (!length || *length < 1)
            return;
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        ado::Recordset &rs = *m_recordset;
        service::findId(rs, entry.Id());
        rs.Fields(QStringLiteral("Content")).AppendChunk(automation::Variant::null());
        LongColumn::append(rs, QStringLiteral("Content"), text);
        rs.Update();
    });
}

} // namespace quarry

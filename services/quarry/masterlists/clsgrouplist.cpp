#include "services/quarry/masterlists/clsgrouplist.h"

#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"
#include "services/quarry/core/threadstate.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsGroupList::clsGroupList()
{
    setDefaults();
}

const automation::ClassInfo &clsGroupList::automationClass()
{
    using M = automation::Members<clsGroupList>;
    using L = service::ListMembers<clsGroupList>;
    static const automation::ClassInfo info(typeLibrary(), u"clsGroupList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::add("NewobjGroup"),
                                                L::lookups(),
                                                L::update("objGroup"),
                                                L::remove("objGroup"),
                                                L::count(),
                                                M::get("TablesOnly", &clsGroupList::TablesOnly),
                                                M::let("TablesOnly", &clsGroupList::letTablesOnly),
                                                M::let("ReadOnly", &clsGroupList::letReadOnly),
                                                M::get("ReadOnly", &clsGroupList::ReadOnly),
                                                L::isEmpty(),
                                                L::load(),
                                                L::newEnum(),
                                            }));
    return info;
}

void clsGroupList::setDefaults()
{
    m_tablesOnly = false;
    m_readOnly = true;
}

void clsGroupList::Add(std::shared_ptr<clsGroup> NewobjGroup)
{
    quietly([&] {
        std::shared_ptr<clsGroup> group = NewobjGroup;
        if (!group) {
            group = std::make_shared<clsGroup>();
            group->Create();
        }
        // A group's row has Grp = Id. The group's own Group is not set: it
        // keeps its value (-1 after Create) until the next load.
        addRow(group, IdAllocation{QStringLiteral("Type"), 0}, [](clsGroup &g, ado::Recordset &rs) {
            rs.Fields(QStringLiteral("Id")).setValue(g.Id());
            rs.Fields(QStringLiteral("Grp")).setValue(g.Id());
            rs.Fields(QStringLiteral("Title")).setValue(g.Title());
            rs.Fields(QStringLiteral("Code")).setValue(g.Code());
        });
    });
}

void clsGroupList::Update(std::shared_ptr<clsGroup> objGroup)
{
    quietly([&] {
        updateRow(objGroup, [](clsGroup &g, ado::Recordset &rs) {
            rs.Fields(QStringLiteral("Title")).setValue(g.Title());
            rs.Fields(QStringLiteral("Code")).setValue(g.Code());
        });
    });
}

void clsGroupList::Remove(std::shared_ptr<clsGroup> objGroup)
{
    quietly([&] {
        removeRow(objGroup, [&] {
            const qint32 id = objGroup->Id();
            objGroup->Delete();
            // The entries' rows go with their group: left behind, they would
            // become the entries of the next group, which gets the same id.
            sQELM::ExecuteSql(QStringLiteral("Delete * From Type Where Grp = ") + QString::number(id)
                              + QStringLiteral(" And Id <> Grp"));
            ThreadState::current().lastRecordset.reset();
        });
    });
}

bool clsGroupList::TablesOnly() const
{
    return m_tablesOnly;
}

void clsGroupList::letTablesOnly(bool value)
{
    m_tablesOnly = value;
}

void clsGroupList::letReadOnly(bool value)
{
    m_readOnly = value;
}

bool clsGroupList::ReadOnly() const
{
    return m_readOnly;
}

void clsGroupList::Load()
{
    quietly([&] {
        QString sql = QStringLiteral("SELECT * FROM Type Where Grp = Id ");
        if (m_tablesOnly)
            sql += QStringLiteral("AND Id > 1999 AND Id < 2999 ");
        sql += QStringLiteral(" ORDER By Title");
        Column grp(QStringLiteral("Grp"));
        Column title(QStringLiteral("Title"));
        Column code(QStringLiteral("Code"));
        loadRows(sql, m_readOnly ? KeysetReadOnly : Updatable, false, [&](clsGroup &g, ado::Recordset &rs) {
            g.setGroup(grp.number(rs));
            g.letTitle(title.text(rs));
            g.letCode(code.text(rs));
        });
    });
}

} // namespace quarry

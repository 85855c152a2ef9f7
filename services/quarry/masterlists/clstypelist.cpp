#include "services/quarry/masterlists/clstypelist.h"

#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/quarry/quarrytypelibrary.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"

namespace quarry {

using Protocol = ListProtocol<clsTypeList, clsType>;

clsTypeList::clsTypeList()
{
    setDefaults();
}

const automation::ClassInfo &clsTypeList::automationClass()
{
    using M = automation::Members<clsTypeList>;
    using L = service::ListMembers<clsTypeList>;
    static const automation::ClassInfo info(typeLibrary(), u"clsTypeList",
                                                service::memberTable({
                                                    L::createDestroy(),
                                                    L::add("NewobjType"),
                                                    L::lookups(),
                                                    M::get("Description", &clsTypeList::Description),
                                                    L::update("objType"),
                                                    L::remove("objType"),
                                                    L::count(),
                                                    M::let("GroupId", &clsTypeList::letGroupId),
                                                    M::get("GroupId", &clsTypeList::GroupId),
                                                    M::let("ReadOnly", &clsTypeList::letReadOnly),
                                                    M::get("ReadOnly", &clsTypeList::ReadOnly),
                                                    L::isEmpty(),
                                                    L::load(),
                                                    L::newEnum(),
                                                }),
                                            {M::implements<_clsTypeList>()});
    return info;
}

void clsTypeList::setDefaults()
{
    m_groupId = -1;
    m_readOnly = true;
    m_description.clear();
}

std::shared_ptr<clsType> clsTypeList::entryOf(const std::shared_ptr<_clsType> &entry)
{
    if (!entry)
        return nullptr;
    auto own = std::dynamic_pointer_cast<clsType>(entry);
    if (!own)
        throw automation::Error::typeMismatch(QStringLiteral("Quarry.clsTypeList"));
    return own;
}

void clsTypeList::Create()
{
    Protocol::Create();
}

void clsTypeList::Destroy()
{
    Protocol::Destroy();
}

void clsTypeList::Add(std::shared_ptr<_clsType> NewobjType)
{
    quietly([&] {
        if (m_readOnly)
            return;
        std::shared_ptr<clsType> entry = entryOf(NewobjType);
        if (!entry) {
            entry = std::make_shared<clsType>();
            entry->Create();
        }
        // The entry's Group is not set: it keeps its value until a load.
        addRow(entry, IdAllocation{QStringLiteral("Type"), m_groupId}, [&](clsType &e, ado::Recordset &rs) {
            rs.Fields(QStringLiteral("Id")).setValue(e.Id());
            rs.Fields(QStringLiteral("Grp")).setValue(m_groupId);
            rs.Fields(QStringLiteral("Title")).setValue(e.Title());
            rs.Fields(QStringLiteral("Code")).setValue(e.Code());
        });
    });
}

std::shared_ptr<_clsType> clsTypeList::ItemWithIndex(qint16 intIndex)
{
    return Protocol::ItemWithIndex(intIndex);
}

std::shared_ptr<_clsType> clsTypeList::ItemWithId(qint32 lngId)
{
    return Protocol::ItemWithId(lngId);
}

std::shared_ptr<_clsType> clsTypeList::ItemWithKey(const QString &strKey)
{
    return Protocol::ItemWithKey(strKey);
}

QString clsTypeList::Description()
{
    quietly([&] {
        // The title of the group's own row, read once and kept while it is
        // not empty (also when GroupId changes later).
        if (m_description.isEmpty())
            m_description = sQELM::GetTypeTitle(m_groupId, m_groupId);
    });
    return m_description;
}

void clsTypeList::Update(std::shared_ptr<_clsType> objType)
{
    quietly([&] {
        if (m_readOnly)
            return;
        updateRow(entryOf(objType), [](clsType &e, ado::Recordset &rs) {
            rs.Fields(QStringLiteral("Title")).setValue(e.Title());
            rs.Fields(QStringLiteral("Code")).setValue(e.Code());
        });
    });
}

void clsTypeList::Remove(std::shared_ptr<_clsType> objType)
{
    quietly([&] {
        if (m_readOnly)
            return;
        // The entry object is not destroyed; the caller may still hold it.
        removeRow(entryOf(objType));
    });
}

qint32 clsTypeList::Count()
{
    return Protocol::Count();
}

void clsTypeList::letGroupId(qint32 value)
{
    m_groupId = value;
}

qint32 clsTypeList::GroupId()
{
    return m_groupId;
}

void clsTypeList::letReadOnly(bool value)
{
    m_readOnly = value;
}

bool clsTypeList::ReadOnly()
{
    return m_readOnly;
}

bool clsTypeList::IsEmpty()
{
    return Protocol::IsEmpty();
}

void clsTypeList::Load()
{
    quietly([&] {
        const QString sql = QStringLiteral("SELECT * FROM Type Where Grp = ") + QString::number(m_groupId)
            + QStringLiteral(" AND Grp <> Id ORDER By Title");
        Column grp(QStringLiteral("Grp"));
        Column title(QStringLiteral("Title"));
        Column code(QStringLiteral("Code"));
        loadRows(sql, m_readOnly ? ForwardReadOnly : Updatable, m_readOnly, [&](clsType &e, ado::Recordset &rs) {
            e.setGroup(grp.number(rs));
            e.letTitle(title.text(rs));
            e.letCode(code.text(rs));
        });
    });
}

std::shared_ptr<automation::Enumerator> clsTypeList::NewEnum()
{
    return Protocol::NewEnum();
}

} // namespace quarry

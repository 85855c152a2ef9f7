#include "services/quarry/masterlists/clstypelist.h"

#include "platform/automation/callcontext.h"
#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"
#include "services/quarry/quarrytypelibrary.h"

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
    const automation::CallScope call(*this, u"Create");
    Protocol::Create();
}

void clsTypeList::Destroy()
{
    const automation::CallScope call(*this, u"Destroy");
    Protocol::Destroy();
}

void clsTypeList::Add(std::shared_ptr<_clsType> NewobjType)
{
    const automation::CallScope call(*this, u"Add");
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
    const automation::CallScope call(*this, u"ItemWithIndex");
    return Protocol::ItemWithIndex(intIndex);
}

std::shared_ptr<_clsType> clsTypeList::ItemWithId(qint32 lngId)
{
    const automation::CallScope call(*this, u"ItemWithId");
    return Protocol::ItemWithId(lngId);
}

std::shared_ptr<_clsType> clsTypeList::ItemWithKey(const QString &strKey)
{
    const automation::CallScope call(*this, u"ItemWithKey");
    return Protocol::ItemWithKey(strKey);
}

QString clsTypeList::Description()
{
    const automation::CallScope call(*this, u"Description");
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
    const automation::CallScope call(*this, u"Update");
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
    const automation::CallScope call(*this, u"Remove");
    quietly([&] {
        if (m_readOnly)
            return;
        // The entry object is not destroyed; the caller may still hold it.
        removeRow(entryOf(objType));
    });
}

qint32 clsTypeList::Count()
{
    const automation::CallScope call(*this, u"Count");
    return Protocol::Count();
}

void clsTypeList::letGroupId(qint32 value)
{
    const automation::CallScope call(*this, u"GroupId");
    m_groupId = value;
}

qint32 clsTypeList::GroupId()
{
    const automation::CallScope call(*this, u"GroupId");
    return m_groupId;
}

void clsTypeList::letReadOnly(bool value)
{
    const automation::CallScope call(*this, u"ReadOnly");
    m_readOnly = value;
}

bool clsTypeList::ReadOnly()
{
    const automation::CallScope call(*this, u"ReadOnly");
    return m_readOnly;
}

bool clsTypeList::IsEmpty()
{
    const automation::CallScope call(*this, u"IsEmpty");
    return Protocol::IsEmpty();
}

void clsTypeList::Load()
{
    const automation::CallScope call(*this, u"Load");
    quietly([&] {
        const QString sql = QStringLiteral("SELECT * FROM Type Where Grp = ? AND Grp <> Id ORDER By Title");
        Column grp(QStringLiteral("Grp"));
        Column title(QStringLiteral("Title"));
        Column code(QStringLiteral("Code"));
        loadRows(sql, {m_groupId}, m_readOnly ? ForwardReadOnly : Updatable, m_readOnly,
                 [&](clsType &e, ado::Recordset &rs) {
                     e.setGroup(grp.number(rs));
                     e.letTitle(title.text(rs));
                     e.letCode(code.text(rs));
                 });
    });
}

std::shared_ptr<automation::Enumerator> clsTypeList::NewEnum()
{
    const automation::CallScope call(*this, u"NewEnum");
    return Protocol::NewEnum();
}

} // namespace quarry

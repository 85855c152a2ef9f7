#include "services/quarry/catalogue/clsfolder.h"

#include "platform/automation/members.h"
#include "platform/automation/variant.h"
#include "services/common/itemmembers.h"
#include "services/quarry/catalogue/clsfolderlist.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsFolder::clsFolder()
{
    setDefaults();
}

clsFolder::~clsFolder() = default;

const automation::ClassInfo &clsFolder::automationClass()
{
    using M = automation::Members<clsFolder>;
    using P = service::ItemMembers<clsFolder>;
    using C = clsFolder;
    static const automation::ClassInfo info(typeLibrary(), u"clsFolder",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("Destroy", &C::Destroy),
                                                P::storeOnly<&C::m_id>("Id"),
                                                P::writeThrough<&C::m_title>("Title"),
                                                P::readOnly<&C::m_folderTypeText>("FolderTypeText"),
                                                M::get("FolderType", &C::FolderType),
                                                M::let("FolderType", &C::letFolderType),
                                                P::writeThrough<&C::m_product>("Product"),
                                                P::writeThrough<&C::m_parent>("Parent"),
                                                P::writeThrough<&C::m_ordering>("Ordering"),
                                                P::storeOnly<&C::m_index>("Index"),
                                                P::storeOnly<&C::m_parentIndex>("ParentIndex"),
                                                P::readOnly<&C::m_isParent>("IsParent"),
                                                P::storeOnly<&C::m_showDeleted>("ShowDeleted"),
                                            }));
    return info;
}

void clsFolder::setDefaults()
{
    m_id = -1;
    m_title.clear();
    m_folderType = -1;
    m_product = -1;
    m_parent = -1;
    m_ordering = -1;
    m_index = -1;
    m_parentIndex = -1;
    m_isParent = false;
    m_folderTypeText.clear();
    m_showDeleted = false;
}

void clsFolder::Create()
{
    quietly([&] {
        setDefaults();
        detach();
    });
}

void clsFolder::Destroy()
{
    quietly([&] {
        setDefaults();
        // The folder keeps the list that held it, but no longer writes
        // through it.
        setInList(false);
    });
}

void clsFolder::letId(qint32 value)
{
    store<Write::StoreOnly>(m_id, value);
}
void clsFolder::letTitle(const QString &value)
{
    store<Write::Through>(m_title, value);
}
void clsFolder::letFolderType(qint32 value)
{
    quietly([&] { store<Write::Through>(m_folderType, automation::Variant(value).toInt16()); });
}
void clsFolder::letProduct(qint32 value)
{
    store<Write::Through>(m_product, value);
}
void clsFolder::letParent(qint32 value)
{
    store<Write::Through>(m_parent, value);
}
void clsFolder::letOrdering(qint32 value)
{
    store<Write::Through>(m_ordering, value);
}
void clsFolder::letIndex(qint16 value)
{
    store<Write::StoreOnly>(m_index, value);
}
void clsFolder::letParentIndex(qint16 value)
{
    store<Write::StoreOnly>(m_parentIndex, value);
}
void clsFolder::letShowDeleted(bool value)
{
    store<Write::StoreOnly>(m_showDeleted, value);
}

} // namespace quarry

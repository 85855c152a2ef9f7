#include "services/quarry/catalogue/clsproduct.h"

#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/quarry/catalogue/clsfolderlist.h"
#include "services/quarry/catalogue/clsproductlist.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsProduct::clsProduct()
{
    setDefaults();
}

clsProduct::~clsProduct() = default;

const automation::ClassInfo &clsProduct::automationClass()
{
    using M = automation::Members<clsProduct>;
    using P = service::ItemMembers<clsProduct>;
    using C = clsProduct;
    static const automation::ClassInfo info(typeLibrary(), u"clsProduct",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("Destroy", &C::Destroy),
                                                P::writeThrough<&C::m_title>("Title"),
                                                P::readOnly<&C::m_productTypeText>("ProductTypeText"),
                                                M::get("FolderList", &C::FolderList),
                                                P::readOnly<&C::m_id>("Id"),
                                                P::writeThrough<&C::m_productType>("ProductType"),
                                                P::writeThrough<&C::m_ordering>("Ordering"),
                                            }));
    return info;
}

void clsProduct::setDefaults()
{
    m_id = -1;
    m_title.clear();
    m_productType = -1;
    m_productTypeText.clear();
    detach();
}

void clsProduct::Create()
{
    // A folder list read before stays.
    quietly([&] { setDefaults(); });
}

void clsProduct::Destroy()
{
    quietly([&] {
        if (m_folders) {
            const std::shared_ptr<clsFolderList> held = std::move(m_folders);
            m_folders.reset();
            held->Destroy();
        }
        setDefaults();
    });
}

std::shared_ptr<clsFolderList> clsProduct::makeFolderList() const
{
    // ListType stays at Create's default: the folders of every type.
    auto list = std::make_shared<clsFolderList>();
    list->Create();
    list->letParentId(m_id);
    list->Load();
    return list;
}

std::shared_ptr<clsFolderList> clsProduct::FolderList()
{
    quietly([&] {
        if (!m_folders)
            m_folders = makeFolderList();
    });
    return m_folders;
}

void clsProduct::RemoveFolders()
{
    const std::shared_ptr<clsFolderList> folders = m_folders ? m_folders : makeFolderList();
    m_folders.reset();
    // The last item is always a top-level folder, held after its subtree;
    // removing it takes the subtree along and reloads the list, which keeps
    // every type.
    for (qint32 count = folders->Count(); count > 0;) {
        const std::shared_ptr<clsFolder> last = folders->ItemWithIndex(qint16(count));
        if (!last)
            throw automation::Error::objectVariableNotSet();
        folders->Remove(last);
        last->Destroy();
        const qint32 left = folders->Count();
        // A folder whose removal failed would be met again.
        if (left >= count)
            throw automation::Error(automation::Error::Failed, QStringLiteral("Quarry.clsProduct"),
                                    QStringLiteral("A folder of product %1 could not be removed").arg(m_id));
        count = left;
    }
    // Folders the tree does not reach go too: none of the product's is left.
    folders->RemoveUnreached();
    folders->Destroy();
}

void clsProduct::letTitle(const QString &value)
{
    store<Write::Through>(m_title, value);
}
void clsProduct::letProductType(qint32 value)
{
    store<Write::Through>(m_productType, value);
}
void clsProduct::letOrdering(qint32 value)
{
    store<Write::Through>(m_ordering, value);
}

} // namespace quarry

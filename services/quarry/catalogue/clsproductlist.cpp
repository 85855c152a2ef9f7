#include "services/quarry/catalogue/clsproductlist.h"

#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/common/titlememo.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsProductList::clsProductList() = default;

const automation::ClassInfo &clsProductList::automationClass()
{
    using L = service::ListMembers<clsProductList>;
    static const automation::ClassInfo info(typeLibrary(), u"clsProductList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::add("NewobjProduct"),
                                                L::remove("objProduct"),
                                                L::update("objProduct"),
                                                L::count(),
                                                L::lookups(),
                                                L::isEmpty(),
                                                L::load(),
                                                L::newEnum(),
                                            }));
    return info;
}

void clsProductList::Load()
{
    quietly([&] {
        if (m_loaded)
            return;
        service::TitleMemo typeTitles(&sQELM::GetTypeTitle);
        Column title(QStringLiteral("Title"));
        Column type(QStringLiteral("Type"));
        Column ordering(QStringLiteral("Ordering"));
        qint32 position = 1;
        // The lets only store here: the product is not in the list yet.
        loadRows(QStringLiteral("SELECT * FROM Product ORDER by Ordering, Title"), Updatable, false,
                 [&](clsProduct &p, ado::Recordset &rs) {
                     p.letTitle(title.value(rs).toString());
                     const qint32 productType = type.number(rs);
                     p.letProductType(productType);
                     p.letOrdering(position);
                     p.setProductTypeText(typeTitles.title(envZYNProductType, productType));
                     // The move to the next row saves a changed position.
                     const automation::Variant stored = ordering.value(rs);
                     if (stored.isNull() || stored.toInt32() != position)
                         ordering.field(rs).setValue(position);
                     ++position;
                 });
        sQELM::ReleaseCommand();
        m_loaded = true;
    });
}

void clsProductList::Add(std::shared_ptr<clsProduct> NewobjProduct)
{
    quietly([&] {
        std::shared_ptr<clsProduct> product = NewobjProduct;
        if (!product) {
            // A blank product: no title, type 0, placed by its id.
            product = std::make_shared<clsProduct>();
            product->Create();
            product->letProductType(0);
        }
        clsProduct &p = *product;
        // The product becomes this list's own; until it is in, its lets only store.
        p.setInList(false);
        p.setOwningList(self());
        p.setId(allocateId(IdAllocation{QStringLiteral("Product")}));
        if (p.Ordering() < 1)
            p.letOrdering(p.Id());
        else
            // Every product from its place on moves one place later.
            sQELM::ShiftOrdering(sQELM::ProductTable, p.Ordering() - 1, 0, 0, false, 0);

        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        m_recordset->Requery();
        addRow(
            product, IdAllocation{QStringLiteral("Product"), 0, true},
            [](clsProduct &item, ado::Recordset &rs) {
                rs.Fields(QStringLiteral("Id")).setValue(item.Id());
                rs.Fields(QStringLiteral("Title")).setValue(item.Title());
                rs.Fields(QStringLiteral("Type")).setValue(item.ProductType());
                rs.Fields(QStringLiteral("Ordering")).setValue(item.Ordering());
            },
            [](clsProduct &item) {
                item.setProductTypeText(sQELM::GetTypeTitle(envZYNProductType, item.ProductType()));
                sQELM::ReleaseCommand();
            });
    });
}

void clsProductList::Update(std::shared_ptr<clsProduct> objProduct)
{
    quietly([&] {
        if (!objProduct)
            throw automation::Error::objectVariableNotSet();
        clsProduct &p = *objProduct;
        // Whether or not the Ordering changed, every product from the
        // product's place on, itself included, moves one place later; its
        // own row then gets back the place it holds.
        sQELM::ShiftOrdering(sQELM::ProductTable, p.Ordering() - 1, 0, 0, false, 0);
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        m_recordset->Requery();
        updateRow(objProduct, [](clsProduct &item, ado::Recordset &rs) {
            rs.Fields(QStringLiteral("Title")).setValue(item.Title());
            rs.Fields(QStringLiteral("Type")).setValue(item.ProductType());
            rs.Fields(QStringLiteral("Ordering")).setValue(item.Ordering());
        });
        p.setProductTypeText(sQELM::GetTypeTitle(envZYNProductType, p.ProductType()));
        sQELM::ReleaseCommand();
    });
}

void clsProductList::Remove(std::shared_ptr<clsProduct> objProduct)
{
    quietly([&] {
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        m_recordset->Requery();
        // The product's row goes first; its folders, each with its contents,
        // after it. The gap in the Orderings closes at the next Load.
        removeRow(objProduct, [&] { objProduct->RemoveFolders(); });
    });
}

} // namespace quarry

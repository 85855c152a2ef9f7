#pragma once

#include "services/quarry/core/listitem.h"

#include <QString>

#include <memory>

namespace quarry {

class clsFolderList;
class clsProductList;

// One product of the catalogue: a row of table Product, and on request the
// product's folder tree of every type as a folder list. Title, ProductType
// and Ordering write through the product list that holds it.
class clsProduct : public ListItem<clsProduct, clsProductList>
{
public:
    clsProduct();
    ~clsProduct() override;

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order.
    void Create();
    void Destroy();
    QString Title() const { return m_title; }
    void letTitle(const QString &value);
    QString ProductTypeText() const { return m_productTypeText; }
    // Made and loaded on first read, then kept.
    std::shared_ptr<clsFolderList> FolderList();
    qint32 Id() const { return m_id; }
    qint32 ProductType() const { return m_productType; }
    void letProductType(qint32 value);
    qint32 Ordering() const { return m_ordering; }
    void letOrdering(qint32 value);

    // Component-internal, set by the product list; none writes to the database.
    void setId(qint32 id) { m_id = id; }
    void setProductTypeText(const QString &value) { m_productTypeText = value; }
    // Removes every folder of the product, at every depth and of every
    // type, each with its contents, and lets go of the folder list.
    void RemoveFolders();

private:
    void setDefaults();
    std::shared_ptr<clsFolderList> makeFolderList() const;

    qint32 m_id;
    QString m_title;
    qint32 m_productType;
    qint32 m_ordering = 0; // kept by Create and Destroy
    QString m_productTypeText;
    std::shared_ptr<clsFolderList> m_folders;
};

} // namespace quarry

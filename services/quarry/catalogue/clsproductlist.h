#pragma once

#include "services/quarry/catalogue/clsproduct.h"
#include "services/quarry/core/listprotocol.h"

namespace quarry {

// The product catalogue: every row of table Product in the order
// "Ordering, Title", renumbered 1..n on Load (only the rows whose Ordering
// changes are written). Several holders on one thread may share one list:
// each calls Create and Destroy once, the list loads once, and only the
// Destroy that matches the first Create empties it.
//
// Add and Update make room at the product's Ordering by moving every
// product from there on one place later (Update does so even when the
// Ordering did not change: the gaps close at the next Load); Remove takes
// the product's folders with it.
class clsProductList : public ListProtocol<clsProductList, clsProduct>
{
public:
    static constexpr KeyFunction keyFunction = &gQELM::ProductKeyToString;

    clsProductList();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (Count, ItemWithIndex, ItemWithId,
    // ItemWithKey, IsEmpty and NewEnum are the protocol's).
    void Create();
    void Destroy();
    void Add(std::shared_ptr<clsProduct> NewobjProduct);
    void Remove(std::shared_ptr<clsProduct> objProduct);
    void Update(std::shared_ptr<clsProduct> objProduct);
    void Load();

    // The protocol's hook: the list has no settings of its own.
    void setDefaults() {}

    // For the service's tests: how many holders share the list.
    qint32 users() const { return m_users; }
    bool loaded() const { return m_loaded; }

private:
    bool m_loaded = false;
    qint32 m_users = 0;
};

} // namespace quarry

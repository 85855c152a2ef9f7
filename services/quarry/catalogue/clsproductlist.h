#pragma once

#include "services/quarry/catalogue/clsproduct.h"
#include "services/quarry/catalogue/sharedlist.h"

namespace quarry {

// The product catalogue: every row of table Product in the order
// "Ordering, Title", renumbered 1..n on Load (only the rows whose Ordering
// changes are written), shared by several holders on one thread (SharedList).
//
// Add and Update make room at the product's Ordering by moving every
// product from there on one place later (Update does so even when the
// Ordering did not change: the gaps close at the next Load); Remove takes
// the product's folders with it.
class clsProductList : public SharedList<clsProductList, clsProduct>
{
public:
    static constexpr KeyFunction keyFunction = &gQELM::ProductKeyToString;

    clsProductList();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (Create and Destroy are
    // SharedList's; Count, ItemWithIndex, ItemWithId, ItemWithKey, IsEmpty
    // and NewEnum the protocol's).
    void Add(std::shared_ptr<clsProduct> NewobjProduct);
    void Remove(std::shared_ptr<clsProduct> objProduct);
    void Update(std::shared_ptr<clsProduct> objProduct);
    void Load();

    // The protocol's hook: the list has no settings of its own.
    void setDefaults() {}
};

} // namespace quarry

#pragma once

#include "services/quarry/core/listprotocol.h"
#include "services/quarry/documents/clsxref.h"

namespace quarry {

// Every cross reference of table XRef, in title order, keyed by the bare
// key of its id. The row set stays open until Destroy. Links of documents
// to a cross reference (DocXRef) are not touched by anything here.
class clsXRefList : public ListProtocol<clsXRefList, clsXRef>
{
public:
    static constexpr KeyFunction keyFunction = &gQELM::KeyToString;

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (Create, Destroy, Count,
    // ItemWithIndex, ItemWithId, ItemWithKey, IsEmpty and NewEnum are the
    // protocol's).
    void Add(std::shared_ptr<clsXRef> NewobjXRef);
    void Remove(std::shared_ptr<clsXRef> objXRef);
    void Update(std::shared_ptr<clsXRef> objXRef);
    void Load();

    void setDefaults() {}
};

} // namespace quarry

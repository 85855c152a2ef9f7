#pragma once

#include "services/quarry/core/listprotocol.h"
#include "services/quarry/documents/clsglossary.h"

namespace quarry {

// The glossary: every row of table Glossary, in title order, keyed by the
// bare key of its id. The row set stays open until Destroy; entries write
// their titles and texts through it. Links of documents to an entry
// (DocGlossary) are not touched by anything here.
class clsGlossaryList : public ListProtocol<clsGlossaryList, clsGlossary>
{
public:
    static constexpr KeyFunction keyFunction = &gQELM::KeyToString;

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (Create, Destroy, Count,
    // ItemWithIndex, ItemWithId, ItemWithKey, IsEmpty and NewEnum are the
    // protocol's).
    void Add(std::shared_ptr<clsGlossary> NewobjGlossary);
    void Remove(std::shared_ptr<clsGlossary> objGlossary);
    void Update(std::shared_ptr<clsGlossary> objGlossary);
    void Load();

    // Component-internal: the entry's text from its row, and the entry's
    // text into its row. A failure ends only the transfer.
    void ReadContent(clsGlossary &entry);
    void WriteContent(clsGlossary &entry);

    void setDefaults() {}
};

} // namespace quarry

#pragma once

#include "services/quarry/documents/clsdocument.h"
#include "services/quarry/documents/documentrowlist.h"

namespace quarry {

// The documents made from one template: the rows of table Document with
// Type 0 and Parent the list's ParentId, in title order, soft-deleted ones
// (Status 3) only with LoadDeleted. The list is the writer of the rows of
// the documents it holds; its row set stays open until Destroy and is
// requeried before each write of a row.
class clsDocumentList : public DocumentRowList<clsDocumentList, clsDocument>
{
public:
    static constexpr KeyFunction keyFunction = &gQELM::DocumentKeyToString;

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (Count, ItemWithIndex,
    // ItemWithId, ItemWithKey, IsEmpty and NewEnum are the protocol's).
    void Create();
    void Destroy();
    void Add(std::shared_ptr<clsDocument> NewobjDocument);
    void Remove(std::shared_ptr<clsDocument> objDocument);
    void SoftDelete(std::shared_ptr<clsDocument> objDocument);
    void Update(std::shared_ptr<clsDocument> objDocument);
    bool LoadDeleted() const { return m_loadDeleted; }
    void letLoadDeleted(bool value) { m_loadDeleted = value; }
    void Load();

    void setDefaults() {}

private:
    bool m_loadDeleted = false;
};

} // namespace quarry

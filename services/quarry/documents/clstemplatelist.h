#pragma once

#include "services/quarry/documents/clstemplate.h"
#include "services/quarry/documents/documentrowlist.h"

namespace quarry {

// The templates of one folder (ParentId), or of every folder (LoadAll): the
// rows of table Document with Type 1, in title order; with WithFields only
// those that have fields. The list is the writer of the rows of the
// templates it holds; its row set stays open until Destroy and is never
// requeried.
class clsTemplateList : public DocumentRowList<clsTemplateList, clsTemplate>
{
public:
    static constexpr KeyFunction keyFunction = &gQELM::TemplateKeyToString;

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (Count, ItemWithIndex,
    // ItemWithId, ItemWithKey, IsEmpty and NewEnum are the protocol's).
    void Create();
    void Destroy();
    void Add(std::shared_ptr<clsTemplate> NewobjTemplate);
    void Remove(std::shared_ptr<clsTemplate> objTemplate);
    void Update(std::shared_ptr<clsTemplate> objTemplate);
    // Any value but 0 counts as set.
    void letLoadAll(const automation::Variant &value);
    bool LoadAll() const { return m_loadAll; }
    // Only True (-1) counts as set.
    void letWithFields(const automation::Variant &value);
    bool WithFields() const { return m_withFields; }
    void Load();

    void setDefaults() {}

private:
    bool m_loadAll = false;
    bool m_withFields = false;
};

} // namespace quarry

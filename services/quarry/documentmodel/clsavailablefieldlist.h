#pragma once

#include "services/quarry/core/listprotocol.h"
#include "services/quarry/documentmodel/clsavailablefield.h"

namespace quarry {

class clsField;

// The field definitions: every row of table AvailableField, by Id. Writable
// unless ReadOnly is set before Load; a read-only list holds its items but
// no row set, and its Add, Update and Remove do nothing.
//
// Each thread keeps one read-only copy of the whole table, the definition
// cache, from which fields take their definition's data; every successful
// write through a writable list on the thread drops it, and the next field
// that needs it loads it again. Writes made by other threads or processes
// are seen only after such a drop.
class clsAvailableFieldList : public ListProtocol<clsAvailableFieldList, clsAvailableField>
{
public:
    static constexpr KeyFunction keyFunction = &gQELM::AFieldKeyToString;

    clsAvailableFieldList();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (Create, Destroy, Count,
    // ItemWithIndex, ItemWithId, ItemWithKey, IsEmpty and NewEnum are the
    // protocol's).
    void Add(std::shared_ptr<clsAvailableField> NewobjAvailableField);
    void Remove(std::shared_ptr<clsAvailableField> objAvailablefield);
    void Update(std::shared_ptr<clsAvailableField> objAvailablefield);
    bool ReadOnly() const;
    void letReadOnly(bool value);
    void Load();

    // The defaults that Create and Destroy set.
    void setDefaults();

    // Component-internal, without a quiet convention of their own: their
    // failure reaches the field list operation that called them.
    //
    // Copies the definition named by the field's AvailableFieldId from the
    // thread's cache (loaded first when the thread has none); a field
    // without a definition (an id of 0 or less) keeps what it holds, and a
    // definition the cache does not hold is a failure.
    static void FillFieldFromAvailableField(clsField &field);
    // Drops the thread's definition cache.
    static void ReleaseAvailableFieldCache();
    // The thread's definition cache, or nullptr while it holds none.
    static std::shared_ptr<clsAvailableFieldList> availableFieldCache();

private:
    bool m_readOnly;
};

} // namespace quarry

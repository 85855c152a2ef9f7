#pragma once

#include "services/quarry/core/listprotocol.h"
#include "services/quarry/documentmodel/clsfield.h"

#include <QSet>

#include <memory>
#include <vector>

namespace quarry {

// The variable fields of one document or template: the rows of table Field
// whose DocumentId is the list's Document, numbered within the document.
// Each field loaded or added takes its definition's data from the thread's
// definition cache. The row set stays open until Destroy.
//
// A master field chooses a record of its source table; when its value
// changes, Update hands the record to the fields that depend on it, which
// take their values from it (and pass it on in turn when they are masters
// themselves). A master is passed on once in such a chain, so a master
// that is its own parent, or a cycle of masters, ends.
class clsFieldList : public ListProtocol<clsFieldList, clsField>
{
public:
    static constexpr KeyFunction keyFunction = &gQELM::FieldKeyToString;

    clsFieldList();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (Create, Destroy, Count,
    // ItemWithIndex, ItemWithId, ItemWithKey, IsEmpty and NewEnum are the
    // protocol's).
    void Add(std::shared_ptr<clsField> NewobjField);
    void Remove(std::shared_ptr<clsField> objField);
    void Update(std::shared_ptr<clsField> objField);
    void letDocument(qint32 value);
    qint32 Document() const;
    void letLoadForDelete(bool value);
    bool LoadForDelete() const;
    void Load();

    // Component-internal: sets the record a master chose into the fields
    // that depend on it (read from its table, Source 2, and naming the
    // master as their Parent).
    void PassMasterRecord(qint32 recordId, qint32 masterFieldId, qint32 partyId);
    // Component-internal: Add of each given field in turn, as one batch.
    // The new fields take consecutive ids from the document's next one, in
    // the given order; a field that fails ends it, and those written before
    // it stay in the table and the list.
    void AddCopies(const std::vector<std::shared_ptr<clsField>> &given);

    // The defaults that Create and Destroy set.
    void setDefaults();

private:
    std::shared_ptr<clsField> ownCopy(const std::shared_ptr<clsField> &given);
    static void showAdded(clsField &f);

    qint32 m_document;
    bool m_loadForDelete;
    // The masters whose record is being passed on just now.
    QSet<qint32> m_passing;
};

} // namespace quarry

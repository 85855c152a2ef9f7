#pragma once

#include "platform/automation/variant.h"
#include "services/quarry/appraisals/clsappraisal.h"
#include "services/quarry/core/listprotocol.h"

#include <memory>

namespace quarry {

// The rows of table Appraisal of one kind, by Title: appraisal templates
// (ListType 1, or any value but 0, which Load turns into 1) of one folder
// (ParentId) or of every folder (LoadAll), held under "AT" keys; or
// appraisals (ListType 0) of one party (Party above 0) or of everybody,
// held under "AP" keys. Soft-deleted rows (Status 3) are left out unless
// ShowDeleted is set. The row set stays open until Destroy; adding,
// updating, soft-deleting and removing go through it.
//
// The list that a template hands out for its appraisals holds only the
// appraisals made from that template (their Parent is the template's Id).
class clsAppraisalList : public ListProtocol<clsAppraisalList, clsAppraisal>
{
public:
    clsAppraisalList();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (Count, ItemWithIndex,
    // ItemWithKey, IsEmpty and NewEnum are the protocol's).
    void Create();
    void Destroy();
    void Add(std::shared_ptr<clsAppraisal> objAppraisal);
    void Remove(std::shared_ptr<clsAppraisal> objAppraisal);
    void Update(std::shared_ptr<clsAppraisal> objAppraisal);
    void SoftDelete(std::shared_ptr<clsAppraisal> objAppraisal);
    std::shared_ptr<clsAppraisal> ItemWithId(qint32 lngId) const;
    qint32 ParentId() const { return m_parentId; }
    void letParentId(qint32 value) { m_parentId = value; }
    qint32 ListType() const { return m_listType; }
    void letListType(qint32 value) { m_listType = value; }
    qint32 Party() const { return m_party; }
    void letParty(qint32 value) { m_party = value; }
    void letLoadAll(bool value) { m_loadAll = value; }
    bool LoadAll() const { return m_loadAll; }
    bool ShowDeleted() const { return m_showDeleted; }
    void letShowDeleted(bool value) { m_showDeleted = value; }
    void Load();

    void setDefaults();

    // Component-internal. An appraisal list of one template: Load selects
    // only the appraisals whose Parent is ParentId. Create clears it.
    void setTemplateAppraisals(bool value) { m_templateAppraisals = value; }
    // The Content of the row with that Id (Null for -1 or an empty column),
    // and the Content of the held item of that Id written to its row; both
    // end quietly, ReadContent with an empty value.
    automation::Variant ReadContent(qint32 id);
    void WriteContent(qint32 id);

private:
    QString keyFor(qint32 id) const;
    // The select text of the list's filters; the template and party are
    // bound (into params), so every party's list runs one text.
    QString loadStatement(QList<automation::Variant> &params);
    // Requery, then the row set on the item's row.
    void findCurrent(clsAppraisal &item);

    qint32 m_parentId;
    qint32 m_party;
    qint32 m_listType;
    bool m_loadAll;
    bool m_showDeleted;
    bool m_templateAppraisals;
};

} // namespace quarry

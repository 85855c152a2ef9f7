#pragma once

#include "services/quarry/appraisals/clsappraisalsource.h"
#include "services/quarry/core/listprotocol.h"

#include <memory>

namespace quarry {

class clsAppraisalDetail;

// The reusable texts of one kind (ListType 1 sections, 2 questions, 3 auto
// texts), rows of AppraisalSource by Id, each held under the key of its
// kind ("AS", "AQ", "AA"); a list of any other type reads the rows and
// holds none. A read-only list closes its row set after loading, and its
// Add and Remove do nothing.
//
// Each thread keeps three read-only lists, one per kind, from which the
// appraisal lines take their titles: the text caches. They are dropped by
// every Add and Remove of a text on the thread, by a line list that deletes
// a line and by the destruction of an appraisal list; until then a line
// shows the text as the cache read it, even after the text was changed.
class clsAppraisalSourceList : public ListProtocol<clsAppraisalSourceList, clsAppraisalSource>
{
public:
    clsAppraisalSourceList();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (Create, Destroy, Count,
    // ItemWithIndex, ItemWithKey, IsEmpty and NewEnum are the protocol's).
    void Add(std::shared_ptr<clsAppraisalSource> NewobjAppraisalSource);
    void Remove(std::shared_ptr<clsAppraisalSource> objAppraisalSource);
    bool ReadOnly() const { return m_readOnly; }
    void letReadOnly(bool value) { m_readOnly = value; }
    std::shared_ptr<clsAppraisalSource> ItemWithId(qint32 lngId) const;
    qint32 ListType() const { return m_listType; }
    void letListType(qint32 value) { m_listType = value; }
    void Load();

    void setDefaults();

    // The key of a text or line of a kind: "AS", "AQ" or "AA" and the id;
    // empty text for any other kind, whose items no list holds.
    static QString kindKey(qint32 kind, qint32 id);

    // Component-internal, their failures reaching the caller: move a text
    // between its row (found by Id) and its Title.
    void ReadSourceText(clsAppraisalSource &text);
    void WriteSourceText(clsAppraisalSource &text);

    // The text caches, without a quiet convention of their own. Fills the
    // line's title, read-only flag and kind from the cache of the kind
    // (loaded first when empty) when the line has a Source above 0; a
    // Source the cache does not hold is a failure.
    static void FillDetailFromSource(qint32 kind, clsAppraisalDetail &line);
    static void ReleaseSourceCaches();
    // The thread's cache of a kind (1 to 3), or nullptr while it holds none.
    static std::shared_ptr<clsAppraisalSourceList> sourceCache(qint32 kind);

private:
    qint32 m_listType;
    bool m_readOnly;
};

} // namespace quarry

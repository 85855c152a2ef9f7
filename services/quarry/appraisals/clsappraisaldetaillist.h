#pragma once

#include "services/quarry/appraisals/clsappraisaldetail.h"
#include "services/quarry/core/listprotocol.h"

#include <memory>

namespace quarry {

// The lines of one level under one parent, rows of AppraisalDetail: the
// sections of an appraisal (ListType 1, Parent 0), the questions of a
// section line (2) or the auto texts of a question line (3), in order of
// Ordering, each held under the key of its kind. Two selection modes offer
// lines for reuse, by Id: SelectionOnly with ListType 1, the top-level lines
// of every template and the unattached ones; QuestionsOnly with ListType 2,
// the question lines of every template and the unattached ones. In either
// mode Add and Update do nothing and the lines only store their changes.
//
// Attach copies a line with all its sub-lines under new ids (their texts
// shared). Remove detaches a line into the pool of unattached lines
// (Appraisal 0) when no unattached line shows its text yet and the list is
// in neither mode; otherwise it deletes the row, and the text too when no
// line uses it any more. The sub-lines follow by the same rule.
//
// An Update that changes a line's ordering makes the list stale; the next
// ItemWithIndex reloads it, destroying the line objects it held. Once it
// has loaded, Create keeps the list's settings.
class clsAppraisalDetailList : public ListProtocol<clsAppraisalDetailList, clsAppraisalDetail>
{
public:
    clsAppraisalDetailList();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order (Count, ItemWithKey, IsEmpty
    // and NewEnum are the protocol's).
    void Create();
    void Destroy();
    void Add(std::shared_ptr<clsAppraisalDetail> NewobjAppraisalDetail);
    void Update(std::shared_ptr<clsAppraisalDetail> objAppraisalDetail);
    void Attach(std::shared_ptr<clsAppraisalDetail> NewobjAppraisalDetail);
    void Remove(std::shared_ptr<clsAppraisalDetail> objAppraisalDetail);
    qint32 Appraisal() const { return m_appraisal; }
    void letAppraisal(qint32 value) { m_appraisal = value; }
    qint32 Parent() const { return m_parent; }
    void letParent(qint32 value) { m_parent = value; }
    qint32 ListType() const { return m_listType; }
    void letListType(qint32 value);
    bool SelectionOnly() const { return m_selectionOnly; }
    void letSelectionOnly(bool value) { m_selectionOnly = value; }
    bool QuestionsOnly() const { return m_questionsOnly; }
    void letQuestionsOnly(bool value) { m_questionsOnly = value; }
    std::shared_ptr<clsAppraisalDetail> ItemWithIndex(qint16 intIndex);
    std::shared_ptr<clsAppraisalDetail> ItemWithId(qint32 lngId) const;
    bool ReadOnly() const { return m_readOnly; }
    void letReadOnly(bool value) { m_readOnly = value; }
    bool IsCurrent() const { return m_current; }
    void Load();

    // The protocol's Create resets the settings only on a list never loaded.
    void setDefaults();

    // Component-internal, their failures reaching the caller: the line's
    // comment read from its row (Null for an empty column) into its Comment,
    // and written there when it holds text.
    void ReadComment(clsAppraisalDetail &line);
    void WriteComment(clsAppraisalDetail &line);

private:
    void resetSettings();
    bool inMode() const { return m_selectionOnly || m_questionsOnly; }
    // Whether a line of the list's type joins the collection (in the
    // questions mode only questions and auto texts do).
    bool holdsLines() const;
    // The select text of the list's mode; an appraisal's own lines have the
    // appraisal and parent bound (into params), so every appraisal's list
    // runs one text.
    QString loadStatement(QList<automation::Variant> &params) const;
    void destroyLines();
    void reloadLines();

    qint32 m_appraisal;
    qint32 m_parent;
    qint32 m_listType;
    bool m_selectionOnly;
    bool m_questionsOnly;
    bool m_readOnly;
    bool m_current = false;
    bool m_loaded = false;
};

} // namespace quarry

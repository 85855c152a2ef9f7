#pragma once

#include "platform/automation/variant.h"
#include "services/quarry/core/listitem.h"

#include <QString>

#include <memory>

namespace quarry {

class clsAppraisalDetailList;

// One line of an appraisal template or appraisal, a row of AppraisalDetail:
// a section (kind 1), a question under a section (2) or an auto text under
// a question (3). Its title, read-only flag and kind come from its reusable
// text through the thread's text caches, its comment is read when first
// asked for, and its sub-lines come from a child list made on first use.
//
// Ordering, Score and Weighting write the line through the list that holds
// it, and so does a Comment once the comment is known; a line of a list in
// a selection mode (marked by that list) and a line no list holds only
// store.
class clsAppraisalDetail : public ListItem<clsAppraisalDetail, clsAppraisalDetailList>
{
public:
    clsAppraisalDetail();
    ~clsAppraisalDetail() override;

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order.
    void Create();
    void Destroy();
    qint32 Id() const { return m_id; }
    void letId(qint32 value);
    qint32 Source() const { return m_source; }
    void letSource(qint32 value);
    qint32 Appraisal() const { return m_appraisal; }
    void letAppraisal(qint32 value);
    QString AppraisalText();
    qint32 Ordering() const { return m_ordering; }
    void letOrdering(qint32 value);
    qint32 Score() const { return m_score; }
    void letScore(qint32 value);
    qint32 Weighting() const { return m_weighting; }
    void letWeighting(qint32 value);
    qint32 Parent() const { return m_parent; }
    void letParent(qint32 value);
    automation::Variant Title();
    automation::Variant Comment();
    void letComment(const automation::Variant &value);
    std::shared_ptr<clsAppraisalDetailList> AppraisalDetailList();
    void setAppraisalDetailList(std::shared_ptr<clsAppraisalDetailList> value);
    void letReadOnly(bool value);
    bool ReadOnly();
    qint32 SourceType() const { return m_sourceType; }

    // Component-internal, writing nothing: set by the lists and the text
    // caches.
    void setId(qint32 id) { m_id = id; }
    void setTitle(const automation::Variant &title) { m_title = title; }
    void setSourceType(qint32 kind) { m_sourceType = kind; }
    void setOrderingOnly(qint32 ordering) { m_ordering = ordering; }
    void setHeld() { setInList(true); }
    void setMarks(bool selection, bool questions)
    {
        m_selectionMark = selection;
        m_questionsMark = questions;
    }
    void setCopiedFrom(qint32 appraisal, qint32 id)
    {
        m_copiedFromAppraisal = appraisal;
        m_copiedFromId = id;
    }
    // The comment as held, without reading the row.
    const automation::Variant &heldComment() const { return m_comment; }
    bool selectionMark() const { return m_selectionMark; }
    bool questionsMark() const { return m_questionsMark; }
    // The child list as held, without making it.
    const std::shared_ptr<clsAppraisalDetailList> &childList() const { return m_children; }

    // Called by the owning list's Remove and Attach, their failures reaching
    // the list: the sub-lines removed by the list's rule, or copied from the
    // line this one was copied from.
    void RemoveChildren();
    void CopyChildren();

private:
    void setDefaults();
    bool marked() const { return m_selectionMark || m_questionsMark; }
    // Stores the value, then writes the line through its list when it is
    // held and unmarked; a failed write leaves the value stored.
    void storeAndWrite(qint32 &member, qint32 value);
    // The title, read-only flag and kind from the cache of the line's kind.
    void lookUpText();
    // A new child list of the line's sub-lines (list type 2 under a section,
    // 3 under a question), set up and loaded.
    std::shared_ptr<clsAppraisalDetailList> makeChildList(qint32 listType, bool selection, bool questions) const;
    void destroyChildList();

    qint32 m_id;
    qint32 m_source = 0; // kept by Create and Destroy
    qint32 m_appraisal;
    qint32 m_parent;
    qint32 m_ordering;
    qint32 m_score;
    qint32 m_weighting;
    qint32 m_sourceType;
    automation::Variant m_title;
    automation::Variant m_comment;
    QString m_appraisalText;
    bool m_readOnly;
    bool m_readOnlyKnown;
    qint32 m_copiedFromAppraisal;
    qint32 m_copiedFromId;
    bool m_commentKnown;
    bool m_selectionMark;
    bool m_questionsMark;
    std::shared_ptr<clsAppraisalDetailList> m_children;
};

} // namespace quarry

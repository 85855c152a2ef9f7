#include "services/quarry/appraisals/clsappraisaldetail.h"

#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/quarry/appraisals/clsappraisaldetaillist.h"
#include "services/quarry/appraisals/clsappraisalsourcelist.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsAppraisalDetail::clsAppraisalDetail()
{
    setDefaults();
}

clsAppraisalDetail::~clsAppraisalDetail() = default;

const automation::ClassInfo &clsAppraisalDetail::automationClass()
{
    using M = automation::Members<clsAppraisalDetail>;
    using P = service::ItemMembers<clsAppraisalDetail>;
    using C = clsAppraisalDetail;
    static const automation::ClassInfo info(typeLibrary(), u"clsAppraisalDetail",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("Destroy", &C::Destroy),
                                                P::storeOnly<&C::m_id>("Id"),
                                                P::storeOnly<&C::m_source>("Source"),
                                                P::storeOnly<&C::m_appraisal>("Appraisal"),
                                                M::get("AppraisalText", &C::AppraisalText),
                                                M::get("Ordering", &C::Ordering),
                                                M::let("Ordering", &C::letOrdering),
                                                M::get("Score", &C::Score),
                                                M::let("Score", &C::letScore),
                                                M::get("Weighting", &C::Weighting),
                                                M::let("Weighting", &C::letWeighting),
                                                P::storeOnly<&C::m_parent>("Parent"),
                                                M::get("Title", &C::Title),
                                                M::get("Comment", &C::Comment),
                                                M::let("Comment", &C::letComment),
                                                M::get("AppraisalDetailList", &C::AppraisalDetailList),
                                                M::set("AppraisalDetailList", &C::setAppraisalDetailList),
                                                M::let("ReadOnly", &C::letReadOnly),
                                                M::get("ReadOnly", &C::ReadOnly),
                                                P::readOnly<&C::m_sourceType>("SourceType"),
                                            }));
    return info;
}

void clsAppraisalDetail::setDefaults()
{
    // The text the line names survives a new start.
    m_id = -1;
    m_appraisal = -1;
    m_parent = -1;
    m_ordering = -1;
    m_score = -1;
    m_weighting = -1;
    m_sourceType = -1;
    m_title = automation::Variant::null();
    m_comment = automation::Variant::null();
    m_appraisalText.clear();
    m_readOnly = false;
    m_readOnlyKnown = false;
    m_copiedFromAppraisal = -1;
    m_copiedFromId = -1;
    m_commentKnown = false;
    m_selectionMark = false;
    m_questionsMark = false;
    detach();
}

void clsAppraisalDetail::Create()
{
    quietly([&] { setDefaults(); });
}

void clsAppraisalDetail::destroyChildList()
{
    // Let go of it before destroying it, so that nothing reached from its
    // Destroy finds it still held here.
    if (m_children) {
        const std::shared_ptr<clsAppraisalDetailList> held = std::move(m_children);
        m_children.reset();
        held->Destroy();
    }
}

void clsAppraisalDetail::Destroy()
{
    quietly([&] {
        setDefaults();
        destroyChildList();
        sQELM::ReleaseCommand();
    });
}

void clsAppraisalDetail::letId(qint32 value)
{
    store<Write::StoreOnly>(m_id, value);
}
void clsAppraisalDetail::letSource(qint32 value)
{
    store<Write::StoreOnly>(m_source, value);
}
void clsAppraisalDetail::letAppraisal(qint32 value)
{
    store<Write::StoreOnly>(m_appraisal, value);
}
void clsAppraisalDetail::letParent(qint32 value)
{
    store<Write::StoreOnly>(m_parent, value);
}

void clsAppraisalDetail::storeAndWrite(qint32 &member, qint32 value)
{
    quietly([&] {
        member = value;
        if (!inList() || marked())
            return;
        const auto list = owningList();
        if (!list)
            throw automation::Error::objectVariableNotSet();
        list->Update(self());
    });
}

void clsAppraisalDetail::letOrdering(qint32 value)
{
    storeAndWrite(m_ordering, value);
}
void clsAppraisalDetail::letScore(qint32 value)
{
    storeAndWrite(m_score, value);
}
void clsAppraisalDetail::letWeighting(qint32 value)
{
    storeAndWrite(m_weighting, value);
}

QString clsAppraisalDetail::AppraisalText()
{
    quietly([&] {
        if (m_appraisalText.isEmpty())
            m_appraisalText = sQELM::GetAppraisalTitle(m_appraisal);
    });
    return m_appraisalText;
}

void clsAppraisalDetail::lookUpText()
{
    // A line of no kind (one no list has touched) looks nothing up.
    clsAppraisalSourceList::FillDetailFromSource(m_sourceType, *this);
}

automation::Variant clsAppraisalDetail::Title()
{
    // A text the cache does not hold ends the read with an empty value.
    return quietResult<automation::Variant>(automation::Variant(), [&](automation::Variant &result) {
        if (m_title.isNull())
            lookUpText();
        result = m_title;
    });
}

bool clsAppraisalDetail::ReadOnly()
{
    return quietResult<bool>(false, [&](bool &result) {
        if (!m_readOnlyKnown) {
            lookUpText();
            m_readOnlyKnown = true;
        }
        result = m_readOnly;
    });
}

void clsAppraisalDetail::letReadOnly(bool value)
{
    store<Write::StoreOnly>(m_readOnly, value);
}

automation::Variant clsAppraisalDetail::Comment()
{
    quietly([&] {
        if (!m_comment.isNull() || !inList() || m_commentKnown)
            return;
        const auto list = owningList();
        if (!list)
            throw automation::Error::objectVariableNotSet();
        list->ReadComment(*this);
        m_commentKnown = true;
    });
    return m_comment;
}

void clsAppraisalDetail::letComment(const automation::Variant &value)
{
    quietly([&] {
        m_comment = value;
        if (value.isNull() || !inList() || marked() || !m_commentKnown)
            return;
        const auto list = owningList();
        if (!list)
            throw automation::Error::objectVariableNotSet();
        list->WriteComment(*this);
    });
}

std::shared_ptr<clsAppraisalDetailList> clsAppraisalDetail::makeChildList(qint32 listType, bool selection,
                                                                          bool questions) const
{
    auto list = std::make_shared<clsAppraisalDetailList>();
    list->Create();
    list->letAppraisal(m_appraisal);
    list->letParent(m_id);
    list->letListType(listType);
    list->letSelectionOnly(selection);
    list->letQuestionsOnly(questions);
    list->Load();
    return list;
}

std::shared_ptr<clsAppraisalDetailList> clsAppraisalDetail::AppraisalDetailList()
{
    quietly([&] {
        if (m_children && !m_children->IsCurrent())
            destroyChildList();
        if (m_children)
            return;
        if (m_sourceType == envZYNAppraisalSection)
            m_children = makeChildList(envZYNAppraisalQuestion, m_selectionMark, false);
        else if (m_sourceType == envZYNAppraisalQuestion)
            m_children = makeChildList(envZYNAppraisalAutoText, m_selectionMark, false);
    });
    return m_children;
}

void clsAppraisalDetail::setAppraisalDetailList(std::shared_ptr<clsAppraisalDetailList> value)
{
    quietly([&] {
        if (marked() || m_sourceType == envZYNAppraisalAutoText)
            return;
        if (m_children) {
            const std::shared_ptr<clsAppraisalDetailList> old = m_children;
            const std::vector<std::shared_ptr<clsAppraisalDetail>> lines = old->items();
            for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
                old->Remove(*it);
                (*it)->Destroy();
            }
            destroyChildList();
        }
        const qint32 listType = m_sourceType == envZYNAppraisalSection ? envZYNAppraisalQuestion
                                                                       : envZYNAppraisalAutoText;
        m_children = makeChildList(listType, false, false);
        if (!value)
            throw automation::Error::objectVariableNotSet();
        // The given lines become lines of the new list under new ids.
        const qint16 count = automation::Variant(value->Count()).toInt16();
        for (qint16 position = 1; position <= count; ++position)
            m_children->Add(value->ItemWithIndex(position));
    });
}

void clsAppraisalDetail::RemoveChildren()
{
    if (!m_children) {
        if (m_sourceType == envZYNAppraisalSection)
            m_children = makeChildList(envZYNAppraisalQuestion, m_selectionMark, false);
        else if (m_sourceType == envZYNAppraisalQuestion)
            m_children = makeChildList(envZYNAppraisalAutoText, m_selectionMark, m_questionsMark);
    }
    if (!m_children)
        return;
    const std::shared_ptr<clsAppraisalDetailList> children = m_children;
    const std::vector<std::shared_ptr<clsAppraisalDetail>> lines = children->items();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        children->Remove(*it);
        (*it)->Destroy();
    }
    destroyChildList();
}

void clsAppraisalDetail::CopyChildren()
{
    if (m_sourceType != envZYNAppraisalSection && m_sourceType != envZYNAppraisalQuestion)
        return;
    const qint32 listType = m_sourceType == envZYNAppraisalSection ? envZYNAppraisalQuestion : envZYNAppraisalAutoText;
    // The sub-lines of the line this one was copied from, in their order.
    auto source = std::make_shared<clsAppraisalDetailList>();
    source->Create();
    source->letAppraisal(m_copiedFromAppraisal);
    source->letParent(m_copiedFromId);
    source->letListType(listType);
    source->letSelectionOnly(m_selectionMark);
    source->letReadOnly(true);
    source->Load();
    if (!m_children)
        m_children = makeChildList(listType, m_selectionMark, false);
    for (const std::shared_ptr<clsAppraisalDetail> &line : source->items())
        m_children->Attach(line);
}

} // namespace quarry

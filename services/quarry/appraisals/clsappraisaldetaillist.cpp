#include "services/quarry/appraisals/clsappraisaldetaillist.h"

#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/common/longcolumn.h"
#include "services/quarry/appraisals/clsappraisalsourcelist.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

namespace {

QString num(qint32 n)
{
    return QString::number(n);
}

const QString kComment = QStringLiteral("Comment");

// Lines of templates and lines of no appraisal, the pool the selection
// modes offer.
const QString kOnOffer = QStringLiteral(
    " And ( Appraisal In ( Select Id from Appraisal Where Type = 1) or Appraisal = 0 )");

} // namespace

clsAppraisalDetailList::clsAppraisalDetailList()
{
    resetSettings();
}

const automation::ClassInfo &clsAppraisalDetailList::automationClass()
{
    using M = automation::Members<clsAppraisalDetailList>;
    using L = service::ListMembers<clsAppraisalDetailList>;
    using C = clsAppraisalDetailList;
    static const automation::ClassInfo info(typeLibrary(), u"clsAppraisalDetailList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::add("NewobjAppraisalDetail"),
                                                L::update("objAppraisalDetail"),
                                                M::method("Attach", &C::Attach, {"NewobjAppraisalDetail"}),
                                                L::remove("objAppraisalDetail"),
                                                M::get("Appraisal", &C::Appraisal),
                                                M::let("Appraisal", &C::letAppraisal),
                                                M::get("Parent", &C::Parent),
                                                M::let("Parent", &C::letParent),
                                                M::get("ListType", &C::ListType),
                                                M::let("ListType", &C::letListType),
                                                M::get("SelectionOnly", &C::SelectionOnly),
                                                M::let("SelectionOnly", &C::letSelectionOnly),
                                                M::get("QuestionsOnly", &C::QuestionsOnly),
                                                M::let("QuestionsOnly", &C::letQuestionsOnly),
                                                L::count(),
                                                L::lookups(),
                                                M::get("ReadOnly", &C::ReadOnly),
                                                M::let("ReadOnly", &C::letReadOnly),
                                                M::get("IsCurrent", &C::IsCurrent),
                                                L::isEmpty(),
                                                L::load(),
                                                // A visible property: no for-each over the list itself.
                                                M::get("NewEnum", &C::NewEnum),
                                            }));
    return info;
}

void clsAppraisalDetailList::resetSettings()
{
    m_appraisal = -1;
    m_parent = -1;
    m_listType = -1;
    m_selectionOnly = false;
    m_questionsOnly = false;
    m_readOnly = false;
    m_current = false;
}

void clsAppraisalDetailList::setDefaults()
{
    if (!m_loaded)
        resetSettings();
}

void clsAppraisalDetailList::Create()
{
    quietly([&] { createSteps(); });
}

void clsAppraisalDetailList::destroyLines()
{
    if (m_recordset) {
        if (m_recordset->State() != ado::adStateClosed)
            m_recordset->Close();
        m_recordset.reset();
    }
    m_connection.reset();
    if (m_items.exists()) {
        // Positions are 16-bit: a longer list stops before its walk.
        const qint16 count = automation::Variant(m_items.Count()).toInt16();
        for (qint16 position = 1; position <= count; ++position) {
            if (const auto line = m_items.ItemByIndex(position))
                line->Destroy();
        }
        m_items.Destroy();
    }
}

void clsAppraisalDetailList::Destroy()
{
    quietly([&] { destroyLines(); });
}

void clsAppraisalDetailList::letListType(qint32 value)
{
    m_listType = value;
    if (value == envZYNAppraisalSection)
        m_parent = 0;
}

bool clsAppraisalDetailList::holdsLines() const
{
    if (m_questionsOnly)
        return m_listType == envZYNAppraisalQuestion || m_listType == envZYNAppraisalAutoText;
    return m_listType == envZYNAppraisalSection || m_listType == envZYNAppraisalQuestion
           || m_listType == envZYNAppraisalAutoText;
}

std::shared_ptr<clsAppraisalDetail> clsAppraisalDetailList::ItemWithId(qint32 lngId) const
{
    const QString key = clsAppraisalSourceList::kindKey(m_listType, lngId);
    return key.isEmpty() ? nullptr : m_items.ItemByKey(key);
}

std::shared_ptr<clsAppraisalDetail> clsAppraisalDetailList::ItemWithIndex(qint16 intIndex)
{
    quietly([&] {
        if (!m_current)
            reloadLines();
    });
    return m_items.ItemByIndex(intIndex);
}

void clsAppraisalDetailList::reloadLines()
{
    // The lines held are destroyed; Create keeps the settings of a list
    // loaded once, so the same lines are read again in their new order.
    Destroy();
    Create();
    Load();
}

QString clsAppraisalDetailList::loadStatement(QList<automation::Variant> &params) const
{
    const QString select = QStringLiteral("SELECT * FROM AppraisalDetail Where ");
    const auto ordinary = [&] {
        params = {m_appraisal, m_parent};
        return select + QStringLiteral("Appraisal = ? AND Parent = ?");
    };
    if (m_questionsOnly) {
        if (m_listType == envZYNAppraisalQuestion)
            return select + QStringLiteral("Source In ( Select Id from AppraisalSource Where Type = ")
                   + num(envZYNAppraisalQuestion) + QStringLiteral(")") + kOnOffer + QStringLiteral(" ORDER By Id");
        if (m_listType == envZYNAppraisalAutoText)
            return ordinary() + QStringLiteral(" ORDER By Ordering");
        return QString();
    }
    if (m_selectionOnly) {
        if (m_listType == envZYNAppraisalSection)
            return select + QStringLiteral("Parent = 0") + kOnOffer + QStringLiteral(" Order by Id");
        if (m_listType == envZYNAppraisalQuestion || m_listType == envZYNAppraisalAutoText)
            return ordinary() + QStringLiteral(" ORDER By Id");
        return QString();
    }
    return ordinary() + QStringLiteral(" ORDER By Ordering");
}

void clsAppraisalDetailList::Load()
{
    quietly([&] {
        QList<automation::Variant> params;
        const QString sql = loadStatement(params);
        if (sql.isEmpty())
            throw automation::Error(automation::Error::Failed, classInfo().progId(),
                                    QStringLiteral("No lines to select for this list type and mode"));
        const auto list = self();
        m_recordset = ado::Recordset::create();
        m_connection = QuarryService::connection();
        m_recordset->setCursorLocation(ado::adUseClient);
        const OpenMode mode = m_readOnly ? ForwardReadOnly : Updatable;
        m_recordset->Open(sql, m_connection, mode.cursor, mode.lock, -1, params);
        ado::Recordset &rs = *m_recordset;
        Column appraisal(QStringLiteral("Appraisal"));
        Column id(QStringLiteral("Id"));
        Column source(QStringLiteral("Source"));
        Column parent(QStringLiteral("Parent"));
        Column ordering(QStringLiteral("Ordering"));
        Column weighting(QStringLiteral("Weighting"));
        Column score(QStringLiteral("Score"));
        const bool holds = holdsLines();
        for (; !rs.Eof(); rs.MoveNext()) {
            auto line = std::make_shared<clsAppraisalDetail>();
            line->Create();
            line->setOwningList(list);
            // Not held yet: the lets only store.
            line->letAppraisal(appraisal.number(rs));
            line->letId(id.number(rs));
            line->letSource(source.number(rs));
            line->letParent(parent.number(rs));
            line->letOrdering(ordering.number(rs));
            line->letWeighting(weighting.number(rs));
            line->letScore(score.number(rs));
            line->setSourceType(m_listType);
            line->setHeld();
            line->setMarks(m_selectionOnly, m_questionsOnly);
            if (holds)
                m_items.Add(line, clsAppraisalSourceList::kindKey(m_listType, line->Id()));
        }
        if (m_readOnly) {
            m_recordset->Close();
            m_recordset.reset();
            m_connection.reset();
        }
        m_current = true;
        m_loaded = true;
    });
}

void clsAppraisalDetailList::Add(std::shared_ptr<clsAppraisalDetail> NewobjAppraisalDetail)
{
    quietly([&] {
        if (inMode())
            return;
        if (!NewobjAppraisalDetail)
            throw automation::Error::objectVariableNotSet();
        clsAppraisalDetail &line = *NewobjAppraisalDetail;
        line.setOwningList(self());
        line.letId(allocateId(IdAllocation{QStringLiteral("AppraisalDetail")}));
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        ado::Recordset &rs = *m_recordset;
        rs.AddNew();
        rs.Fields(QStringLiteral("Id")).setValue(line.Id());
        line.letAppraisal(m_appraisal);
        rs.Fields(QStringLiteral("Appraisal")).setValue(line.Appraisal());
        rs.Fields(QStringLiteral("Source")).setValue(line.Source());
        if (m_listType == envZYNAppraisalSection)
            m_parent = 0;
        line.letParent(m_parent);
        rs.Fields(QStringLiteral("Parent")).setValue(line.Parent());
        // Only an ordering of 0 asks for the next one; the -1 of a new line
        // is written as it is.
        if (line.Ordering() == 0)
            line.setOrderingOnly(sQELM::GetNextOrdering(m_appraisal, m_parent, envZYNAppraisalDetail).toInt32());
        rs.Fields(QStringLiteral("Ordering")).setValue(line.Ordering());
        rs.Fields(QStringLiteral("Weighting")).setValue(line.Weighting());
        rs.Fields(QStringLiteral("Score")).setValue(line.Score());
        rs.Update();
        line.setSourceType(m_listType);
        // A line held by another list whose comment was never read reads
        // this new row's, which is empty.
        if (!line.Comment().isNull())
            quietly([&] { WriteComment(line); });
        line.setHeld();
        if (holdsLines())
            m_items.Add(NewobjAppraisalDetail, clsAppraisalSourceList::kindKey(m_listType, line.Id()));
        sQELM::ReleaseCommand();
    });
}

void clsAppraisalDetailList::Update(std::shared_ptr<clsAppraisalDetail> objAppraisalDetail)
{
    quietly([&] {
        if (inMode())
            return;
        if (!objAppraisalDetail)
            throw automation::Error::objectVariableNotSet();
        clsAppraisalDetail &line = *objAppraisalDetail;
        findRow(line);
        ado::Recordset &rs = *m_recordset;
        if (Column(QStringLiteral("Ordering")).number(rs) != line.Ordering())
            m_current = false;
        rs.Fields(QStringLiteral("Appraisal")).setValue(line.Appraisal());
        rs.Fields(QStringLiteral("Ordering")).setValue(line.Ordering());
        rs.Fields(QStringLiteral("Weighting")).setValue(line.Weighting());
        rs.Fields(QStringLiteral("Score")).setValue(line.Score());
        rs.Update();
        if (!line.heldComment().isNull())
            quietly([&] { WriteComment(line); });
    });
}

void clsAppraisalDetailList::Attach(std::shared_ptr<clsAppraisalDetail> NewobjAppraisalDetail)
{
    quietly([&] {
        if (!NewobjAppraisalDetail)
            throw automation::Error::objectVariableNotSet();
        clsAppraisalDetail &given = *NewobjAppraisalDetail;
        auto line = std::make_shared<clsAppraisalDetail>();
        line->Create();
        line->setOwningList(self());
        line->letAppraisal(m_appraisal);
        line->setCopiedFrom(given.Appraisal(), given.Id());
        // The text is shared, not copied.
        line->letSource(given.Source());
        line->letParent(m_parent);
        line->letOrdering(given.Ordering());
        line->letWeighting(given.Weighting());
        line->letScore(given.Score());
        line->letId(allocateId(IdAllocation{QStringLiteral("AppraisalDetail")}));
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        ado::Recordset &rs = *m_recordset;
        rs.AddNew();
        rs.Fields(QStringLiteral("Id")).setValue(line->Id());
        rs.Fields(QStringLiteral("Appraisal")).setValue(line->Appraisal());
        rs.Fields(QStringLiteral("Source")).setValue(line->Source());
        rs.Fields(QStringLiteral("Parent")).setValue(line->Parent());
        rs.Fields(QStringLiteral("Ordering")).setValue(line->Ordering());
        rs.Fields(QStringLiteral("Weighting")).setValue(line->Weighting());
        rs.Fields(QStringLiteral("Score")).setValue(line->Score());
        rs.Update();
        line->setSourceType(m_listType);
        line->setTitle(given.Title());
        line->letReadOnly(given.ReadOnly());
        // A failed copy of the sub-lines keeps those copied so far.
        if (m_listType != envZYNAppraisalAutoText)
            quietly([&] { line->CopyChildren(); });
        line->setHeld();
        if (holdsLines())
            m_items.Add(line, clsAppraisalSourceList::kindKey(m_listType, line->Id()));
    });
}

void clsAppraisalDetailList::Remove(std::shared_ptr<clsAppraisalDetail> objAppraisalDetail)
{
    quietly([&] {
        if (!objAppraisalDetail)
            throw automation::Error::objectVariableNotSet();
        clsAppraisalDetail &line = *objAppraisalDetail;
        const qint32 source = line.Source();
        const bool pooled = sQELM::CountUnattachedSourceUse(source);
        const QString key = clsAppraisalSourceList::kindKey(m_listType, line.Id());
        ado::Recordset *rs = nullptr;
        if (!pooled && !inMode()) {
            // The first line of its text to leave a template stays on offer,
            // with its sub-lines under it.
            findRow(line);
            rs = m_recordset.get();
            rs->Fields(QStringLiteral("Appraisal")).setValue(qint32(0));
            rs->Update();
            quietly([&] { line.RemoveChildren(); });
            if (holdsLines())
                m_items.Remove(objAppraisalDetail, key);
            return;
        }
        findRow(line);
        rs = m_recordset.get();
        if (rs->Eof())
            throw automation::Error(automation::Error::Failed, classInfo().progId(),
                                    QStringLiteral(
                                        "Either BOF or EOF is True, or the current record has been deleted"));
        rs->Delete();
        quietly([&] { line.RemoveChildren(); });
        if (holdsLines())
            m_items.Remove(objAppraisalDetail, key);
        sQELM::DeleteSourceIfUnused(source);
        clsAppraisalSourceList::ReleaseSourceCaches();
        sQELM::ReleaseCommand();
    });
}

void clsAppraisalDetailList::ReadComment(clsAppraisalDetail &line)
{
    findRow(line);
    line.letComment(service::longcolumn::readText(m_recordset->Fields(kComment)));
}

void clsAppraisalDetailList::WriteComment(clsAppraisalDetail &line)
{
    if (inMode())
        return;
    const automation::Variant comment = line.heldComment();
    const QString text = comment.isEmptyOrNull() ? QString() : comment.toString();
    // An empty comment leaves the stored one.
    if (text.isEmpty())
        return;
    findRow(line);
    service::longcolumn::writeText(m_recordset->Fields(kComment), text);
    m_recordset->Update();
}

} // namespace quarry

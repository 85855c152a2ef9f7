#include "services/quarry/appraisals/clsappraisallist.h"

#include "platform/automation/members.h"
#include "services/common/findid.h"
#include "services/common/listmembers.h"
#include "services/common/longcolumn.h"
#include "services/quarry/appraisals/clsappraisalsourcelist.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/threadstate.h"
#include "services/quarry/quarrytypelibrary.h"

#include <QDate>

namespace quarry {

using automation::Variant;

namespace {

const QString kContent = QStringLiteral("Content");

} // namespace

clsAppraisalList::clsAppraisalList()
{
    setDefaults();
}

const automation::ClassInfo &clsAppraisalList::automationClass()
{
    using M = automation::Members<clsAppraisalList>;
    using L = service::ListMembers<clsAppraisalList>;
    using C = clsAppraisalList;
    static const automation::ClassInfo info(typeLibrary(), u"clsAppraisalList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::add("objAppraisal"),
                                                L::remove("objAppraisal"),
                                                L::update("objAppraisal"),
                                                M::method("SoftDelete", &C::SoftDelete, {"objAppraisal"}),
                                                L::count(),
                                                L::lookups(),
                                                M::get("ParentId", &C::ParentId),
                                                M::let("ParentId", &C::letParentId),
                                                M::get("ListType", &C::ListType),
                                                M::let("ListType", &C::letListType),
                                                M::get("Party", &C::Party),
                                                M::let("Party", &C::letParty),
                                                M::let("LoadAll", &C::letLoadAll),
                                                M::get("LoadAll", &C::LoadAll),
                                                M::get("ShowDeleted", &C::ShowDeleted),
                                                M::let("ShowDeleted", &C::letShowDeleted),
                                                L::isEmpty(),
                                                L::load(),
                                                // A visible property: no for-each over the list itself.
                                                M::get("NewEnum", &C::NewEnum),
                                            }));
    return info;
}

void clsAppraisalList::setDefaults()
{
    m_parentId = -1;
    m_party = -1;
    m_listType = -1;
    m_loadAll = false;
    m_showDeleted = false;
    m_templateAppraisals = false;
}

void clsAppraisalList::Create()
{
    quietly([&] { createSteps(); });
}

void clsAppraisalList::Destroy()
{
    quietly([&] {
        if (m_recordset) {
            if (m_recordset->State() != ado::adStateClosed)
                m_recordset->Close();
            m_recordset.reset();
        }
        m_connection.reset();
        setDefaults();
        if (m_items.exists()) {
            // Positions are 16-bit: a longer list ends here, its items and
            // the text caches kept.
            const qint16 count = Variant(m_items.Count()).toInt16();
            for (qint16 position = 1; position <= count; ++position) {
                if (const auto item = m_items.ItemByIndex(position))
                    item->Destroy();
            }
            m_items.Destroy();
        }
        clsAppraisalSourceList::ReleaseSourceCaches();
    });
}

QString clsAppraisalList::keyFor(qint32 id) const
{
    gQELM &qelm = ThreadState::qelm();
    return m_listType == 1 ? qelm.AppraisalTemplateKeyToString(id) : qelm.AppraisalKeyToString(id);
}

std::shared_ptr<clsAppraisal> clsAppraisalList::ItemWithId(qint32 lngId) const
{
    return m_items.ItemByKey(keyFor(lngId));
}

QString clsAppraisalList::loadStatement(QList<automation::Variant> &params)
{
    QString sql = QStringLiteral("SELECT * FROM Appraisal");
    if (m_listType != 0) {
        m_listType = 1;
        sql += QStringLiteral(" WHERE Type = ") + QStringLiteral("1");
        if (!m_loadAll) {
            sql += QStringLiteral(" AND Parent = ?");
            params << m_parentId;
        }
    } else {
        sql += QStringLiteral(" WHERE Type = ") + QStringLiteral("0");
        if (m_party > 0) {
            sql += QStringLiteral(" AND PartyId = ?");
            params << m_party;
        }
        if (m_templateAppraisals) {
            sql += QStringLiteral(" AND Parent = ?");
            params << m_parentId;
        }
    }
    if (!m_showDeleted)
        sql += QStringLiteral(" AND Status <> ") + QStringLiteral("3");
    return sql + QStringLiteral(" ORDER by Title");
}

void clsAppraisalList::Load()
{
    quietly([&] {
        QList<automation::Variant> params;
        const QString sql = loadStatement(params);
        const auto list = self();
        m_recordset = ado::Recordset::create();
        m_connection = QuarryService::connection();
        m_recordset->setCursorLocation(ado::adUseClient);
        m_recordset->Open(sql, m_connection, Updatable.cursor, Updatable.lock, -1, params);
        ado::Recordset &rs = *m_recordset;
        Column id(QStringLiteral("Id"));
        Column title(QStringLiteral("Title"));
        Column type(QStringLiteral("Type"));
        Column readOnly(QStringLiteral("ReadOnly"));
        Column author(QStringLiteral("Author"));
        Column version(QStringLiteral("Version"));
        Column status(QStringLiteral("Status"));
        Column created(QStringLiteral("Created"));
        Column lastUpdated(QStringLiteral("LastUpdated"));
        Column lastUpdatedBy(QStringLiteral("LastUpdatedBy"));
        Column from(QStringLiteral("AppraisalFrom"));
        Column to(QStringLiteral("AppraisalTo"));
        Column party(QStringLiteral("PartyId"));
        Column parent(QStringLiteral("Parent"));
        for (; !rs.Eof(); rs.MoveNext()) {
            auto item = std::make_shared<clsAppraisal>();
            item->Create();
            item->setOwningList(list);
            // Not a list item yet: the setters only store. A Null in any
            // column ends the load at this row.
            item->setId(id.number(rs));
            item->letTitle(title.value(rs).toString());
            item->letAppraisalType(type.number(rs));
            item->letReadOnly(readOnly.value(rs).toBool());
            item->letAuthor(author.number(rs));
            item->letVersion(version.number(rs));
            item->letStatus(status.number(rs));
            item->letCreated(created.value(rs).toDateTime());
            item->letLastUpdated(lastUpdated.value(rs).toDateTime());
            item->letLastUpdatedBy(lastUpdatedBy.number(rs));
            item->letAppraisalFrom(from.value(rs).toDateTime());
            item->letAppraisalTo(to.value(rs).toDateTime());
            item->letParty(party.number(rs));
            item->letParent(parent.number(rs));
            item->setInList(true);
            m_items.Add(item, keyFor(item->Id()));
        }
    });
}

void clsAppraisalList::findCurrent(clsAppraisal &item)
{
    if (!m_recordset)
        throw automation::Error::objectVariableNotSet();
    m_recordset->Requery();
    findRow(item);
}

void clsAppraisalList::Add(std::shared_ptr<clsAppraisal> objAppraisal)
{
    quietly([&] {
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        m_recordset->Requery();
        if (!objAppraisal)
            throw automation::Error::objectVariableNotSet();
        clsAppraisal &item = *objAppraisal;
        item.setOwningList(self());
        item.letAppraisalType(m_listType == 1 ? 1 : 0);
        if (m_listType == 0 && m_party > 0)
            item.letParty(m_party);
        ado::Recordset &rs = *m_recordset;
        rs.AddNew();
        item.setId(allocateId(IdAllocation{QStringLiteral("Appraisal")}));
        rs.Fields(QStringLiteral("Id")).setValue(item.Id());
        rs.Fields(QStringLiteral("Title")).setValue(item.Title());
        rs.Fields(QStringLiteral("Type")).setValue(item.AppraisalType());
        rs.Fields(QStringLiteral("ReadOnly")).setValue(item.ReadOnly());
        rs.Fields(QStringLiteral("Parent")).setValue(item.Parent());
        rs.Fields(QStringLiteral("PartyId")).setValue(item.Party());
        rs.Fields(QStringLiteral("Author")).setValue(item.Author());
        rs.Fields(QStringLiteral("Version")).setValue(item.Version());
        rs.Fields(QStringLiteral("Status")).setValue(item.Status());
        rs.Fields(QStringLiteral("AppraisalFrom")).setValue(item.AppraisalFrom());
        rs.Fields(QStringLiteral("AppraisalTo")).setValue(item.AppraisalTo());
        rs.Fields(QStringLiteral("LastUpdatedBy")).setValue(item.LastUpdatedBy());
        rs.Update();
        item.setInList(true);
        m_items.Add(objAppraisal, keyFor(item.Id()));
    });
}

void clsAppraisalList::Update(std::shared_ptr<clsAppraisal> objAppraisal)
{
    quietly([&] {
        if (!objAppraisal)
            throw automation::Error::objectVariableNotSet();
        clsAppraisal &item = *objAppraisal;
        findCurrent(item);
        ado::Recordset &rs = *m_recordset;
        rs.Fields(QStringLiteral("Title")).setValue(item.Title());
        rs.Fields(QStringLiteral("Status")).setValue(item.Status());
        rs.Fields(QStringLiteral("ReadOnly")).setValue(item.ReadOnly());
        rs.Fields(QStringLiteral("Parent")).setValue(item.Parent());
        rs.Fields(QStringLiteral("Version")).setValue(item.Version());
        rs.Fields(QStringLiteral("Author")).setValue(item.Author());
        rs.Fields(QStringLiteral("AppraisalFrom")).setValue(item.AppraisalFrom());
        rs.Fields(QStringLiteral("AppraisalTo")).setValue(item.AppraisalTo());
        rs.Fields(QStringLiteral("LastUpdatedBy")).setValue(item.LastUpdatedBy());
        // Today, without the time of day; the item keeps its own value.
        rs.Fields(QStringLiteral("LastUpdated")).setValue(Variant::fromDate(QDate::currentDate()));
        rs.Update();
    });
}

void clsAppraisalList::SoftDelete(std::shared_ptr<clsAppraisal> objAppraisal)
{
    quietly([&] {
        if (!objAppraisal)
            throw automation::Error::objectVariableNotSet();
        findCurrent(*objAppraisal);
        m_recordset->Fields(QStringLiteral("Status")).setValue(qint32(envZYNAppraisalDeleted));
        m_recordset->Update();
        // The object keeps its Status and its lines.
        m_items.Remove(objAppraisal, keyFor(objAppraisal->Id()));
    });
}

void clsAppraisalList::Remove(std::shared_ptr<clsAppraisal> objAppraisal)
{
    quietly([&] {
        if (!objAppraisal)
            throw automation::Error::objectVariableNotSet();
        findCurrent(*objAppraisal);
        if (m_recordset->Eof())
            throw automation::Error(automation::Error::Failed, classInfo().progId(),
                                    QStringLiteral(
                                        "Either BOF or EOF is True, or the current record has been deleted"));
        m_recordset->Delete();
        objAppraisal->RemoveDependents();
        m_items.Remove(objAppraisal, keyFor(objAppraisal->Id()));
    });
}

Variant clsAppraisalList::ReadContent(qint32 id)
{
    return quietResult<Variant>(Variant(), [&](Variant &result) {
        if (id == -1) {
            result = Variant::null();
            return;
        }
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        service::findId(*m_recordset, id);
        result = service::longcolumn::readBytes(m_recordset->Fields(kContent));
    });
}

void clsAppraisalList::WriteContent(qint32 id)
{
    quietly([&] {
        if (id == -1)
            return;
        const auto item = m_items.ItemByKey(keyFor(id));
        if (!item)
            throw automation::Error::objectVariableNotSet();
        const Variant content = item->heldContent();
        if (content.isEmptyOrNull())
            return;
        const QByteArray bytes = content.toBytes();
        if (bytes.size() < 1)
            return;
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        service::findId(*m_recordset, id);
        service::longcolumn::writeBytes(m_recordset->Fields(kContent), bytes);
        m_recordset->Update();
    });
}

} // namespace quarry

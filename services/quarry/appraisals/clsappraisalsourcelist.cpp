#include "services/quarry/appraisals/clsappraisalsourcelist.h"

#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/common/longcolumn.h"
#include "services/common/threadslotgroup.h"
#include "services/quarry/appraisals/clsappraisaldetail.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/threadstate.h"
#include "services/quarry/quarrytypelibrary.h"

#include <array>

namespace quarry {

namespace {

bool isKind(qint32 kind)
{
    return kind == envZYNAppraisalSection || kind == envZYNAppraisalQuestion || kind == envZYNAppraisalAutoText;
}

// The thread's three read-only text lists, one per kind, each loaded on
// the first need of a line of that kind.
struct SourceCaches
{
    std::array<std::shared_ptr<clsAppraisalSourceList>, 3> lists;
};
service::GroupedPerThread<SourceCaches> sourceCaches(ThreadState::threadSlots());

} // namespace

clsAppraisalSourceList::clsAppraisalSourceList()
{
    setDefaults();
}

const automation::ClassInfo &clsAppraisalSourceList::automationClass()
{
    using M = automation::Members<clsAppraisalSourceList>;
    using L = service::ListMembers<clsAppraisalSourceList>;
    using C = clsAppraisalSourceList;
    static const automation::ClassInfo info(typeLibrary(), u"clsAppraisalSourceList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::add("NewobjAppraisalSource"),
                                                L::remove("objAppraisalSource"),
                                                M::get("ReadOnly", &C::ReadOnly),
                                                M::let("ReadOnly", &C::letReadOnly),
                                                L::count(),
                                                L::lookups(),
                                                M::get("ListType", &C::ListType),
                                                M::let("ListType", &C::letListType),
                                                L::isEmpty(),
                                                L::load(),
                                                // A visible property: no for-each over the list itself.
                                                M::get("NewEnum", &C::NewEnum),
                                            }));
    return info;
}

void clsAppraisalSourceList::setDefaults()
{
    m_listType = -1;
    m_readOnly = false;
}

QString clsAppraisalSourceList::kindKey(qint32 kind, qint32 id)
{
    gQELM &qelm = ThreadState::qelm();
    switch (kind) {
    case envZYNAppraisalSection:
        return qelm.AppraisalSectionKeyToString(id);
    case envZYNAppraisalQuestion:
        return qelm.AppraisalQuestionKeyToString(id);
    case envZYNAppraisalAutoText:
        return qelm.AppraisalAutoTextKeyToString(id);
    default:
        return QString();
    }
}

std::shared_ptr<clsAppraisalSource> clsAppraisalSourceList::ItemWithId(qint32 lngId) const
{
    if (!isKind(m_listType))
        return nullptr;
    return m_items.ItemByKey(kindKey(m_listType, lngId));
}

void clsAppraisalSourceList::Load()
{
    quietly([&] {
        QString sql = QStringLiteral("SELECT * FROM AppraisalSource");
        if (isKind(m_listType))
            sql += QStringLiteral(" WHERE Type = ") + QString::number(m_listType);
        sql += QStringLiteral(" ORDER by Id");

        const auto list = self();
        m_recordset = ado::Recordset::create();
        m_connection = QuarryService::connection();
        m_recordset->setCursorLocation(ado::adUseClient);
        const OpenMode mode = m_readOnly ? ForwardReadOnly : Updatable;
        m_recordset->Open(sql, m_connection, mode.cursor, mode.lock, -1);
        ado::Recordset &rs = *m_recordset;
        Column id(QStringLiteral("Id"));
        Column type(QStringLiteral("Type"));
        Column readOnly(QStringLiteral("ReadOnly"));
        Column content(QStringLiteral("Content"));
        for (; !rs.Eof(); rs.MoveNext()) {
            auto text = std::make_shared<clsAppraisalSource>();
            text->Create();
            text->setOwningList(list);
            text->setId(id.number(rs));
            text->letSourceType(type.number(rs));
            text->letReadOnly(readOnly.value(rs).toBool());
            // The row set stands on the text's row already: reading it here
            // is what finding it by Id would read, without a search per row.
            const automation::Variant stored = service::longcolumn::readText(content.field(rs));
            text->setTitle(stored.isNull() ? automation::Variant(QString()) : stored);
            text->setAttached(true);
            if (isKind(m_listType))
                m_items.Add(text, kindKey(m_listType, text->Id()));
        }
        if (m_readOnly) {
            m_recordset->Close();
            m_recordset.reset();
            m_connection.reset();
        }
    });
}

void clsAppraisalSourceList::ReadSourceText(clsAppraisalSource &text)
{
    findRow(text);
    const automation::Variant stored = service::longcolumn::readText(m_recordset->Fields(QStringLiteral("Content")));
    text.setTitle(stored.isNull() ? automation::Variant(QString()) : stored);
}

void clsAppraisalSourceList::WriteSourceText(clsAppraisalSource &text)
{
    const automation::Variant title = text.heldTitle();
    const QString value = title.isEmptyOrNull() ? QString() : title.toString();
    // An empty text leaves the stored one.
    if (value.isEmpty())
        return;
    findRow(text);
    service::longcolumn::writeText(m_recordset->Fields(QStringLiteral("Content")), value);
    m_recordset->Update();
}

void clsAppraisalSourceList::Add(std::shared_ptr<clsAppraisalSource> NewobjAppraisalSource)
{
    quietly([&] {
        if (m_readOnly)
            return;
        if (!NewobjAppraisalSource)
            throw automation::Error::objectVariableNotSet();
        clsAppraisalSource &text = *NewobjAppraisalSource;
        text.setOwningList(self());
        if (!m_recordset)
            throw automation::Error::objectVariableNotSet();
        m_recordset->AddNew();
        text.setId(allocateId(IdAllocation{QStringLiteral("AppraisalSource")}));
        ado::Recordset &rs = *m_recordset;
        rs.Fields(QStringLiteral("Id")).setValue(text.Id());
        if (isKind(m_listType))
            text.letSourceType(m_listType);
        rs.Fields(QStringLiteral("Type")).setValue(text.SourceType());
        rs.Fields(QStringLiteral("ReadOnly")).setValue(text.ReadOnly());
        rs.Update();
        // A failed write of the text ends only the write: the row stays.
        quietly([&] { WriteSourceText(text); });
        // The row's content is now what the text holds (none for a Null
        // text), so every later Title let is written.
        text.setAttached(true);
        if (isKind(m_listType))
            m_items.Add(NewobjAppraisalSource, kindKey(m_listType, text.Id()));
        ReleaseSourceCaches();
    });
}

void clsAppraisalSourceList::Remove(std::shared_ptr<clsAppraisalSource> objAppraisalSource)
{
    quietly([&] {
        if (m_readOnly)
            return;
        if (!objAppraisalSource)
            throw automation::Error::objectVariableNotSet();
        // Lines that still show the text are not looked at.
        findRow(*objAppraisalSource);
        m_recordset->Delete();
        if (isKind(m_listType))
            m_items.Remove(objAppraisalSource, kindKey(m_listType, objAppraisalSource->Id()));
        ReleaseSourceCaches();
    });
}

std::shared_ptr<clsAppraisalSourceList> clsAppraisalSourceList::sourceCache(qint32 kind)
{
    const SourceCaches *caches = sourceCaches.find();
    if (!caches || !isKind(kind))
        return nullptr;
    return caches->lists[size_t(kind - 1)];
}

void clsAppraisalSourceList::FillDetailFromSource(qint32 kind, clsAppraisalDetail &line)
{
    if (!isKind(kind))
        return;
    std::shared_ptr<clsAppraisalSourceList> &cache = sourceCaches.local().lists[size_t(kind - 1)];
    if (!cache) {
        auto list = std::make_shared<clsAppraisalSourceList>();
        list->Create();
        list->letListType(kind);
        list->letReadOnly(true);
        list->Load();
        cache = list;
    }
    if (line.Source() <= 0)
        return;
    const std::shared_ptr<clsAppraisalSource> text = cache->ItemWithId(line.Source());
    if (!text)
        throw automation::Error::objectVariableNotSet();
    line.setTitle(text->Title());
    line.letReadOnly(text->ReadOnly());
    line.setSourceType(text->SourceType());
}

void clsAppraisalSourceList::ReleaseSourceCaches()
{
    SourceCaches *caches = sourceCaches.find();
    if (!caches)
        return;
    for (std::shared_ptr<clsAppraisalSourceList> &slot : caches->lists) {
        // Taken out of the slot first: Destroy runs on a list no one finds.
        const std::shared_ptr<clsAppraisalSourceList> cache = std::move(slot);
        slot.reset();
        if (cache)
            cache->Destroy();
    }
}

} // namespace quarry

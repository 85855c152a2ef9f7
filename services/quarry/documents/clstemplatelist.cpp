#include "services/quarry/documents/clstemplatelist.h"

#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

const automation::ClassInfo &clsTemplateList::automationClass()
{
    using M = automation::Members<clsTemplateList>;
    using L = service::ListMembers<clsTemplateList>;
    using C = clsTemplateList;
    static const automation::ClassInfo info(typeLibrary(), u"clsTemplateList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::add("NewobjTemplate"),
                                                L::remove("objTemplate"),
                                                L::update("objTemplate"),
                                                L::count(),
                                                L::lookups(),
                                                M::get("ParentId", &C::ParentId),
                                                M::let("ParentId", &C::letParentId),
                                                M::let("LoadAll", &C::letLoadAll),
                                                M::get("LoadAll", &C::LoadAll),
                                                M::let("WithFields", &C::letWithFields),
                                                M::get("WithFields", &C::WithFields),
                                                L::isEmpty(),
                                                L::load(),
                                                L::newEnum(),
                                            }));
    return info;
}

void clsTemplateList::Create()
{
    // ParentId stays as it was.
    quietly([&] {
        m_items.Create();
        m_loadAll = false;
        m_withFields = false;
    });
}

void clsTemplateList::Destroy()
{
    // LoadAll and WithFields keep their values.
    quietly([&] {
        destroySteps();
        m_parentId = -1;
    });
}

void clsTemplateList::letLoadAll(const automation::Variant &value)
{
    quietly([&] { m_loadAll = value.toDouble() != 0; });
}

void clsTemplateList::letWithFields(const automation::Variant &value)
{
    quietly([&] { m_withFields = value.type() != automation::Variant::Type::Empty && value.toInt32() == -1; });
}

void clsTemplateList::Load()
{
    quietly([&] {
        // The folder is bound, so every folder's list runs one text.
        QString sql = QStringLiteral("SELECT * FROM Document Where Type = 1");
        QList<automation::Variant> params;
        if (!m_loadAll) {
            sql += QStringLiteral(" AND Parent = ?");
            params << m_parentId;
        }
        sql += QStringLiteral(" ORDER by Title");
        // A new row set in place of the earlier one, which is let go.
        const std::shared_ptr<clsTemplateList> list = self();
        m_recordset = ado::Recordset::create();
        m_connection = QuarryService::connection();
        m_recordset->setCursorLocation(ado::adUseClient);
        m_recordset->Open(sql, m_connection, ado::adOpenKeyset, ado::adLockOptimistic, -1, params);
        ado::Recordset &rs = *m_recordset;
        Column id(QStringLiteral("Id"));
        clsTemplate::RowColumns columns;
        for (; !rs.Eof(); rs.MoveNext()) {
            // The rows left out stay in the row set, where the writes find them.
            const qint32 templateId = id.number(rs);
            if (m_withFields && sQELM::GetDocumentFieldCount(templateId) <= 0)
                continue;
            const auto t = std::make_shared<clsTemplate>();
            t->Create();
            t->setOwningList(list);
            t->setId(templateId);
            // Every column must hold a value: a Null ends the load at its
            // row. The stored file and the texts are read on first use.
            t->takeLoaded(columns, rs);
            t->setInList(true);
            m_items.Add(t, keyOf(templateId));
        }
    });
}

void clsTemplateList::Add(std::shared_ptr<clsTemplate> NewobjTemplate)
{
    quietly([&] {
        const std::shared_ptr<clsTemplate> t = NewobjTemplate ? NewobjTemplate : [] {
            auto fresh = std::make_shared<clsTemplate>();
            fresh->Create();
            return fresh;
        }();
        // The stored file it holds belongs to no row of this list yet.
        t->setContentClean(false);
        addRow(
            t, IdAllocation{QStringLiteral("Document"), 0},
            [](clsTemplate &x, ado::Recordset &rs) {
                rs.Fields(QStringLiteral("Id")).setValue(x.Id());
                rs.Fields(QStringLiteral("Title")).setValue(x.Title());
                rs.Fields(QStringLiteral("Type")).setValue(qint32(envZYNTemplateType));
                rs.Fields(QStringLiteral("Parent")).setValue(x.Parent());
                rs.Fields(QStringLiteral("Author")).setValue(x.Author());
                rs.Fields(QStringLiteral("Version")).setValue(x.Version());
                rs.Fields(QStringLiteral("LastUpdatedBy")).setValue(x.LastUpdatedBy());
            },
            [](clsTemplate &x) {
                x.setAuthorText(sQELM::GetPartyName(x.Author()));
                x.setStatusText(sQELM::GetTypeTitle(envZYNDocumentStatus, x.Status()));
                x.setLastUpdatedByText(sQELM::GetPartyName(x.LastUpdatedBy()));
                sQELM::ReleaseCommand();
            });
        WriteContent(t->Id());
    });
}

void clsTemplateList::Update(std::shared_ptr<clsTemplate> objTemplate)
{
    quietly([&] {
        updateRow(objTemplate, [](clsTemplate &x, ado::Recordset &rs) {
            rs.Fields(QStringLiteral("Title")).setValue(x.Title());
            rs.Fields(QStringLiteral("Parent")).setValue(x.Parent());
            rs.Fields(QStringLiteral("Version")).setValue(x.Version());
            rs.Fields(QStringLiteral("LastUpdatedBy")).setValue(x.LastUpdatedBy());
            rs.Fields(QStringLiteral("LastUpdated")).setValue(today());
        });
        clsTemplate &x = *objTemplate;
        x.setStatusText(sQELM::GetTypeTitle(envZYNDocumentStatus, x.Status()));
        x.setLastUpdatedByText(sQELM::GetPartyName(x.LastUpdatedBy()));
        sQELM::ReleaseCommand();
        WriteContent(x.Id());
    });
}

void clsTemplateList::Remove(std::shared_ptr<clsTemplate> objTemplate)
{
    quietly([&] { removeRow(objTemplate, [&] { objTemplate->RemoveDependents(); }); });
}

} // namespace quarry

#include "services/quarry/documents/clsdocumentlist.h"

#include "platform/automation/members.h"
#include "services/common/listmembers.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

const automation::ClassInfo &clsDocumentList::automationClass()
{
    using M = automation::Members<clsDocumentList>;
    using L = service::ListMembers<clsDocumentList>;
    using C = clsDocumentList;
    static const automation::ClassInfo info(typeLibrary(), u"clsDocumentList",
                                            service::memberTable({
                                                L::createDestroy(),
                                                L::add("NewobjDocument"),
                                                L::remove("objDocument"),
                                                M::method("SoftDelete", &C::SoftDelete, {"objDocument"}),
                                                L::update("objDocument"),
                                                L::count(),
                                                L::lookups(),
                                                M::get("ParentId", &C::ParentId),
                                                M::let("ParentId", &C::letParentId),
                                                M::get("LoadDeleted", &C::LoadDeleted),
                                                M::let("LoadDeleted", &C::letLoadDeleted),
                                                L::isEmpty(),
                                                L::load(),
                                                L::newEnum(),
                                            }));
    return info;
}

void clsDocumentList::Create()
{
    // ParentId and LoadDeleted stay as they were.
    quietly([&] { m_items.Create(); });
}

void clsDocumentList::Destroy()
{
    quietly([&] {
        destroySteps();
        m_parentId = -1;
        m_loadDeleted = false;
    });
}

void clsDocumentList::Load()
{
    quietly([&] {
        QString sql = QStringLiteral("SELECT * FROM Document Where Type = 0 AND Parent = ?");
        if (!m_loadDeleted)
            sql += QStringLiteral(" AND Status <> 3");
        sql += QStringLiteral(" ORDER by Title");
        // Every column must hold a value: a Null ends the load at its row.
        // The stored file and the texts are read on first use.
        clsDocument::RowColumns columns;
        loadRows(sql, {m_parentId}, Updatable, false,
                 [&](clsDocument &d, ado::Recordset &rs) { d.takeLoaded(columns, rs); });
    });
}

void clsDocumentList::Add(std::shared_ptr<clsDocument> NewobjDocument)
{
    quietly([&] {
        rows().Requery();
        const std::shared_ptr<clsDocument> document = NewobjDocument ? NewobjDocument : [] {
            auto d = std::make_shared<clsDocument>();
            d->Create();
            return d;
        }();
        // The stored file it holds belongs to no row of this list yet.
        document->setContentClean(false);
        addRow(
            document, IdAllocation{QStringLiteral("Document"), 0},
            [](clsDocument &d, ado::Recordset &rs) {
                rs.Fields(QStringLiteral("Id")).setValue(d.Id());
                rs.Fields(QStringLiteral("Title")).setValue(d.Title());
                rs.Fields(QStringLiteral("Type")).setValue(qint32(envZYNDocumentType));
                rs.Fields(QStringLiteral("Status")).setValue(d.Status());
                rs.Fields(QStringLiteral("Version")).setValue(d.Version());
                rs.Fields(QStringLiteral("Parent")).setValue(d.Parent());
                rs.Fields(QStringLiteral("Author")).setValue(d.Author());
                rs.Fields(QStringLiteral("LastUpdatedBy")).setValue(d.LastUpdatedBy());
                // The dates the caller gave; left unset, the database's own
                // default (now) stays.
                for (const auto &[column, value] : {std::pair{QStringLiteral("Created"), d.Created()},
                                                    std::pair{QStringLiteral("LastUpdated"), d.LastUpdated()}}) {
                    if (!value.isNull() && !value.isEmpty() && value.toDate() != 0)
                        rs.Fields(column).setValue(clsDocument::requiredDate(value));
                }
            },
            [](clsDocument &d) {
                d.setStatusText(sQELM::GetTypeTitle(envZYNDocumentStatus, d.Status()));
                d.setAuthorText(sQELM::GetPartyName(d.Author()));
                d.setLastUpdatedByText(sQELM::GetPartyName(d.LastUpdatedBy()));
                sQELM::ReleaseCommand();
            });
        WriteContent(document->Id());
    });
}

void clsDocumentList::Update(std::shared_ptr<clsDocument> objDocument)
{
    quietly([&] {
        rows().Requery();
        updateRow(objDocument, [](clsDocument &d, ado::Recordset &rs) {
            rs.Fields(QStringLiteral("Title")).setValue(d.Title());
            rs.Fields(QStringLiteral("Parent")).setValue(d.Parent());
            rs.Fields(QStringLiteral("Status")).setValue(d.Status());
            rs.Fields(QStringLiteral("Version")).setValue(d.Version());
            rs.Fields(QStringLiteral("LastUpdatedBy")).setValue(d.LastUpdatedBy());
            rs.Fields(QStringLiteral("LastUpdated")).setValue(today());
        });
        clsDocument &d = *objDocument;
        d.setStatusText(sQELM::GetTypeTitle(envZYNDocumentStatus, d.Status()));
        d.setLastUpdatedByText(sQELM::GetPartyName(d.LastUpdatedBy()));
        sQELM::ReleaseCommand();
        WriteContent(d.Id());
    });
}

void clsDocumentList::SoftDelete(std::shared_ptr<clsDocument> objDocument)
{
    quietly([&] {
        rows().Requery();
        if (!objDocument)
            throw automation::Error::objectVariableNotSet();
        findRow(*objDocument);
        ado::Recordset &rs = rows();
        rs.Fields(QStringLiteral("Status")).setValue(qint32(envZYNDocumentDeleted));
        rs.Update();
        // In memory only; its StatusText stays.
        objDocument->setStatusQuietly(envZYNDocumentDeleted);
        if (!m_loadDeleted)
            m_items.Remove(objDocument, keyOf(objDocument->Id()));
    });
}

void clsDocumentList::Remove(std::shared_ptr<clsDocument> objDocument)
{
    quietly([&] {
        rows().Requery();
        removeRow(objDocument, [&] { objDocument->RemoveDependents(); });
    });
}

} // namespace quarry

#include "services/quarry/documents/clsdocument.h"

#include "platform/automation/members.h"
#include "services/common/membertable.h"
#include "services/quarry/documents/clsdocumentlist.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsDocument::clsDocument()
{
    setValues();
}

clsDocument::~clsDocument() = default;

const automation::ClassInfo &clsDocument::automationClass()
{
    using M = automation::Members<clsDocument>;
    using C = clsDocument;
    static const automation::ClassInfo info(typeLibrary(), u"clsDocument",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("CreateStandAlone", &C::CreateStandAlone, {"lngDocumentId"}),
                                                M::method("Destroy", &C::Destroy),
                                                M::method("Remove", &C::Remove),
                                                M::get("Id", &C::Id),
                                                M::get("Status", &C::Status),
                                                M::let("Status", &C::letStatus),
                                                M::get("StatusText", &C::StatusText),
                                                M::get("Title", &C::Title),
                                                M::let("Title", &C::letTitle),
                                                M::get("DocumentType", &C::DocumentType),
                                                M::let("DocumentType", &C::letDocumentType),
                                                M::get("Content", &C::Content),
                                                M::let("Content", &C::letContent),
                                                M::get("Author", &C::Author),
                                                M::let("Author", &C::letAuthor),
                                                M::get("AuthorText", &C::AuthorText),
                                                M::get("Version", &C::Version),
                                                M::let("Version", &C::letVersion),
                                                M::get("Created", &C::Created),
                                                M::let("Created", &C::letCreated),
                                                M::get("LastUpdated", &C::LastUpdated),
                                                M::let("LastUpdated", &C::letLastUpdated),
                                                M::get("LastUpdatedBy", &C::LastUpdatedBy),
                                                M::let("LastUpdatedBy", &C::letLastUpdatedBy),
                                                M::get("LastUpdatedByText", &C::LastUpdatedByText),
                                                M::get("Parent", &C::Parent),
                                                M::let("Parent", &C::letParent),
                                                M::get("FieldList", &C::FieldList),
                                                M::set("FieldList", &C::setFieldList),
                                                M::get("XRefList", &C::XRefList),
                                                M::set("XRefList", &C::setXRefList),
                                                M::get("GlossaryList", &C::GlossaryList),
                                                M::set("GlossaryList", &C::setGlossaryList),
                                            }));
    return info;
}

void clsDocument::Create()
{
    quietly([&] { createSteps(); });
}

void clsDocument::Destroy()
{
    quietly([&] { destroySteps(); });
}

void clsDocument::CreateStandAlone(qint32 &lngDocumentId)
{
    const qint32 id = lngDocumentId;
    quietly([&] {
        openOwnRow(id);
        ado::Recordset &rs = ownRow();
        if (id != 0) {
            // The owning list stays; the in-list flag goes with the reset.
            setValues();
            if (!rs.Eof()) {
                m_alone = true;
                m_id = rs.Fields(QStringLiteral("Id")).Value().toInt32();
                m_title = rs.Fields(QStringLiteral("Title")).Value().toString();
                m_type = rs.Fields(QStringLiteral("Type")).Value().toInt32();
                m_status = rs.Fields(QStringLiteral("Status")).Value().toInt32();
                m_version = rs.Fields(QStringLiteral("Version")).Value().toInt32();
                m_author = rs.Fields(QStringLiteral("Author")).Value().toInt32();
                m_created = requiredDate(rs.Fields(QStringLiteral("Created")).Value());
                m_lastUpdated = requiredDate(rs.Fields(QStringLiteral("LastUpdated")).Value());
                m_lastUpdatedBy = rs.Fields(QStringLiteral("LastUpdatedBy")).Value().toInt32();
                m_parent = rs.Fields(QStringLiteral("Parent")).Value().toInt32();
            }
        } else {
            // What the caller set before is what the new row receives.
            rs.AddNew();
            const qint32 newId = ThreadState::qelm().GetNextId(QStringLiteral("Document"), 0);
            if (newId == 0)
                throw automation::Error::objectVariableNotSet();
            m_id = newId;
            rs.Fields(QStringLiteral("Id")).setValue(m_id);
            rs.Fields(QStringLiteral("Title")).setValue(m_title);
            rs.Fields(QStringLiteral("Type")).setValue(m_type);
            rs.Fields(QStringLiteral("Status")).setValue(m_status);
            rs.Fields(QStringLiteral("Author")).setValue(m_author);
            rs.Fields(QStringLiteral("Version")).setValue(m_version);
            rs.Fields(QStringLiteral("LastUpdatedBy")).setValue(m_lastUpdatedBy);
            rs.Fields(QStringLiteral("Parent")).setValue(m_parent);
            rs.Update();
            m_alone = true;
            m_contentClean = false;
        }
        if (m_alone) {
            m_authorText = sQELM::GetPartyName(m_author);
            m_lastUpdatedByText = sQELM::GetPartyName(m_lastUpdatedBy);
            m_statusText = sQELM::GetTypeTitle(envZYNDocumentStatus, m_status);
        }
        sQELM::ReleaseCommand();
        dropLists();
    });
}

void clsDocument::RemoveDependents()
{
    removeFieldsAndLinks();
}

void clsDocument::Remove()
{
    quietly([&] {
        RemoveDependents();
        if (m_alone)
            ownRow().Delete();
    });
}

void clsDocument::takeLoaded(const QString &title, qint32 type, qint32 status, qint32 version, qint32 author,
                             const automation::Variant &created, const automation::Variant &lastUpdated,
                             qint32 lastUpdatedBy, qint32 parent)
{
    m_title = title;
    m_type = type;
    m_status = status;
    m_version = version;
    m_author = author;
    m_created = created;
    m_lastUpdated = lastUpdated;
    m_lastUpdatedBy = lastUpdatedBy;
    m_parent = parent;
}

} // namespace quarry

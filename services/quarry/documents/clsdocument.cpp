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
        if (id != 0) {
            takeOwnRow(OwningList::Kept);
        } else {
            // A document's new row takes its Status and Version as set too.
            insertOwnRow([&](ado::Recordset &rs) {
                rs.Fields(QStringLiteral("Status")).setValue(m_status);
                rs.Fields(QStringLiteral("Version")).setValue(m_version);
            });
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

} // namespace quarry

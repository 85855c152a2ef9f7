#include "services/quarry/documents/clstemplate.h"

#include "platform/automation/members.h"
#include "services/common/membertable.h"
#include "services/quarry/documents/clstemplatelist.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

namespace {

// The version of a template that CreateStandAlone inserts.
constexpr qint32 NewTemplateVersion = 100;

} // namespace

clsTemplate::clsTemplate()
{
    setValues();
}

clsTemplate::~clsTemplate() = default;

const automation::ClassInfo &clsTemplate::automationClass()
{
    using M = automation::Members<clsTemplate>;
    using C = clsTemplate;
    static const automation::ClassInfo info(typeLibrary(), u"clsTemplate",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("CreateStandAlone", &C::CreateStandAlone, {"lngTemplateId"}),
                                                M::method("Destroy", &C::Destroy),
                                                M::method("Remove", &C::Remove),
                                                M::get("Id", &C::Id),
                                                M::get("ShowDeleted", &C::ShowDeleted),
                                                M::let("ShowDeleted", &C::letShowDeleted),
                                                M::get("Title", &C::Title),
                                                M::let("Title", &C::letTitle),
                                                M::get("TemplateType", &C::TemplateType),
                                                M::let("TemplateType", &C::letTemplateType),
                                                M::get("Status", &C::Status),
                                                M::let("Status", &C::letStatus),
                                                M::get("StatusText", &C::StatusText),
                                                M::get("Version", &C::Version),
                                                M::let("Version", &C::letVersion),
                                                M::get("Content", &C::Content),
                                                M::let("Content", &C::letContent),
                                                M::get("Author", &C::Author),
                                                M::let("Author", &C::letAuthor),
                                                M::get("AuthorText", &C::AuthorText),
                                                M::get("Created", &C::Created),
                                                M::let("Created", &C::letCreated),
                                                M::get("LastUpdated", &C::LastUpdated),
                                                M::let("LastUpdated", &C::letLastUpdated),
                                                M::get("LastUpdatedBy", &C::LastUpdatedBy),
                                                M::let("LastUpdatedBy", &C::letLastUpdatedBy),
                                                M::get("LastUpdatedByText", &C::LastUpdatedByText),
                                                M::get("Parent", &C::Parent),
                                                M::let("Parent", &C::letParent),
                                                M::get("DocumentList", &C::DocumentList),
                                                M::get("FieldList", &C::FieldList),
                                                M::set("FieldList", &C::setFieldList),
                                                M::get("XRefList", &C::XRefList),
                                                M::set("XRefList", &C::setXRefList),
                                                M::get("GlossaryList", &C::GlossaryList),
                                                M::set("GlossaryList", &C::setGlossaryList),
                                            }));
    return info;
}

void clsTemplate::Create()
{
    quietly([&] {
        createSteps();
        m_showDeleted = false;
        m_documents.reset();
    });
}

void clsTemplate::Destroy()
{
    quietly([&] {
        if (m_documents)
            takeHeld(m_documents)->Destroy();
        destroySteps();
        m_showDeleted = false;
    });
}

void clsTemplate::CreateStandAlone(qint32 lngTemplateId)
{
    quietly([&] {
        openOwnRow(lngTemplateId);
        if (lngTemplateId != 0) {
            m_showDeleted = false;
            takeOwnRow(OwningList::LetGo);
        } else {
            // A template's new row starts at its first version; its Status
            // is the column's default.
            insertOwnRow([](ado::Recordset &rs) { rs.Fields(QStringLiteral("Version")).setValue(NewTemplateVersion); });
        }
        // Let go, not destroyed.
        m_documents.reset();
        dropLists();
    });
}

void clsTemplate::letShowDeleted(bool value)
{
    quietly([&] {
        if (value != m_showDeleted && m_documents)
            takeHeld(m_documents)->Destroy();
        m_showDeleted = value;
    });
}

std::shared_ptr<clsDocumentList> clsTemplate::DocumentList()
{
    quietly([&] {
        if (m_documents)
            return;
        auto list = std::make_shared<clsDocumentList>();
        list->Create();
        list->letParentId(m_id);
        list->letLoadDeleted(m_showDeleted);
        m_documents = list;
        list->Load();
    });
    return m_documents;
}

void clsTemplate::RemoveDependents()
{
    if (m_id == -1)
        return;
    // Soft-deleted documents go too: left behind, their rows would hang on
    // an id that a later template can receive again.
    std::shared_ptr<clsDocumentList> documents = takeHeld(m_documents);
    if (!documents) {
        documents = std::make_shared<clsDocumentList>();
        documents->Create();
        documents->letParentId(m_id);
    }
    if (!documents->LoadDeleted() || !documents->recordset()) {
        // A second Load adds only the documents not held yet.
        documents->letLoadDeleted(true);
        documents->Load();
    }
    removeEvery(documents);
    removeFieldsAndLinks();
}

} // namespace quarry

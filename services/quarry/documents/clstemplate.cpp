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
        ado::Recordset &rs = ownRow();
        if (lngTemplateId != 0) {
            setValues();
            m_showDeleted = false;
            if (!rs.Eof()) {
                m_alone = true;
                detach();
                m_id = rs.Fields(QStringLiteral("Id")).Value().toInt32();
                m_title = rs.Fields(QStringLiteral("Title")).Value().toString();
                m_type = rs.Fields(QStringLiteral("Type")).Value().toInt32();
                m_author = rs.Fields(QStringLiteral("Author")).Value().toInt32();
                m_version = rs.Fields(QStringLiteral("Version")).Value().toInt32();
                m_status = rs.Fields(QStringLiteral("Status")).Value().toInt32();
                m_created = requiredDate(rs.Fields(QStringLiteral("Created")).Value());
                m_lastUpdated = requiredDate(rs.Fields(QStringLiteral("LastUpdated")).Value());
                m_lastUpdatedBy = rs.Fields(QStringLiteral("LastUpdatedBy")).Value().toInt32();
                m_parent = rs.Fields(QStringLiteral("Parent")).Value().toInt32();
            }
        } else {
            // What the caller set after Create is what the row receives.
            rs.AddNew();
            const qint32 newId = ThreadState::qelm().GetNextId(QStringLiteral("Document"), 0);
            if (newId == 0)
                throw automation::Error::objectVariableNotSet();
            rs.Fields(QStringLiteral("Id")).setValue(newId);
            m_id = rs.Fields(QStringLiteral("Id")).Value().toInt32();
            rs.Fields(QStringLiteral("Title")).setValue(m_title);
            rs.Fields(QStringLiteral("Type")).setValue(m_type);
            rs.Fields(QStringLiteral("Author")).setValue(m_author);
            rs.Fields(QStringLiteral("Version")).setValue(NewTemplateVersion);
            rs.Fields(QStringLiteral("LastUpdatedBy")).setValue(m_lastUpdatedBy);
            rs.Fields(QStringLiteral("Parent")).setValue(m_parent);
            rs.Update();
            m_alone = true;
            m_contentClean = false;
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

void clsTemplate::Remove()
{
    quietly([&] {
        RemoveDependents();
        if (m_alone)
            ownRow().Delete();
    });
}

void clsTemplate::takeLoaded(const QString &title, qint32 type, qint32 author, qint32 version, qint32 status,
                             const automation::Variant &created, const automation::Variant &lastUpdated,
                             qint32 lastUpdatedBy, qint32 parent)
{
    m_title = title;
    m_type = type;
    m_author = author;
    m_version = version;
    m_status = status;
    m_created = created;
    m_lastUpdated = lastUpdated;
    m_lastUpdatedBy = lastUpdatedBy;
    m_parent = parent;
}

} // namespace quarry

#include "services/quarry/catalogue/clsfolder.h"

#include "platform/automation/members.h"
#include "platform/automation/variant.h"
#include "services/common/itemmembers.h"
#include "services/quarry/appraisals/clsappraisallist.h"
#include "services/quarry/catalogue/clsfolderlist.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/documents/clstemplatelist.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsFolder::clsFolder()
{
    setDefaults();
}

clsFolder::~clsFolder() = default;

const automation::ClassInfo &clsFolder::automationClass()
{
    using M = automation::Members<clsFolder>;
    using P = service::ItemMembers<clsFolder>;
    using C = clsFolder;
    static const automation::ClassInfo info(typeLibrary(), u"clsFolder",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("Destroy", &C::Destroy),
                                                P::storeOnly<&C::m_id>("Id"),
                                                P::writeThrough<&C::m_title>("Title"),
                                                P::readOnly<&C::m_folderTypeText>("FolderTypeText"),
                                                M::get("FolderType", &C::FolderType),
                                                M::let("FolderType", &C::letFolderType),
                                                P::writeThrough<&C::m_product>("Product"),
                                                P::writeThrough<&C::m_parent>("Parent"),
                                                P::writeThrough<&C::m_ordering>("Ordering"),
                                                P::storeOnly<&C::m_index>("Index"),
                                                P::storeOnly<&C::m_parentIndex>("ParentIndex"),
                                                P::readOnly<&C::m_isParent>("IsParent"),
                                                P::storeOnly<&C::m_showDeleted>("ShowDeleted"),
                                                M::get("TemplateList", &C::TemplateList),
                                                M::method("HasTemplates", &C::HasTemplates),
                                            }));
    return info;
}

void clsFolder::setDefaults()
{
    m_id = -1;
    m_title.clear();
    m_folderType = -1;
    m_product = -1;
    m_parent = -1;
    m_ordering = -1;
    m_index = -1;
    m_parentIndex = -1;
    m_isParent = false;
    m_folderTypeText.clear();
    m_showDeleted = false;
}

void clsFolder::Create()
{
    quietly([&] {
        // A new start: the lists held before are let go.
        m_templates.reset();
        setDefaults();
        detach();
    });
}

void clsFolder::Destroy()
{
    quietly([&] {
        releaseLists();
        setDefaults();
        // The folder keeps the list that held it, but no longer writes
        // through it.
        setInList(false);
    });
}

void clsFolder::releaseLists()
{
    // Let go of it before destroying it, so that nothing reached from its
    // Destroy finds it still held here.
    if (m_templates) {
        const std::shared_ptr<clsTemplateList> held = std::move(m_templates);
        m_templates.reset();
        held->Destroy();
    }
}

std::shared_ptr<clsTemplateList> clsFolder::TemplateList()
{
    std::shared_ptr<clsTemplateList> result;
    quietly([&] {
        if (m_folderType == envZYNFolderTask || m_folderType == envZYNFolderAppraisal)
            return;
        if (!m_templates) {
            auto list = std::make_shared<clsTemplateList>();
            list->Create();
            list->letParentId(m_id);
            m_templates = list;
            list->Load();
        }
        result = m_templates;
    });
    return result;
}

bool clsFolder::HasTemplates() const
{
    return m_templates && !m_templates->IsEmpty();
}

void clsFolder::RemoveContents()
{
    // A task folder holds nothing the service keeps.
    if (m_folderType == envZYNFolderTask)
        return;
    if (m_folderType == envZYNFolderAppraisal)
        removeAppraisalTemplates();
    else
        removeTemplates();
}

void clsFolder::removeAppraisalTemplates()
{
    // Every appraisal template of the folder, the soft-deleted ones too,
    // whatever the folder's ShowDeleted: none is left on its id.
    auto list = std::make_shared<clsAppraisalList>();
    list->Create();
    list->letParentId(m_id);
    list->letListType(1);
    list->letShowDeleted(true);
    list->Load();
    for (qint32 position = list->Count(); position >= 1; --position) {
        const auto item = list->ItemWithIndex(qint16(position));
        if (!item)
            throw automation::Error::objectVariableNotSet();
        // With its lines; the appraisals made from it are people's records and stay.
        list->Remove(item);
        item->Destroy();
    }
    list->Destroy();
}

void clsFolder::removeTemplates()
{
    // A list read before may miss templates added since: a fresh one finds
    // every template of the folder, so that none is left on its id.
    releaseLists();
    auto list = std::make_shared<clsTemplateList>();
    list->Create();
    list->letParentId(m_id);
    list->Load();
    for (qint32 position = list->Count(); position >= 1; --position) {
        const auto item = list->ItemWithIndex(qint16(position));
        if (!item)
            throw automation::Error::objectVariableNotSet();
        // With its documents, their fields and links.
        list->Remove(item);
        item->Destroy();
    }
    list->Destroy();
}

void clsFolder::letId(qint32 value)
{
    store<Write::StoreOnly>(m_id, value);
}
void clsFolder::letTitle(const QString &value)
{
    store<Write::Through>(m_title, value);
}
void clsFolder::letFolderType(qint32 value)
{
    quietly([&] { store<Write::Through>(m_folderType, automation::Variant(value).toInt16()); });
}
void clsFolder::letProduct(qint32 value)
{
    store<Write::Through>(m_product, value);
}
void clsFolder::letParent(qint32 value)
{
    store<Write::Through>(m_parent, value);
}
void clsFolder::letOrdering(qint32 value)
{
    store<Write::Through>(m_ordering, value);
}
void clsFolder::letIndex(qint16 value)
{
    store<Write::StoreOnly>(m_index, value);
}
void clsFolder::letParentIndex(qint16 value)
{
    store<Write::StoreOnly>(m_parentIndex, value);
}
void clsFolder::letShowDeleted(bool value)
{
    store<Write::StoreOnly>(m_showDeleted, value);
}

} // namespace quarry

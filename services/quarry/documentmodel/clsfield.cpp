#include "services/quarry/documentmodel/clsfield.h"

#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/documentmodel/clsfieldlist.h"
#include "services/quarry/documentmodel/clsselectionlist.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsField::clsField()
{
    setDefaults();
}

clsField::~clsField() = default;

const automation::ClassInfo &clsField::automationClass()
{
    using M = automation::Members<clsField>;
    using P = service::ItemMembers<clsField>;
    using C = clsField;
    static const automation::ClassInfo info(typeLibrary(), u"clsField",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("Destroy", &C::Destroy),
                                                M::get("SelectionList", &C::SelectionList),
                                                P::writeThrough<&C::m_document>("Document"),
                                                P::readOnly<&C::m_id>("Id"),
                                                P::writeThrough<&C::m_availableFieldId>("AvailableFieldId"),
                                                P::writeThrough<&C::m_isMaster>("IsMaster"),
                                                P::writeThrough<&C::m_isMultiLine>("IsMultiLine"),
                                                P::writeThrough<&C::m_masterId>("MasterId"),
                                                P::readOnly<&C::m_partyId>("PartyId"),
                                                P::writeThrough<&C::m_prompt>("Prompt"),
                                                P::writeThrough<&C::m_value>("Value"),
                                                P::writeThrough<&C::m_bookmark>("Bookmark"),
                                                P::writeThrough<&C::m_parent>("Parent"),
                                                P::readOnly<&C::m_fieldType>("FieldType"),
                                                P::readOnly<&C::m_source>("Source"),
                                                P::readOnly<&C::m_fieldTable>("FieldTable"),
                                                P::readOnly<&C::m_fieldTableText>("FieldTableText"),
                                                P::readOnly<&C::m_fieldName>("FieldName"),
                                                P::readOnly<&C::m_fieldNameText>("FieldNameText"),
                                                P::readOnly<&C::m_size>("Size"),
                                                P::readOnly<&C::m_initialDisplay>("InitialDisplay"),
                                                P::readOnly<&C::m_availableComment>("AvailableComment"),
                                                P::writeThrough<&C::m_comment>("Comment"),
                                                P::storeOnly<&C::m_delimiter>("Delimiter"),
                                            }));
    return info;
}

void clsField::setDefaults()
{
    // The definition the field names survives a new start.
    m_document = -1;
    m_id = -1;
    m_isMaster = false;
    m_isMultiLine = false;
    m_masterId = -1;
    m_partyId = -1;
    m_prompt.clear();
    m_value.clear();
    m_bookmark.clear();
    m_parent = -1;
    m_fieldType = -1;
    m_source = -1;
    m_fieldTable = -1;
    m_fieldTableText.clear();
    m_fieldName.clear();
    m_fieldNameText.clear();
    m_size = -1;
    m_initialDisplay.clear();
    m_availableComment.clear();
    m_comment.clear();
    m_delimiter.clear();
    detach();
}

void clsField::Create()
{
    quietly([&] {
        // A new start: the selection list held before is let go.
        m_selection.reset();
        setDefaults();
    });
}

void clsField::Destroy()
{
    quietly([&] {
        releaseSelection();
        setDefaults();
    });
}

void clsField::releaseSelection()
{
    // Let go of it before destroying it, so that nothing reached from its
    // Destroy finds it still held here.
    if (m_selection) {
        const std::shared_ptr<clsSelectionList> held = std::move(m_selection);
        m_selection.reset();
        held->Destroy();
    }
}

bool clsField::selectionOutdated() const
{
    if (m_parent <= 0)
        return false;
    if (m_isMaster)
        return m_selection->PartyId() != m_partyId;
    return m_selection->MasterId() != m_masterId || m_selection->PartyId() != m_partyId;
}

void clsField::buildSelectionList()
{
    auto list = std::make_shared<clsSelectionList>();
    list->Create();
    list->setId(m_id);
    list->setTableId(m_fieldTable);
    list->setSelectionTable(m_fieldTableText);
    list->setSelectionName(m_fieldNameText);
    list->setDisplayDelimiter(m_delimiter);
    if (!m_isMaster) {
        // A dependant shows the record its master chose, of its party.
        list->setPartyId(m_partyId);
        list->setMasterId(m_masterId);
    } else if (m_parent > 0) {
        // A master below another master chooses among its party's records.
        list->setPartyId(m_partyId);
    } else {
        // A master of its own chooses among every record.
        list->setMasterId(0);
    }
    m_selection = list;
    list->Fill();
}

std::shared_ptr<clsSelectionList> clsField::SelectionList()
{
    quietly([&] {
        if (m_selection && !selectionOutdated())
            return;
        releaseSelection();
        buildSelectionList();
    });
    return m_selection;
}

void clsField::letDocument(qint32 value)
{
    store<Write::Through>(m_document, value);
}
void clsField::letAvailableFieldId(qint32 value)
{
    store<Write::Through>(m_availableFieldId, value);
}
void clsField::letIsMaster(bool value)
{
    store<Write::Through>(m_isMaster, value);
}
void clsField::letIsMultiLine(bool value)
{
    store<Write::Through>(m_isMultiLine, value);
}
void clsField::letMasterId(qint32 value)
{
    store<Write::Through>(m_masterId, value);
}
void clsField::letPrompt(const QString &value)
{
    store<Write::Through>(m_prompt, value);
}
void clsField::letValue(const QString &value)
{
    store<Write::Through>(m_value, value);
}
void clsField::letBookmark(const QString &value)
{
    store<Write::Through>(m_bookmark, value);
}
void clsField::letParent(qint32 value)
{
    store<Write::Through>(m_parent, value);
}
void clsField::letComment(const QString &value)
{
    store<Write::Through>(m_comment, value);
}
void clsField::letDelimiter(const QString &value)
{
    store<Write::StoreOnly>(m_delimiter, value);
}

} // namespace quarry

#include "services/quarry/documentmodel/clsfield.h"

#include "platform/automation/members.h"
#include "services/quarry/quarrytypelibrary.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/documentmodel/clsfieldlist.h"
#include "services/quarry/documentmodel/clsselectionlist.h"

namespace quarry {

clsField::clsField()
{
    setDefaults();
}

clsField::~clsField() = default;

const automation::ClassInfo &clsField::automationClass()
{
    using M = automation::Members<clsField>;
    using C = clsField;
    static const automation::ClassInfo info(typeLibrary(), u"clsField",
                                            {
                                                M::method("Create", &C::Create),
                                                M::method("Destroy", &C::Destroy),
                                                M::get("SelectionList", &C::SelectionList),
                                                M::get("Document", &C::Document),
                                                M::let("Document", &C::letDocument),
                                                M::get("Id", &C::Id),
                                                M::get("AvailableFieldId", &C::AvailableFieldId),
                                                M::let("AvailableFieldId", &C::letAvailableFieldId),
                                                M::get("IsMaster", &C::IsMaster),
                                                M::let("IsMaster", &C::letIsMaster),
                                                M::get("IsMultiLine", &C::IsMultiLine),
                                                M::let("IsMultiLine", &C::letIsMultiLine),
                                                M::get("MasterId", &C::MasterId),
                                                M::let("MasterId", &C::letMasterId),
                                                M::get("PartyId", &C::PartyId),
                                                M::get("Prompt", &C::Prompt),
                                                M::let("Prompt", &C::letPrompt),
                                                M::get("Value", &C::Value),
                                                M::let("Value", &C::letValue),
                                                M::get("Bookmark", &C::Bookmark),
                                                M::let("Bookmark", &C::letBookmark),
                                                M::get("Parent", &C::Parent),
                                                M::let("Parent", &C::letParent),
                                                M::get("FieldType", &C::FieldType),
                                                M::get("Source", &C::Source),
                                                M::get("FieldTable", &C::FieldTable),
                                                M::get("FieldTableText", &C::FieldTableText),
                                                M::get("FieldName", &C::FieldName),
                                                M::get("FieldNameText", &C::FieldNameText),
                                                M::get("Size", &C::Size),
                                                M::get("InitialDisplay", &C::InitialDisplay),
                                                M::get("AvailableComment", &C::AvailableComment),
                                                M::get("Comment", &C::Comment),
                                                M::let("Comment", &C::letComment),
                                                M::get("Delimiter", &C::Delimiter),
                                                M::let("Delimiter", &C::letDelimiter),
                                            });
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

template <typename T>
void clsField::store(T &member, const T &value)
{
    quietly([&] {
        member = value;
        writeThrough();
    });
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

qint32 clsField::Document()
{
    return m_document;
}

void clsField::letDocument(qint32 value)
{
    store(m_document, value);
}

qint32 clsField::Id()
{
    return m_id;
}

qint32 clsField::AvailableFieldId()
{
    return m_availableFieldId;
}

void clsField::letAvailableFieldId(qint32 value)
{
    store(m_availableFieldId, value);
}

bool clsField::IsMaster()
{
    return m_isMaster;
}

void clsField::letIsMaster(bool value)
{
    store(m_isMaster, value);
}

bool clsField::IsMultiLine()
{
    return m_isMultiLine;
}

void clsField::letIsMultiLine(bool value)
{
    store(m_isMultiLine, value);
}

qint32 clsField::MasterId()
{
    return m_masterId;
}

void clsField::letMasterId(qint32 value)
{
    store(m_masterId, value);
}

qint32 clsField::PartyId()
{
    return m_partyId;
}

QString clsField::Prompt()
{
    return m_prompt;
}

void clsField::letPrompt(const QString &value)
{
    store(m_prompt, value);
}

QString clsField::Value()
{
    return m_value;
}

void clsField::letValue(const QString &value)
{
    store(m_value, value);
}

QString clsField::Bookmark()
{
    return m_bookmark;
}

void clsField::letBookmark(const QString &value)
{
    store(m_bookmark, value);
}

qint32 clsField::Parent()
{
    return m_parent;
}

void clsField::letParent(qint32 value)
{
    store(m_parent, value);
}

qint32 clsField::FieldType()
{
    return m_fieldType;
}

qint32 clsField::Source()
{
    return m_source;
}

qint32 clsField::FieldTable()
{
    return m_fieldTable;
}

QString clsField::FieldTableText()
{
    return m_fieldTableText;
}

QString clsField::FieldName()
{
    return m_fieldName;
}

QString clsField::FieldNameText()
{
    return m_fieldNameText;
}

qint32 clsField::Size()
{
    return m_size;
}

QString clsField::InitialDisplay()
{
    return m_initialDisplay;
}

QString clsField::AvailableComment()
{
    return m_availableComment;
}

QString clsField::Comment()
{
    return m_comment;
}

void clsField::letComment(const QString &value)
{
    store(m_comment, value);
}

QString clsField::Delimiter()
{
    return m_delimiter;
}

void clsField::letDelimiter(const QString &value)
{
    // Not a column: the let only stores.
    m_delimiter = value;
}

} // namespace quarry

#pragma once

#include "services/quarry/core/listitem.h"

#include <QString>

#include <memory>

namespace quarry {

class clsFieldList;
class clsSelectionList;

// One variable field of a document or template: its row of table Field, a
// copy of its definition's data (filled by the list from the thread's
// definition cache), and on demand the values it can take.
//
// A field that reads its values from a table can be a master, which
// chooses a record, or a dependant of a master (its Parent), which shows
// the columns of the record its master chose. The writing lets store their
// value and then write the field through the list that holds it.
class clsField : public ListItem<clsField, clsFieldList>
{
public:
    clsField();
    ~clsField() override;

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order.
    void Create();
    void Destroy();
    std::shared_ptr<clsSelectionList> SelectionList();
    qint32 Document() const { return m_document; }
    void letDocument(qint32 value);
    qint32 Id() const { return m_id; }
    qint32 AvailableFieldId() const { return m_availableFieldId; }
    void letAvailableFieldId(qint32 value);
    bool IsMaster() const { return m_isMaster; }
    void letIsMaster(bool value);
    bool IsMultiLine() const { return m_isMultiLine; }
    void letIsMultiLine(bool value);
    qint32 MasterId() const { return m_masterId; }
    void letMasterId(qint32 value);
    qint32 PartyId() const { return m_partyId; }
    QString Prompt() const { return m_prompt; }
    void letPrompt(const QString &value);
    QString Value() const { return m_value; }
    void letValue(const QString &value);
    QString Bookmark() const { return m_bookmark; }
    void letBookmark(const QString &value);
    qint32 Parent() const { return m_parent; }
    void letParent(qint32 value);
    qint32 FieldType() const { return m_fieldType; }
    qint32 Source() const { return m_source; }
    qint32 FieldTable() const { return m_fieldTable; }
    QString FieldTableText() const { return m_fieldTableText; }
    QString FieldName() const { return m_fieldName; }
    QString FieldNameText() const { return m_fieldNameText; }
    qint32 Size() const { return m_size; }
    QString InitialDisplay() const { return m_initialDisplay; }
    QString AvailableComment() const { return m_availableComment; }
    QString Comment() const { return m_comment; }
    void letComment(const QString &value);
    QString Delimiter() const { return m_delimiter; }
    // Not a column: the let only stores.
    void letDelimiter(const QString &value);

    // Component-internal, each only storing its value: the row's numbering
    // and party (set by the list), the definition's data (set from the
    // definition cache), and the chosen record as the list's update
    // settles it.
    void setId(qint32 id) { m_id = id; }
    void setPartyId(qint32 value) { m_partyId = value; }
    void setFieldType(qint32 value) { m_fieldType = value; }
    void setSource(qint32 value) { m_source = value; }
    void setFieldTable(qint32 value) { m_fieldTable = value; }
    void setFieldTableText(const QString &value) { m_fieldTableText = value; }
    void setFieldName(const QString &value) { m_fieldName = value; }
    void setFieldNameText(const QString &value) { m_fieldNameText = value; }
    void setSize(qint32 value) { m_size = value; }
    void setInitialDisplay(const QString &value) { m_initialDisplay = value; }
    void setAvailableComment(const QString &value) { m_availableComment = value; }
    void setMasterId(qint32 value) { m_masterId = value; }
    void setPrompt(const QString &value) { m_prompt = value; }
    void setComment(const QString &value) { m_comment = value; }

private:
    void setDefaults();
    // Whether the held selection list no longer shows what the field needs:
    // a dependant whose record or party changed.
    bool selectionOutdated() const;
    // Destroys the held selection list, if any.
    void releaseSelection();
    void buildSelectionList();

    std::shared_ptr<clsSelectionList> m_selection;
    qint32 m_document;
    qint32 m_id;
    qint32 m_availableFieldId = 0; // kept by Create and Destroy
    bool m_isMaster;
    bool m_isMultiLine;
    qint32 m_masterId;
    qint32 m_partyId;
    QString m_prompt;
    QString m_value;
    QString m_bookmark;
    qint32 m_parent;
    qint32 m_fieldType;
    qint32 m_source;
    qint32 m_fieldTable;
    QString m_fieldTableText;
    QString m_fieldName;
    QString m_fieldNameText;
    qint32 m_size;
    QString m_initialDisplay;
    QString m_availableComment;
    QString m_comment;
    QString m_delimiter;
};

} // namespace quarry

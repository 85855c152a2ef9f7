#pragma once

#include "services/quarry/core/listitem.h"

#include <QString>

namespace quarry {

class clsAvailableFieldList;

// One field definition: a row of table AvailableField. It says what kind
// of field a document can carry and, for values read from a table, which
// table and columns make up a value. Every let but Id writes through the
// list that holds the definition.
//
// The four texts (field type, source, table and column names) are looked
// up on first read and kept for the life of the object while they are not
// empty: a later change of the number they stand for does not refresh them.
class clsAvailableField : public ListItem<clsAvailableField, clsAvailableFieldList>
{
public:
    clsAvailableField();

    static const automation::ClassInfo &automationClass();

    // Interface members, in interface order.
    void Create();
    void Destroy();
    qint32 Id() const { return m_id; }
    // The id names the row; changing it writes nothing.
    void letId(qint32 value);
    qint32 FieldType() const { return m_fieldType; }
    void letFieldType(qint32 value);
    QString FieldTypeText();
    QString FieldDelimiter() const { return m_delimiter; }
    void letFieldDelimiter(const QString &value);
    qint32 Source() const { return m_source; }
    void letSource(qint32 value);
    QString SourceText();
    qint32 Table() const { return m_table; }
    void letTable(qint32 value);
    QString TableText();
    QString FieldName() const { return m_name; }
    void letFieldName(const QString &value);
    QString FieldNameText();
    qint32 Size() const { return m_size; }
    void letSize(qint32 value);
    QString InitialDisplay() const { return m_initialDisplay; }
    void letInitialDisplay(const QString &value);
    QString Comment() const { return m_comment; }
    void letComment(const QString &value);

    // Component-internal: set by the list, writing nothing.
    void setId(qint32 id) { m_id = id; }

private:
    void setDefaults();
    // A cached text: looked up while it is empty, kept once it is not.
    template <typename Lookup>
    QString cached(QString &text, Lookup &&lookup);

    qint32 m_id;
    qint32 m_fieldType;
    qint32 m_source;
    qint32 m_table;
    qint32 m_size;
    QString m_delimiter;
    QString m_name;
    QString m_initialDisplay;
    QString m_comment;
    QString m_fieldTypeText;
    QString m_sourceText;
    QString m_tableText;
    QString m_fieldNameText;
};

} // namespace quarry

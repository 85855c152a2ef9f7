#include "services/quarry/documentmodel/clsavailablefield.h"

#include "platform/automation/members.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/quarrytypelibrary.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"
#include "services/quarry/documentmodel/clsavailablefieldlist.h"

namespace quarry {

clsAvailableField::clsAvailableField()
{
    setDefaults();
}

const automation::ClassInfo &clsAvailableField::automationClass()
{
    using M = automation::Members<clsAvailableField>;
    using C = clsAvailableField;
    static const automation::ClassInfo info(typeLibrary(), u"clsAvailableField",
                                            {
                                                M::method("Create", &C::Create),
                                                M::method("Destroy", &C::Destroy),
                                                M::get("Id", &C::Id),
                                                M::let("Id", &C::letId),
                                                M::get("FieldType", &C::FieldType),
                                                M::let("FieldType", &C::letFieldType),
                                                M::get("FieldTypeText", &C::FieldTypeText),
                                                M::get("FieldDelimiter", &C::FieldDelimiter),
                                                M::let("FieldDelimiter", &C::letFieldDelimiter),
                                                M::get("Source", &C::Source),
                                                M::let("Source", &C::letSource),
                                                M::get("SourceText", &C::SourceText),
                                                M::get("Table", &C::Table),
                                                M::let("Table", &C::letTable),
                                                M::get("TableText", &C::TableText),
                                                M::get("FieldName", &C::FieldName),
                                                M::let("FieldName", &C::letFieldName),
                                                M::get("FieldNameText", &C::FieldNameText),
                                                M::get("Size", &C::Size),
                                                M::let("Size", &C::letSize),
                                                M::get("InitialDisplay", &C::InitialDisplay),
                                                M::let("InitialDisplay", &C::letInitialDisplay),
                                                M::get("Comment", &C::Comment),
                                                M::let("Comment", &C::letComment),
                                            });
    return info;
}

void clsAvailableField::setDefaults()
{
    m_id = 0;
    m_fieldType = 0;
    m_source = 0;
    m_table = 0;
    m_size = 0;
    m_delimiter.clear();
    m_name.clear();
    m_initialDisplay.clear();
    m_comment.clear();
    m_fieldTypeText.clear();
    m_sourceText.clear();
    m_tableText.clear();
    m_fieldNameText.clear();
    detach();
}

void clsAvailableField::Create()
{
    quietly([&] { setDefaults(); });
}

void clsAvailableField::Destroy()
{
    quietly([&] { setDefaults(); });
}

template <typename T>
void clsAvailableField::store(T &member, const T &value)
{
    quietly([&] {
        member = value;
        writeThrough();
    });
}

template <typename Lookup>
QString clsAvailableField::cached(QString &text, Lookup &&lookup)
{
    quietly([&] {
        if (text.isEmpty())
            text = lookup();
    });
    return text;
}

qint32 clsAvailableField::Id()
{
    return m_id;
}

void clsAvailableField::letId(qint32 value)
{
    // The id names the row; changing it writes nothing.
    m_id = value;
}

qint32 clsAvailableField::FieldType()
{
    return m_fieldType;
}

void clsAvailableField::letFieldType(qint32 value)
{
    store(m_fieldType, value);
}

QString clsAvailableField::FieldTypeText()
{
    return cached(m_fieldTypeText, [&] { return sQELM::GetTypeTitle(envZYNFieldType, m_fieldType); });
}

QString clsAvailableField::FieldDelimiter()
{
    return m_delimiter;
}

void clsAvailableField::letFieldDelimiter(const QString &value)
{
    store(m_delimiter, value);
}

qint32 clsAvailableField::Source()
{
    return m_source;
}

void clsAvailableField::letSource(qint32 value)
{
    store(m_source, value);
}

QString clsAvailableField::SourceText()
{
    return cached(m_sourceText, [&] { return sQELM::GetTypeTitle(envZYNSourceCode, m_source); });
}

qint32 clsAvailableField::Table()
{
    return m_table;
}

void clsAvailableField::letTable(qint32 value)
{
    store(m_table, value);
}

QString clsAvailableField::TableText()
{
    // The title of the table group's own row, whatever group the id is in.
    return cached(m_tableText, [&] { return sQELM::GetTypeTitleById(m_table); });
}

QString clsAvailableField::FieldName()
{
    return m_name;
}

void clsAvailableField::letFieldName(const QString &value)
{
    store(m_name, value);
}

QString clsAvailableField::FieldNameText()
{
    // The column names: the titles of the listed entries of the table's
    // group, joined by ",".
    return cached(m_fieldNameText, [&] { return sQELM::GetTypeTitles(m_table, m_name); });
}

qint32 clsAvailableField::Size()
{
    return m_size;
}

void clsAvailableField::letSize(qint32 value)
{
    store(m_size, value);
}

QString clsAvailableField::InitialDisplay()
{
    return m_initialDisplay;
}

void clsAvailableField::letInitialDisplay(const QString &value)
{
    store(m_initialDisplay, value);
}

QString clsAvailableField::Comment()
{
    return m_comment;
}

void clsAvailableField::letComment(const QString &value)
{
    store(m_comment, value);
}

} // namespace quarry

#include "services/quarry/documentmodel/clsavailablefield.h"

#include "platform/automation/members.h"
#include "services/common/itemmembers.h"
#include "services/quarry/core/enumerations.h"
#include "services/quarry/core/quiet.h"
#include "services/quarry/core/sqelm.h"
#include "services/quarry/documentmodel/clsavailablefieldlist.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

clsAvailableField::clsAvailableField()
{
    setDefaults();
}

const automation::ClassInfo &clsAvailableField::automationClass()
{
    using M = automation::Members<clsAvailableField>;
    using P = service::ItemMembers<clsAvailableField>;
    using C = clsAvailableField;
    static const automation::ClassInfo info(typeLibrary(), u"clsAvailableField",
                                            service::memberTable({
                                                M::method("Create", &C::Create),
                                                M::method("Destroy", &C::Destroy),
                                                P::storeOnly<&C::m_id>("Id"),
                                                P::writeThrough<&C::m_fieldType>("FieldType"),
                                                M::get("FieldTypeText", &C::FieldTypeText),
                                                P::writeThrough<&C::m_delimiter>("FieldDelimiter"),
                                                P::writeThrough<&C::m_source>("Source"),
                                                M::get("SourceText", &C::SourceText),
                                                P::writeThrough<&C::m_table>("Table"),
                                                M::get("TableText", &C::TableText),
                                                P::writeThrough<&C::m_name>("FieldName"),
                                                M::get("FieldNameText", &C::FieldNameText),
                                                P::writeThrough<&C::m_size>("Size"),
                                                P::writeThrough<&C::m_initialDisplay>("InitialDisplay"),
                                                P::writeThrough<&C::m_comment>("Comment"),
                                            }));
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

template <typename Lookup>
QString clsAvailableField::cached(QString &text, Lookup &&lookup)
{
    quietly([&] {
        if (text.isEmpty())
            text = lookup();
    });
    return text;
}

QString clsAvailableField::FieldTypeText()
{
    return cached(m_fieldTypeText, [&] { return sQELM::GetTypeTitle(envZYNFieldType, m_fieldType); });
}

QString clsAvailableField::SourceText()
{
    return cached(m_sourceText, [&] { return sQELM::GetTypeTitle(envZYNSourceCode, m_source); });
}

QString clsAvailableField::TableText()
{
    // The title of the table group's own row, whatever group the id is in.
    return cached(m_tableText, [&] { return sQELM::GetTypeTitleById(m_table); });
}

QString clsAvailableField::FieldNameText()
{
    // The column names: the titles of the listed entries of the table's
    // group, joined by ",".
    return cached(m_fieldNameText, [&] { return sQELM::GetTypeTitles(m_table, m_name); });
}

void clsAvailableField::letId(qint32 value)
{
    store<Write::StoreOnly>(m_id, value);
}
void clsAvailableField::letFieldType(qint32 value)
{
    store<Write::Through>(m_fieldType, value);
}
void clsAvailableField::letFieldDelimiter(const QString &value)
{
    store<Write::Through>(m_delimiter, value);
}
void clsAvailableField::letSource(qint32 value)
{
    store<Write::Through>(m_source, value);
}
void clsAvailableField::letTable(qint32 value)
{
    store<Write::Through>(m_table, value);
}
void clsAvailableField::letFieldName(const QString &value)
{
    store<Write::Through>(m_name, value);
}
void clsAvailableField::letSize(qint32 value)
{
    store<Write::Through>(m_size, value);
}
void clsAvailableField::letInitialDisplay(const QString &value)
{
    store<Write::Through>(m_initialDisplay, value);
}
void clsAvailableField::letComment(const QString &value)
{
    store<Write::Through>(m_comment, value);
}

} // namespace quarry

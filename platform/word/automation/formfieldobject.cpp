#include "platform/word/automation/formfieldobject.h"

#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/rangeobject.h"
#include "platform/word/automation/worderror.h"

#include "platform/automation/members.h"
#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"

namespace wordauto {

const automation::ClassInfo &FormFieldObject::automationClass()
{
    using M = automation::Members<FormFieldObject>;
    static const automation::ClassInfo info(QStringLiteral("FormField"),
                                            {
                                                M::get("Name", &FormFieldObject::Name),
                                                M::let("Name", &FormFieldObject::letName),
                                                M::get("Result", &FormFieldObject::Result),
                                                M::let("Result", &FormFieldObject::letResult),
                                                M::get("Type", &FormFieldObject::Type),
                                                M::get("Range", &FormFieldObject::Range),
                                                M::method("Select", &FormFieldObject::Select),
                                            });
    return info;
}

const word::FormField &FormFieldObject::options() const
{
    const word::Document &d = m_doc->document();
    if (m_id < 0 || m_id >= d.fieldCount() || !d.field(m_id).alive || !d.field(m_id).isFormField())
        throw WordError::noSuchMember();
    return *d.field(m_id).formField;
}

QString FormFieldObject::Name() const
{
    return options().name;
}

void FormFieldObject::letName(const QString &value)
{
    word::FormField o = options();
    o.name = value.trimmed();
    m_doc->document().setFormField(m_id, o);
    m_doc->changed();
}

QString FormFieldObject::Result() const
{
    const word::FormField &o = options();
    if (o.type == word::FormFieldType::CheckBox)
        return o.isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (o.type == word::FormFieldType::DropDown)
        return o.selectedEntry();
    return m_doc->document().fieldResult(m_id);
}

void FormFieldObject::letResult(const automation::Variant &value)
{
    options();
    if (!m_doc->document().setFieldResult(m_id, ArgumentValues::text(value)))
        throw WordError::commandFailed(QStringLiteral("the field does not take that result"));
    m_doc->changed();
}

qint32 FormFieldObject::Type() const
{
    switch (options().type) {
    case word::FormFieldType::CheckBox:
        return 71;
    case word::FormFieldType::DropDown:
        return 83;
    case word::FormFieldType::Text:
        break;
    }
    return 70;
}

std::shared_ptr<RangeObject> FormFieldObject::Range() const
{
    options();
    const auto &s = m_doc->document().structure();
    const int i = s.fieldById(m_id);
    return std::make_shared<RangeObject>(m_doc, s.fields[size_t(i)].begin, s.fields[size_t(i)].end + 1);
}

void FormFieldObject::Select()
{
    options();
    const auto &s = m_doc->document().structure();
    const int i = s.fieldById(m_id);
    m_doc->selection().select(s.fields[size_t(i)].begin, s.fields[size_t(i)].end + 1);
    m_doc->changed();
}

} // namespace wordauto

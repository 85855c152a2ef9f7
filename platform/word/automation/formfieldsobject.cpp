#include "platform/word/automation/formfieldsobject.h"

#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/formfieldobject.h"
#include "platform/word/automation/worderror.h"

#include "platform/automation/members.h"
#include "platform/word/model/document.h"

namespace wordauto {

const automation::ClassInfo &FormFieldsObject::automationClass()
{
    using M = automation::Members<FormFieldsObject>;
    static const automation::ClassInfo info(QStringLiteral("FormFields"),
                                            {
                                                M::get("Count", &FormFieldsObject::Count),
                                                M::get("Item", &FormFieldsObject::Item, {"Index"})
                                                    .id(automation::DispIdValue),
                                            });
    return info;
}

qint32 FormFieldsObject::Count() const
{
    return qint32(m_doc->document().formFields().size());
}

std::shared_ptr<FormFieldObject> FormFieldsObject::Item(const automation::Variant &Index) const
{
    const word::Document &d = m_doc->document();
    if (Index.type() == automation::Variant::Type::String) {
        const int id = d.formFieldByName(Index.toString());
        if (id < 0)
            throw WordError::noSuchMember();
        return std::make_shared<FormFieldObject>(m_doc, id);
    }
    const auto fields = d.formFields();
    const int i = ArgumentValues::integer(Index, 0);
    if (i < 1 || i > int(fields.size()))
        throw WordError::noSuchMember();
    return std::make_shared<FormFieldObject>(m_doc, fields[size_t(i - 1)].id);
}

} // namespace wordauto

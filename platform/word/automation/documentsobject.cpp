#include "platform/word/automation/documentsobject.h"

#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/documentobject.h"
#include "platform/word/automation/worderror.h"

#include "platform/automation/members.h"

namespace wordauto {

using A = ArgumentValues;

const automation::ClassInfo &DocumentsObject::automationClass()
{
    using M = automation::Members<DocumentsObject>;
    static const automation::ClassInfo
        info(QStringLiteral("Documents"),
             {
                 M::get("Count", &DocumentsObject::Count),
                 M::get("Item", &DocumentsObject::Item, {"Index"}).id(automation::DispIdValue),
                 M::method("Open", &DocumentsObject::Open,
                           {"FileName", "ConfirmConversions", "ReadOnly", "AddToRecentFiles", "PasswordDocument",
                            "PasswordTemplate", "Revert", "WritePasswordDocument", "WritePasswordTemplate", "Format"}),
                 M::method("Add", &DocumentsObject::Add, {"Template", "NewTemplate"}),
                 M::method("Close", &DocumentsObject::Close, {"SaveChanges", "OriginalFormat", "RouteDocument"}),
             });
    return info;
}

qint32 DocumentsObject::Count() const
{
    return qint32(m_instance->documents().size());
}

std::shared_ptr<DocumentObject> DocumentsObject::Item(V Index) const
{
    const auto &all = m_instance->documents();
    if (Index.type() == automation::Variant::Type::String) {
        for (const DocumentRef &doc : all)
            if (doc->name().compare(Index.toString(), Qt::CaseInsensitive) == 0)
                return std::make_shared<DocumentObject>(doc);
        throw WordError::noSuchMember();
    }
    const int i = A::integer(Index, 0);
    if (i < 1 || i > int(all.size()))
        throw WordError::noSuchMember();
    return std::make_shared<DocumentObject>(all[size_t(i - 1)]);
}

std::shared_ptr<DocumentObject> DocumentsObject::Open(V FileName, V, V, V, V, V, V, V, V, V)
{
    return std::make_shared<DocumentObject>(m_instance->open(A::plainText(FileName)));
}

std::shared_ptr<DocumentObject> DocumentsObject::Add(V Template, V)
{
    return std::make_shared<DocumentObject>(m_instance->add(A::plainText(Template)));
}

void DocumentsObject::Close(V SaveChanges, V, V)
{
    const int choice = A::integer(SaveChanges, -2);
    const auto all = m_instance->documents();
    for (const DocumentRef &doc : all)
        m_instance->close(doc, choice == -1  ? Instance::SaveChoice::Save
                               : choice == 0 ? Instance::SaveChoice::DoNotSave
                                             : Instance::SaveChoice::Prompt);
}

} // namespace wordauto

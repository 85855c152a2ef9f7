#include "platform/word/automation/documentobject.h"

#include "platform/word/automation/applicationobject.h"
#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/bookmarksobject.h"
#include "platform/word/automation/formfieldsobject.h"
#include "platform/word/automation/forwardedmembers.h"
#include "platform/word/automation/instance.h"
#include "platform/word/automation/paragraphsobject.h"
#include "platform/word/automation/rangeobject.h"
#include "platform/word/automation/tablesobject.h"
#include "platform/word/automation/wordbasicobject.h"

#include "platform/automation/members.h"
#include "platform/word/model/document.h"

#include <QFileInfo>

namespace wordauto {

using A = ArgumentValues;

namespace {

automation::ObjectRef boundWordBasic(automation::Dispatch &self)
{
    return static_cast<DocumentObject &>(self).WordBasic();
}

std::vector<automation::Member> documentMembers()
{
    using M = automation::Members<DocumentObject>;
    std::vector<automation::Member> members{
        M::get("Name", &DocumentObject::Name).id(automation::DispIdValue),
        M::get("FullName", &DocumentObject::FullName),
        M::get("Path", &DocumentObject::Path),
        M::get("Saved", &DocumentObject::Saved),
        M::get("FormFields", &DocumentObject::FormFields),
        M::get("Bookmarks", &DocumentObject::Bookmarks),
        M::get("Paragraphs", &DocumentObject::Paragraphs),
        M::get("Tables", &DocumentObject::Tables),
        M::get("Content", &DocumentObject::Content),
        M::method("Range", &DocumentObject::Range, {"Start", "End"}),
        M::method("Save", &DocumentObject::Save),
        M::method("SaveAs", &DocumentObject::SaveAs,
                  {"FileName", "FileFormat", "LockComments", "Password", "AddToRecentFiles", "WritePassword",
                   "ReadOnlyRecommended", "EmbedTrueTypeFonts", "SaveNativePictureFormat", "SaveFormsData",
                   "SaveAsAOCELetter"}),
        M::method("Close", &DocumentObject::Close, {"SaveChanges", "OriginalFormat", "RouteDocument"}),
        M::method("PrintOut", &DocumentObject::PrintOut,
                  {"Background", "Append", "Range", "OutputFileName", "From", "To", "Item", "Copies", "Pages",
                   "PageType", "PrintToFile", "Collate", "FileName", "ActivePrinterMacGX", "ManualDuplexPrint"}),
        M::method("Activate", &DocumentObject::Activate),
        M::get("Application", &DocumentObject::Application),
        M::get("WordBasic", &DocumentObject::WordBasic),
    };
    QStringList own;
    for (const automation::Member &m : members)
        own.append(m.name());
    for (automation::Member &m : ForwardedMembers::of(WordBasicObject::attachedClass(), &boundWordBasic, own))
        members.push_back(std::move(m));
    return members;
}

} // namespace

const automation::ClassInfo &DocumentObject::automationClass()
{
    static const automation::ClassInfo info(QStringLiteral("Document"), documentMembers());
    return info;
}

QString DocumentObject::Name() const
{
    m_doc->host();
    return m_doc->name();
}

QString DocumentObject::FullName() const
{
    m_doc->host();
    return m_doc->path().isEmpty() ? m_doc->name() : m_doc->path();
}

QString DocumentObject::Path() const
{
    m_doc->host();
    return m_doc->path().isEmpty() ? QString() : QFileInfo(m_doc->path()).absolutePath();
}

bool DocumentObject::Saved() const
{
    m_doc->host();
    return !m_doc->isModified();
}

std::shared_ptr<FormFieldsObject> DocumentObject::FormFields() const
{
    m_doc->host();
    return std::make_shared<FormFieldsObject>(m_doc);
}

std::shared_ptr<BookmarksObject> DocumentObject::Bookmarks() const
{
    m_doc->host();
    return std::make_shared<BookmarksObject>(m_doc);
}

std::shared_ptr<ParagraphsObject> DocumentObject::Paragraphs() const
{
    m_doc->host();
    return std::make_shared<ParagraphsObject>(m_doc);
}

std::shared_ptr<TablesObject> DocumentObject::Tables() const
{
    m_doc->host();
    return std::make_shared<TablesObject>(m_doc);
}

std::shared_ptr<RangeObject> DocumentObject::Content() const
{
    return std::make_shared<RangeObject>(m_doc, 0, m_doc->document().length());
}

std::shared_ptr<RangeObject> DocumentObject::Range(V Start, V End) const
{
    const int length = m_doc->document().length();
    return std::make_shared<RangeObject>(m_doc, A::integer(Start, 0), A::integer(End, length));
}

void DocumentObject::Save()
{
    m_doc->instance()->save(*m_doc);
}

void DocumentObject::SaveAs(V FileName, V, V, V, V, V, V, V, V, V, V)
{
    m_doc->instance()->saveAs(*m_doc, A::plainText(FileName));
}

void DocumentObject::Close(V SaveChanges, V, V)
{
    const int choice = A::integer(SaveChanges, -2);
    m_doc->instance()->close(m_doc, choice == -1  ? Instance::SaveChoice::Save
                                    : choice == 0 ? Instance::SaveChoice::DoNotSave
                                                  : Instance::SaveChoice::Prompt);
}

void DocumentObject::PrintOut(V, V, V, V, V, V, V, V Copies, V, V, V, V, V, V, V)
{
    m_doc->instance()->print(*m_doc, A::integer(Copies, 1));
}

void DocumentObject::Activate()
{
    m_doc->instance()->activate(m_doc);
}

std::shared_ptr<ApplicationObject> DocumentObject::Application() const
{
    return std::make_shared<ApplicationObject>(m_doc->instance());
}

std::shared_ptr<WordBasicObject> DocumentObject::WordBasic() const
{
    m_doc->host();
    return WordBasicObject::attached(m_doc->instance(), m_doc);
}

} // namespace wordauto

#include "platform/word/automation/applicationobject.h"

#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/documentobject.h"
#include "platform/word/automation/documentsobject.h"
#include "platform/word/automation/filedocument.h"
#include "platform/word/automation/selectionobject.h"
#include "platform/word/automation/wordbasicobject.h"
#include "platform/word/automation/wordtypelibrary.h"

#include "platform/automation/members.h"

namespace wordauto {

using A = ArgumentValues;

const automation::ClassInfo &ApplicationObject::automationClass()
{
    using M = automation::Members<ApplicationObject>;
    static const automation::ClassInfo info(typeLibrary(), u"Application",
                                            {
                                                M::get("Name", &ApplicationObject::Name).id(automation::DispIdValue),
                                                M::get("Documents", &ApplicationObject::Documents),
                                                M::get("ActiveDocument", &ApplicationObject::ActiveDocument),
                                                M::get("Selection", &ApplicationObject::Selection),
                                                M::get("WordBasic", &ApplicationObject::WordBasic),
                                                M::get("Application", &ApplicationObject::Application),
                                                M::get("Visible", &ApplicationObject::Visible),
                                                M::let("Visible", &ApplicationObject::letVisible),
                                                M::get("Version", &ApplicationObject::Version),
                                                M::method("Quit", &ApplicationObject::Quit,
                                                          {"SaveChanges", "OriginalFormat", "RouteDocument"}),
                                                M::method("PrintOut", &ApplicationObject::PrintOut,
                                                          {"Background", "Append", "Range", "OutputFileName", "From",
                                                           "To", "Item", "Copies", "Pages", "PageType", "PrintToFile",
                                                           "Collate", "FileName", "ActivePrinterMacGX",
                                                           "ManualDuplexPrint"}),
                                            });
    return info;
}

ApplicationObject::ApplicationObject() : m_instance(Instance::start()) {}

std::shared_ptr<DocumentsObject> ApplicationObject::Documents() const
{
    m_instance->checkRunning();
    return std::make_shared<DocumentsObject>(m_instance);
}

std::shared_ptr<DocumentObject> ApplicationObject::ActiveDocument() const
{
    return std::make_shared<DocumentObject>(m_instance->activeDocument());
}

std::shared_ptr<SelectionObject> ApplicationObject::Selection() const
{
    return std::make_shared<SelectionObject>(m_instance->activeDocument());
}

std::shared_ptr<WordBasicObject> ApplicationObject::WordBasic() const
{
    m_instance->checkRunning();
    return WordBasicObject::attached(m_instance);
}

std::shared_ptr<ApplicationObject> ApplicationObject::Application() const
{
    m_instance->checkRunning();
    return std::make_shared<ApplicationObject>(m_instance);
}

bool ApplicationObject::Visible() const
{
    m_instance->checkRunning();
    return m_instance->isVisible();
}

void ApplicationObject::letVisible(bool value)
{
    m_instance->checkRunning();
    m_instance->setVisible(value);
}

QString ApplicationObject::Name() const
{
    return QStringLiteral("Microsoft Word");
}

QString ApplicationObject::Version() const
{
    return QStringLiteral("8.0");
}

void ApplicationObject::Quit(V, V, V)
{
    m_instance->quit();
}

void ApplicationObject::PrintOut(V, V, V, V, V, V, V, V Copies, V, V, V, V, V FileName, V, V)
{
    m_instance->checkRunning();
    const int copies = A::integer(Copies, 1);
    const QString file = A::plainText(FileName);
    if (!file.isEmpty()) {
        const auto doc = FileDocument::read(file);
        m_instance->print(doc->document(), file, copies);
        return;
    }
    m_instance->print(*m_instance->activeDocument(), copies);
}

} // namespace wordauto

#include "platform/word/view/embedding/containerautomation.h"

#include "platform/automation/createobject.h"

#include <exception>

namespace word {

namespace {

ContainerAutomation::Factory &factorySlot()
{
    static ContainerAutomation::Factory factory;
    return factory;
}

} // namespace

void ContainerAutomation::setFactory(Factory factory)
{
    factorySlot() = std::move(factory);
}

bool ContainerAutomation::hasFactory()
{
    return bool(factorySlot());
}

automation::ObjectRef ContainerAutomation::objectFor(DocumentContainer &container, QString *error)
{
    try {
        if (!factorySlot()) {
            // Loading the server library installs its factory.
            automation::createObject(QString::fromLatin1(serverProgId));
        }
        if (!factorySlot()) {
            if (error)
                *error = QStringLiteral("The word processor's automation server (\"%1\") gives no document objects.")
                             .arg(QString::fromLatin1(serverProgId));
            return nullptr;
        }
        automation::ObjectRef object = factorySlot()(container);
        if (!object && error)
            *error = QStringLiteral("The word processor's automation server made no document object.");
        return object;
    } catch (const std::exception &e) {
        if (error)
            *error = QStringLiteral("The document's automation object (\"%1\") is not available: %2")
                         .arg(QString::fromLatin1(serverProgId), QString::fromUtf8(e.what()));
    }
    return nullptr;
}

} // namespace word

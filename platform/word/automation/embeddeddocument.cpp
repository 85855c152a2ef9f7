#include "platform/word/automation/embeddeddocument.h"

#include "platform/word/automation/documentobject.h"
#include "platform/word/automation/instance.h"

namespace wordauto {

automation::ObjectRef EmbeddedDocument::create(std::shared_ptr<DocumentHost> host)
{
    const auto instance = Instance::embed(std::move(host));
    // The document object keeps the instance alive through its Application.
    struct Holder : DocumentObject
    {
        Holder(DocumentRef doc, std::shared_ptr<Instance> owner)
            : DocumentObject(std::move(doc)), instance(std::move(owner))
        {}
        std::shared_ptr<Instance> instance;
    };
    return std::make_shared<Holder>(instance->activeDocument(), instance);
}

} // namespace wordauto

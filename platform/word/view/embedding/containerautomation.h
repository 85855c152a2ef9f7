#pragma once

#include "platform/automation/variant.h"

#include <QString>

#include <functional>

namespace word {

class DocumentContainer;

// How a container reaches its document's automation object. The word
// processor's automation server installs a factory when it loads; the
// factory makes the object for a container (reaching its session, which it
// should hold weakly: a destroyed object then reports that it is gone).
// Until a factory is installed, asking for an object loads the server
// through the registered class "Word.Application", whose library installs
// its factory as it loads.
class ContainerAutomation
{
public:
    using Factory = std::function<automation::ObjectRef(DocumentContainer &)>;

    static void setFactory(Factory factory);
    static bool hasFactory();
    // The object, or Nothing with *error set.
    static automation::ObjectRef objectFor(DocumentContainer &container, QString *error = nullptr);

    static constexpr const char *serverProgId = "Word.Application";
};

} // namespace word

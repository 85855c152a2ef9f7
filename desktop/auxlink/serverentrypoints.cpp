#include "desktop/auxlink/auxlinktypelibrary.h"
#include "desktop/auxlink/qelmaids.h"

#include "platform/automation/serverlibrary.h"

namespace auxlink {

const automation::ServerLibrary &serverLibrary()
{
    static const automation::ServerLibrary library(typeLibrary(), {
                                                                      automation::ServerLibrary::creatable<QELMAids>(),
                                                                  });
    return library;
}

} // namespace auxlink

TARVEL_SERVER_ENTRY_POINTS(auxlink::serverLibrary)

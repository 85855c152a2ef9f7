#include "controls/tessel/tesselserver.h"

#include "controls/tessel/masterlist/ctlmasterlist.h"
#include "controls/tessel/name/ctlname.h"
#include "controls/tessel/partylist/ctlpartylist.h"
#include "controls/tessel/tesseltypelibrary.h"

namespace tessel {

const automation::ServerLibrary &serverLibrary()
{
    static const automation::ServerLibrary library(typeLibrary(),
                                                   {
                                                       // One line per control as it is built, in the library's order.
                                                       automation::ServerLibrary::creatable<ctlMasterList>(),
                                                       automation::ServerLibrary::creatable<ctlPartyList>(),
                                                       automation::ServerLibrary::creatable<ctlName>(),
                                                   });
    return library;
}

} // namespace tessel

// tarvel_server_register, tarvel_server_unregister, tarvel_server_class_factory
TARVEL_SERVER_ENTRY_POINTS(tessel::serverLibrary)

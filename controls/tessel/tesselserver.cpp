#include "controls/tessel/tesselserver.h"

#include "controls/tessel/address/ctladdress.h"
#include "controls/tessel/bank/ctlbank.h"
#include "controls/tessel/commpath/ctlcommpath.h"
#include "controls/tessel/masterlist/ctlmasterlist.h"
#include "controls/tessel/name/ctlname.h"
#include "controls/tessel/partylist/ctlpartylist.h"
#include "controls/tessel/skilllist/ctlskilllist.h"
#include "controls/tessel/skilllist/progroup.h"
#include "controls/tessel/telephone/ctltelephone.h"
#include "controls/tessel/tesseltypelibrary.h"

namespace tessel {

const automation::ServerLibrary &serverLibrary()
{
    static const automation::ServerLibrary library(typeLibrary(),
                                                   {
                                                       // One line per control as it is built, in the library's order.
                                                       automation::ServerLibrary::creatable<ctlMasterList>(),
                                                       automation::ServerLibrary::creatable<ctlPartyList>(),
                                                       automation::ServerLibrary::creatable<ctlAddress>(),
                                                       automation::ServerLibrary::creatable<ctlBank>(),
                                                       automation::ServerLibrary::creatable<ctlCommPath>(),
                                                       automation::ServerLibrary::creatable<ctlName>(),
                                                       automation::ServerLibrary::creatable<ctlSkillList>(),
                                                       automation::ServerLibrary::creatable<ctlTelephone>(),
                                                       automation::ServerLibrary::creatable<proGroup>(),
                                                   });
    return library;
}

} // namespace tessel

// tarvel_server_register, tarvel_server_unregister, tarvel_server_class_factory
TARVEL_SERVER_ENTRY_POINTS(tessel::serverLibrary)

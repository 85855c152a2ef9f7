#include "services/hearth/hearthserver.h"

#include "services/hearth/details/clsaccount.h"
#include "services/hearth/details/clsaccountlist.h"
#include "services/hearth/details/clsaddress.h"
#include "services/hearth/details/clsaddresslist.h"
#include "services/hearth/details/clscommpath.h"
#include "services/hearth/details/clscommpathlist.h"
#include "services/hearth/details/clsemployment.h"
#include "services/hearth/details/clsemploymentlist.h"
#include "services/hearth/details/clsphone.h"
#include "services/hearth/details/clsphonelist.h"
#include "services/hearth/details/clsskill.h"
#include "services/hearth/details/clsskilllist.h"
#include "services/hearth/hearthtypelibrary.h"
#include "services/hearth/parties/clsparty.h"
#include "services/hearth/parties/clspartylist.h"

namespace hearth {

const automation::ServerLibrary &serverLibrary()
{
    static const automation::ServerLibrary library(typeLibrary(),
                                                   {
                                                       // One line per class as it is built, in the library's order.
                                                       automation::ServerLibrary::creatable<clsParty>(),
                                                       automation::ServerLibrary::creatable<clsPartyList>(),
                                                       automation::ServerLibrary::creatable<clsAddress>(),
                                                       automation::ServerLibrary::creatable<clsAddressList>(),
                                                       automation::ServerLibrary::creatable<clsPhone>(),
                                                       automation::ServerLibrary::creatable<clsPhoneList>(),
                                                       automation::ServerLibrary::creatable<clsCommPath>(),
                                                       automation::ServerLibrary::creatable<clsCommPathList>(),
                                                       automation::ServerLibrary::creatable<clsAccount>(),
                                                       automation::ServerLibrary::creatable<clsAccountList>(),
                                                       automation::ServerLibrary::creatable<clsEmployment>(),
                                                       automation::ServerLibrary::creatable<clsEmploymentList>(),
                                                       automation::ServerLibrary::creatable<clsSkill>(),
                                                       automation::ServerLibrary::creatable<clsSkillList>(),
                                                   });
    return library;
}

} // namespace hearth

// tarvel_server_register, tarvel_server_unregister, tarvel_server_class_factory
TARVEL_SERVER_ENTRY_POINTS(hearth::serverLibrary)

#include "services/quarry/quarryserver.h"

#include "services/quarry/appraisals/clsappraisal.h"
#include "services/quarry/appraisals/clsappraisaldetail.h"
#include "services/quarry/appraisals/clsappraisaldetaillist.h"
#include "services/quarry/appraisals/clsappraisallist.h"
#include "services/quarry/appraisals/clsappraisalsource.h"
#include "services/quarry/appraisals/clsappraisalsourcelist.h"
#include "services/quarry/core/gqelm.h"
#include "services/quarry/documentmodel/clsavailablefield.h"
#include "services/quarry/documentmodel/clsavailablefieldlist.h"
#include "services/quarry/documentmodel/clsfield.h"
#include "services/quarry/documentmodel/clsfieldlist.h"
#include "services/quarry/documentmodel/clsselectiondata.h"
#include "services/quarry/documentmodel/clsselectionlist.h"
#include "services/quarry/masterlists/clsgroup.h"
#include "services/quarry/masterlists/clsgrouplist.h"
#include "services/quarry/masterlists/clstype.h"
#include "services/quarry/masterlists/clstypelist.h"
#include "services/quarry/quarrytypelibrary.h"

namespace quarry {

const automation::ServerLibrary &serverLibrary()
{
    static const automation::ServerLibrary library(typeLibrary(),
                                                   {
                                                       // One line per class as it is built, in the library's order.
                                                       automation::ServerLibrary::creatable<clsSelectionData>(),
                                                       automation::ServerLibrary::creatable<clsType>(),
                                                       automation::ServerLibrary::creatable<clsGroupList>(),
                                                       automation::ServerLibrary::creatable<clsGroup>(),
                                                       automation::ServerLibrary::creatable<clsAppraisal>(),
                                                       automation::ServerLibrary::creatable<clsAppraisalDetail>(),
                                                       automation::ServerLibrary::creatable<clsAppraisalDetailList>(),
                                                       automation::ServerLibrary::creatable<clsAppraisalList>(),
                                                       automation::ServerLibrary::creatable<clsField>(),
                                                       automation::ServerLibrary::creatable<clsAppraisalSourceList>(),
                                                       automation::ServerLibrary::creatable<clsAppraisalSource>(),
                                                       automation::ServerLibrary::creatable<clsFieldList>(),
                                                       automation::ServerLibrary::creatable<clsSelectionList>(),
                                                       automation::ServerLibrary::creatable<gQELM>(),
                                                       automation::ServerLibrary::creatable<clsAvailableFieldList>(),
                                                       automation::ServerLibrary::creatable<clsTypeList>(),
                                                       automation::ServerLibrary::creatable<clsAvailableField>(),
                                                   });
    return library;
}

} // namespace quarry

// tarvel_server_register, tarvel_server_unregister, tarvel_server_class_factory
TARVEL_SERVER_ENTRY_POINTS(quarry::serverLibrary)

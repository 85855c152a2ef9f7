#include "services/quarry/quarryserver.h"

#include "services/quarry/appraisals/clsappraisal.h"
#include "services/quarry/appraisals/clsappraisaldetail.h"
#include "services/quarry/appraisals/clsappraisaldetaillist.h"
#include "services/quarry/appraisals/clsappraisallist.h"
#include "services/quarry/appraisals/clsappraisalsource.h"
#include "services/quarry/appraisals/clsappraisalsourcelist.h"
#include "services/quarry/catalogue/clsfolder.h"
#include "services/quarry/catalogue/clsfolderlist.h"
#include "services/quarry/catalogue/clsproduct.h"
#include "services/quarry/catalogue/clsproductlist.h"
#include "services/quarry/catalogue/clstask.h"
#include "services/quarry/catalogue/clstasklist.h"
#include "services/quarry/core/gqelm.h"
#include "services/quarry/documentmodel/clsavailablefield.h"
#include "services/quarry/documentmodel/clsavailablefieldlist.h"
#include "services/quarry/documentmodel/clsfield.h"
#include "services/quarry/documentmodel/clsfieldlist.h"
#include "services/quarry/documentmodel/clsselectiondata.h"
#include "services/quarry/documentmodel/clsselectionlist.h"
#include "services/quarry/documents/clsdocglossary.h"
#include "services/quarry/documents/clsdocglossarylist.h"
#include "services/quarry/documents/clsdocument.h"
#include "services/quarry/documents/clsdocumentlist.h"
#include "services/quarry/documents/clsdocxref.h"
#include "services/quarry/documents/clsdocxreflist.h"
#include "services/quarry/documents/clsglossary.h"
#include "services/quarry/documents/clsglossarylist.h"
#include "services/quarry/documents/clstemplate.h"
#include "services/quarry/documents/clstemplatelist.h"
#include "services/quarry/documents/clsxref.h"
#include "services/quarry/documents/clsxreflist.h"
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
                                                       automation::ServerLibrary::creatable<clsXRef>(),
                                                       automation::ServerLibrary::creatable<clsTemplate>(),
                                                       automation::ServerLibrary::creatable<clsXRefList>(),
                                                       automation::ServerLibrary::creatable<clsGlossaryList>(),
                                                       automation::ServerLibrary::creatable<clsDocGlossary>(),
                                                       automation::ServerLibrary::creatable<clsDocXref>(),
                                                       automation::ServerLibrary::creatable<clsDocGlossaryList>(),
                                                       automation::ServerLibrary::creatable<clsDocXRefList>(),
                                                       automation::ServerLibrary::creatable<clsFolderList>(),
                                                       automation::ServerLibrary::creatable<clsFolder>(),
                                                       automation::ServerLibrary::creatable<clsTask>(),
                                                       automation::ServerLibrary::creatable<clsTaskList>(),
                                                       automation::ServerLibrary::creatable<clsProduct>(),
                                                       automation::ServerLibrary::creatable<clsAppraisal>(),
                                                       automation::ServerLibrary::creatable<clsAppraisalDetail>(),
                                                       automation::ServerLibrary::creatable<clsAppraisalDetailList>(),
                                                       automation::ServerLibrary::creatable<clsAppraisalList>(),
                                                       automation::ServerLibrary::creatable<clsField>(),
                                                       automation::ServerLibrary::creatable<clsAppraisalSourceList>(),
                                                       automation::ServerLibrary::creatable<clsAppraisalSource>(),
                                                       automation::ServerLibrary::creatable<clsFieldList>(),
                                                       automation::ServerLibrary::creatable<clsSelectionList>(),
                                                       automation::ServerLibrary::creatable<clsDocumentList>(),
                                                       automation::ServerLibrary::creatable<clsDocument>(),
                                                       automation::ServerLibrary::creatable<clsProductList>(),
                                                       automation::ServerLibrary::creatable<gQELM>(),
                                                       automation::ServerLibrary::creatable<clsAvailableFieldList>(),
                                                       automation::ServerLibrary::creatable<clsTypeList>(),
                                                       automation::ServerLibrary::creatable<clsAvailableField>(),
                                                       automation::ServerLibrary::creatable<clsTemplateList>(),
                                                       automation::ServerLibrary::creatable<clsGlossary>(),
                                                   });
    return library;
}

} // namespace quarry

// tarvel_server_register, tarvel_server_unregister, tarvel_server_class_factory
TARVEL_SERVER_ENTRY_POINTS(quarry::serverLibrary)

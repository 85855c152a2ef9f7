#include "clsnotelist.h"
#include "clswidget.h"
#include "clswidgetlist.h"
#include "gtestbed.h"
#include "testbedtypelibrary.h"

#include "platform/automation/serverlibrary.h"

namespace testbed {

const automation::ServerLibrary &serverLibrary()
{
    // clsRefused is in the type library but made by no factory.
    static const automation::ServerLibrary library(typeLibrary(),
                                                   {
                                                       automation::ServerLibrary::creatable<clsWidget>(),
                                                       automation::ServerLibrary::creatable<clsWidgetList>(),
                                                       automation::ServerLibrary::creatable<clsNoteList>(),
                                                       automation::ServerLibrary::creatable<gTestbed>(),
                                                   });
    return library;
}

} // namespace testbed

TARVEL_SERVER_ENTRY_POINTS(testbed::serverLibrary)

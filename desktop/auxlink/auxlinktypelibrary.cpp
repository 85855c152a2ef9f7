#include "desktop/auxlink/auxlinktypelibrary.h"

namespace auxlink {

const automation::TypeLibrary &typeLibrary()
{
    static const automation::TypeLibrary library(QStringLiteral("Auxlink"), ids::library, 1, 0, 0x409,
                                                 {
                                                     {QStringLiteral("QELMAids"), ids::QELMAids,
                                                      QStringLiteral("_QELMAids"), ids::_QELMAids},
                                                 });
    return library;
}

} // namespace auxlink

#include "platform/word/automation/wordtypelibrary.h"

namespace wordauto {

const automation::TypeLibrary &typeLibrary()
{
    static const automation::TypeLibrary library(QStringLiteral("Word"), ids::library, 8, 0, 0x409,
                                                 {
                                                     {QStringLiteral("Basic"), ids::basic, QStringLiteral("WordBasic"),
                                                      ids::basicInterface},
                                                     {QStringLiteral("Application"), ids::application,
                                                      QStringLiteral("_Application"), ids::applicationInterface},
                                                     {QStringLiteral("Application.WordBasic"), ids::applicationWordBasic,
                                                      QStringLiteral("_WordBasic"), ids::applicationWordBasicInterface},
                                                 });
    return library;
}

} // namespace wordauto

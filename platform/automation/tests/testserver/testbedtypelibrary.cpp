#include "testbedtypelibrary.h"

namespace testbed {

const automation::TypeLibrary &typeLibrary()
{
    static const automation::TypeLibrary
        library(QStringLiteral("Testbed"), ids::library, 3, 1, 0x409,
                {
                    {QStringLiteral("clsWidget"), ids::clsWidget, QStringLiteral("_clsWidget"), ids::_clsWidget},
                    {QStringLiteral("clsWidgetList"), ids::clsWidgetList, QStringLiteral("_clsWidgetList"),
                     ids::_clsWidgetList},
                    {QStringLiteral("clsNoteList"), ids::clsNoteList, QStringLiteral("_clsNoteList"), ids::_clsNoteList},
                    {QStringLiteral("gTestbed"), ids::gTestbed, QStringLiteral("_gTestbed"), ids::_gTestbed, true},
                    {QStringLiteral("clsRefused"), ids::clsRefused, QStringLiteral("_clsRefused"), ids::_clsRefused},
                },
                {
                    {QStringLiteral("entTBShape"),
                     ids::entTBShape,
                     {{QStringLiteral("envTBRound"), envTBRound}, {QStringLiteral("envTBSquare"), envTBSquare}}},
                });
    return library;
}

} // namespace testbed

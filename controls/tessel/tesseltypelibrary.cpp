#include "controls/tessel/tesseltypelibrary.h"

#include "controls/tessel/core/identifiers.h"

namespace tessel {

namespace {

// A control with its default interface "_" + the class and its event
// interface "__" + the class.
#define TESSEL_CONTROL(name) \
    automation::TypeLibrary::Class \
    { \
        QStringLiteral(#name), clsid::name, QStringLiteral("_" #name), iid::_##name, false, \
            QStringLiteral("__" #name), iid::__##name \
    }
// A class that raises no events.
#define TESSEL_CLASS(name) \
    automation::TypeLibrary::Class \
    { \
        QStringLiteral(#name), clsid::name, QStringLiteral("_" #name), iid::_##name \
    }

std::vector<automation::TypeLibrary::Class> classes()
{
    return {
        TESSEL_CONTROL(ctlMasterList), TESSEL_CONTROL(ctlPartyList), TESSEL_CLASS(ctlAddress),
        TESSEL_CLASS(ctlBank),         TESSEL_CONTROL(ctlCommPath),  TESSEL_CONTROL(ctlName),
        TESSEL_CLASS(ctlSkillList),    TESSEL_CLASS(ctlTelephone),   TESSEL_CLASS(proGroup),
    };
}

#undef TESSEL_CONTROL
#undef TESSEL_CLASS

} // namespace

const automation::TypeLibrary &typeLibrary()
{
    static const automation::TypeLibrary library(QStringLiteral("Tessel"), libraryId, 606, 0, 0x409, classes(), {},
                                                 {{QStringLiteral("stdole"), 2, 0},
                                                  {QStringLiteral("Quarry"), 150, 0},
                                                  {QStringLiteral("Hearth"), 1, 0}});
    return library;
}

const automation::EventInterface &masterListEvents()
{
    static const automation::EventInterface events(QStringLiteral("__ctlMasterList"), iid::__ctlMasterList,
                                                   {{QStringLiteral("ItemSelected"),
                                                     event::ItemSelected,
                                                     {"lngSelectedId", "strSelectedValue"}},
                                                    {QStringLiteral("OnExit"), event::OnExit, {}}});
    return events;
}

const automation::EventInterface &partyListEvents()
{
    static const automation::EventInterface events(QStringLiteral("__ctlPartyList"), iid::__ctlPartyList,
                                                   {{QStringLiteral("ItemSelected"),
                                                     event::ItemSelected,
                                                     {"lngSelectedId", "strSelectedValue"}}});
    return events;
}

const automation::EventInterface &commPathEvents()
{
    static const automation::EventInterface events(QStringLiteral("__ctlCommPath"), iid::__ctlCommPath,
                                                   {{QStringLiteral("CommPathSelected"),
                                                     event::CommPathSelected,
                                                     {"strSelectedValue"}}});
    return events;
}

const automation::EventInterface &nameEvents()
{
    static const automation::EventInterface events(QStringLiteral("__ctlName"), iid::__ctlName,
                                                   {{QStringLiteral("InvalidProperty"),
                                                     event::InvalidProperty,
                                                     {"strType", "strPropertyName"}}});
    return events;
}

} // namespace tessel

#pragma once

#include "platform/automation/events.h"
#include "platform/automation/typelibrary.h"

namespace tessel {

// Tessel's type library: "Tessel" 606.0, locale 0x409, its eight controls
// and the property page in the library's order, each with its default dual
// interface and, where it raises events, its event interface; it refers to
// Quarry's library (entZYNTypeGroup) and Hearth's (entZYNPartyType,
// entZYNPartySubType).
const automation::TypeLibrary &typeLibrary();

// The event interfaces, parameters in order.
const automation::EventInterface &masterListEvents();
const automation::EventInterface &partyListEvents();
const automation::EventInterface &commPathEvents();
const automation::EventInterface &nameEvents();

} // namespace tessel

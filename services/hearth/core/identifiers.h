#pragma once

#include "platform/automation/guid.h"

#include <QUuid>

// The fixed identities of Hearth's type library, chosen once for this suite
// and kept: the control library and the programs create the classes by
// these ids and bind to the interfaces by them. One base, the last byte
// telling which: 00 the library, 01-0E the classes in the library's order,
// 41-4E their default interfaces in the same order, 81-83 the enumerations.
// Header only, so that a client creates a class by its id without linking
// the library.
namespace hearth {

inline constexpr QUuid libraryId = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0000}");

// Class ids, in the library's order.
namespace clsid {
inline constexpr QUuid clsParty = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0001}");
inline constexpr QUuid clsPartyList = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0002}");
inline constexpr QUuid clsAddress = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0003}");
inline constexpr QUuid clsAddressList = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0004}");
inline constexpr QUuid clsPhone = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0005}");
inline constexpr QUuid clsPhoneList = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0006}");
inline constexpr QUuid clsCommPath = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0007}");
inline constexpr QUuid clsCommPathList = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0008}");
inline constexpr QUuid clsAccount = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0009}");
inline constexpr QUuid clsAccountList = automation::guid("{2D54E85A-C767-413C-A555-52E7682B000A}");
inline constexpr QUuid clsEmployment = automation::guid("{2D54E85A-C767-413C-A555-52E7682B000B}");
inline constexpr QUuid clsEmploymentList = automation::guid("{2D54E85A-C767-413C-A555-52E7682B000C}");
inline constexpr QUuid clsSkill = automation::guid("{2D54E85A-C767-413C-A555-52E7682B000D}");
inline constexpr QUuid clsSkillList = automation::guid("{2D54E85A-C767-413C-A555-52E7682B000E}");
} // namespace clsid

// Ids of the default interfaces, named after them.
namespace iid {
inline constexpr QUuid _clsParty = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0041}");
inline constexpr QUuid _clsPartyList = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0042}");
inline constexpr QUuid _clsAddress = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0043}");
inline constexpr QUuid _clsAddressList = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0044}");
inline constexpr QUuid _clsPhone = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0045}");
inline constexpr QUuid _clsPhoneList = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0046}");
inline constexpr QUuid _clsCommPath = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0047}");
inline constexpr QUuid _clsCommPathList = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0048}");
inline constexpr QUuid _clsAccount = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0049}");
inline constexpr QUuid _clsAccountList = automation::guid("{2D54E85A-C767-413C-A555-52E7682B004A}");
inline constexpr QUuid _clsEmployment = automation::guid("{2D54E85A-C767-413C-A555-52E7682B004B}");
inline constexpr QUuid _clsEmploymentList = automation::guid("{2D54E85A-C767-413C-A555-52E7682B004C}");
inline constexpr QUuid _clsSkill = automation::guid("{2D54E85A-C767-413C-A555-52E7682B004D}");
inline constexpr QUuid _clsSkillList = automation::guid("{2D54E85A-C767-413C-A555-52E7682B004E}");
} // namespace iid

// Ids of the enumerations.
namespace enumid {
inline constexpr QUuid entZYNPartyType = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0081}");
inline constexpr QUuid entZYNPartySubType = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0082}");
inline constexpr QUuid entZYNRelationships = automation::guid("{2D54E85A-C767-413C-A555-52E7682B0083}");
} // namespace enumid

} // namespace hearth

#pragma once

#include "platform/automation/dispid.h"
#include "platform/automation/guid.h"

#include <QUuid>

// The fixed identities of Tessel's type library: hosts create the controls
// by these class ids and reach their members by these dispatch ids. The
// library and class ids are the ones the hosts were built against; the
// interface ids were chosen once for this suite and are kept (one base, the
// last byte telling which: 41-49 the default interfaces in the library's
// order, 81-84 the event interfaces, C1 the hosting protocol, C2 the property
// page's). Header only,
// so that a host creates a control by its id without linking the library.
namespace tessel {

inline constexpr QUuid libraryId = automation::guid("{A70323FA-B766-11D2-A3E5-00C0DFE69A71}");

namespace clsid {
inline constexpr QUuid ctlMasterList = automation::guid("{A70323FC-B766-11D2-A3E5-00C0DFE69A71}");
inline constexpr QUuid ctlPartyList = automation::guid("{A3ED5CF8-D858-11D2-A3FE-00C0DFE69A71}");
inline constexpr QUuid ctlAddress = automation::guid("{3E3B58D9-D2DB-11D2-A3FC-00C0DFE69A71}");
inline constexpr QUuid ctlBank = automation::guid("{EA7D1B80-E74F-11D2-A403-00C0DFE69A71}");
inline constexpr QUuid ctlCommPath = automation::guid("{7C19B06B-F66A-11D2-A40D-00C0DFE69A71}");
inline constexpr QUuid ctlName = automation::guid("{A3ED5F66-D858-11D2-A3FE-00C0DFE69A71}");
inline constexpr QUuid ctlSkillList = automation::guid("{DF3C5F59-C585-11D2-A3F4-00C0DFE69A71}");
inline constexpr QUuid ctlTelephone = automation::guid("{36675BE5-E040-11D2-A401-00C0DFE69A71}");
inline constexpr QUuid proGroup = automation::guid("{699F8D94-D153-11D2-A3FC-00C0DFE69A71}");
} // namespace clsid

namespace iid {
inline constexpr QUuid _ctlMasterList = automation::guid("{4C1E7A2B-93D5-4F08-B6A1-0D2E5C7F1A41}");
inline constexpr QUuid _ctlPartyList = automation::guid("{4C1E7A2B-93D5-4F08-B6A1-0D2E5C7F1A42}");
inline constexpr QUuid _ctlAddress = automation::guid("{4C1E7A2B-93D5-4F08-B6A1-0D2E5C7F1A43}");
inline constexpr QUuid _ctlBank = automation::guid("{4C1E7A2B-93D5-4F08-B6A1-0D2E5C7F1A44}");
inline constexpr QUuid _ctlCommPath = automation::guid("{4C1E7A2B-93D5-4F08-B6A1-0D2E5C7F1A45}");
inline constexpr QUuid _ctlName = automation::guid("{4C1E7A2B-93D5-4F08-B6A1-0D2E5C7F1A46}");
inline constexpr QUuid _ctlSkillList = automation::guid("{4C1E7A2B-93D5-4F08-B6A1-0D2E5C7F1A47}");
inline constexpr QUuid _ctlTelephone = automation::guid("{4C1E7A2B-93D5-4F08-B6A1-0D2E5C7F1A48}");
inline constexpr QUuid _proGroup = automation::guid("{4C1E7A2B-93D5-4F08-B6A1-0D2E5C7F1A49}");
inline constexpr QUuid __ctlMasterList = automation::guid("{4C1E7A2B-93D5-4F08-B6A1-0D2E5C7F1A81}");
inline constexpr QUuid __ctlPartyList = automation::guid("{4C1E7A2B-93D5-4F08-B6A1-0D2E5C7F1A82}");
inline constexpr QUuid __ctlCommPath = automation::guid("{4C1E7A2B-93D5-4F08-B6A1-0D2E5C7F1A83}");
inline constexpr QUuid __ctlName = automation::guid("{4C1E7A2B-93D5-4F08-B6A1-0D2E5C7F1A84}");
inline constexpr QUuid HostedControl = automation::guid("{4C1E7A2B-93D5-4F08-B6A1-0D2E5C7F1AC1}");
inline constexpr QUuid PropertyPage = automation::guid("{4C1E7A2B-93D5-4F08-B6A1-0D2E5C7F1AC2}");
} // namespace iid

// The controls' members carry dispatch ids counted from here, the number k
// of a member giving 0x68030000 + k; Enabled has the platform's standard id.
inline constexpr automation::DispId DispIdBase = 0x68030000;
constexpr automation::DispId dispId(int k)
{
    return DispIdBase + k;
}
inline constexpr automation::DispId DispIdEnabled = automation::DispIdEnabled;

// Events are numbered from 1 in the order the event interface lists them.
namespace event {
inline constexpr automation::DispId ItemSelected = 1;
inline constexpr automation::DispId OnExit = 2;
inline constexpr automation::DispId InvalidProperty = 1;
inline constexpr automation::DispId CommPathSelected = 1;
} // namespace event

} // namespace tessel

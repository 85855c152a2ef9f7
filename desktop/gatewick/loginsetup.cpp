#include "desktop/gatewick/loginsetup.h"

#include "desktop/frame/settings/settingsstore.h"

namespace gatewick {

bool UserNameStored()
{
    return !frame::ReadRegistryValue(QStringLiteral("Username")).isEmpty();
}

} // namespace gatewick

#include "testsupport/core/missing.h"

#include <QByteArray>

namespace testsupport {

bool runningUnderCi()
{
    return qgetenv("CI") == "true";
}

} // namespace testsupport

#pragma once

#include "services/common/tests/servicetest.h"

namespace quarry::testing {

// The data services' fixture (services/common/tests/servicetest.h), with the
// path of Quarry's error log in the test's current folder.
class ServiceTest : public service::testing::ServiceTest
{
protected:
    QString logPath() const { return folder().filePath(QStringLiteral("zyndberror.txt")); }
};

using service::testing::engineName;

} // namespace quarry::testing

#define QUARRY_ON_EVERY_ENGINE(fixture) SERVICE_ON_EVERY_ENGINE(fixture)
#define QUARRY_ON_SQLITE(fixture) SERVICE_ON_SQLITE(fixture)

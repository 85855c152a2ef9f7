#pragma once

#include "desktop/companions/postrider/postrider.h"
#include "desktop/companions/postrider/taddressform.h"
#include "desktop/companions/postrider/tmainform.h"
#include "desktop/companions/postrider/toptionsform.h"
#include "desktop/frame/tests/support/scriptedanswers.h"
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "services/common/tests/byidtest.h"
#include "services/common/tests/servicetest.h"
#include "testsupport/widgets/screenshot.h"

#include <QDir>

#include <memory>

namespace postrider::testing {

inline constexpr char hearthLibrary[] = "libhearth.so";

// The mail sender's cases: a data source of their own with the contact
// service registered, a settings file of their own, every box answered.
class PostriderTest : public service::testing::ByIdTest<service::testing::ServiceTest, hearthLibrary>
{
protected:
    void storeSettings(const QString &name, const QString &reply, const QString &host, int port, int encoding = 0);

    void insertContact(qint32 id, const QString &name, const QStringList &paths, qint32 status = 1);

    // The program's windows as it makes them at start.
    std::unique_ptr<TMainForm> start() { return createWindows(); }

    frametest::ScriptedMessageBox boxes;
    frametest::ScriptedDialogs dialogs; // the setup window and the address book
    frametest::ScriptedAnswers answers; // the open-file dialog
};

using testsupport::saveScreenshot;

} // namespace postrider::testing

#pragma once

#include "desktop/companions/rotafel/tfrmmain.h"
#include "desktop/frame/tests/support/scriptedanswers.h"
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "services/common/tests/servicetest.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"
#include "testsupport/core/tempruntimedir.h"
#include "testsupport/widgets/screenshot.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

namespace rotafel::testing {

// The navigator as the task editor's change report finds it: a window
// captioned "Tarvel Document Navigator" that records the messages it gets.
class NavigatorWindow
{
public:
    NavigatorWindow();
    ~NavigatorWindow();
    // The messages received so far, in order.
    QList<quint32> messages;

private:
    std::unique_ptr<QWidget> m_window;
};

// One row of table Task as a test writes and reads it.
struct TaskRow
{
    qint32 id = 0;
    QString title;
    QDateTime start;
    QDateTime due;
    qint32 status = 1;
    qint32 priority = 2;
    bool useDate = true;
    std::optional<QString> comment; // Null when none
};

// The task editor's cases: a data source of their own with the data
// service, the control library and the word processor registered and
// created by class id as the program creates them, a navigator window of
// the test's own, a print folder of its own, every box answered. Dates show
// as British short dates.
class RotafelTest : public service::testing::ServiceTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    void insertTask(const TaskRow &row);
    // The stored row of that id, or none.
    std::optional<TaskRow> storedTask(qint32 id);
    qint64 taskRows();
    // Three tasks 1 "Call the bank", 2 "Renew the lease", 3 "Order paper",
    // in that order of their start dates.
    void insertThreeTasks();

    // The window as the program makes it with that command line, shown and
    // started.
    std::unique_ptr<TfrmMain> start(const QStringList &arguments);

    QString printFolder() const { return m_print.path(); }
    QStringList printedFiles() const;

    testsupport::TempRuntimeDir m_runtime;
    frametest::ScriptedMessageBox boxes;
    frametest::ScriptedDialogs dialogs;
    std::unique_ptr<NavigatorWindow> navigator;

private:
    testsupport::TempDir m_print;
    std::optional<testsupport::ScopedEnv> m_printEnv;
};

using testsupport::saveScreenshot;

} // namespace rotafel::testing

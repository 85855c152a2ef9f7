#pragma once

#include "desktop/companions/tabulon/tmainform.h"
#include "desktop/frame/tests/support/scriptedanswers.h"
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "services/common/tests/byidtest.h"
#include "services/common/tests/servicetest.h"
#include "testsupport/widgets/screenshot.h"

#include <QJsonObject>

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;

namespace tabulon::testing {

inline constexpr char quarryLibrary[] = "libquarry.so";

// The report builder's cases: a data source of their own holding the
// suite's sample data, the data service registered, the report file and
// the notice's marker in the test's folder, every box and dialog answered,
// short dates in a fixed locale, sheets opened by no program.
class TabulonTest : public service::testing::ByIdTest<service::testing::ServiceTest, quarryLibrary>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The window as the program makes it, shown.
    std::unique_ptr<TMainForm> start();
    QString reportFile() const;

    static QTreeWidgetItem *row(QTreeWidget *list, const QString &text);
    static void doubleClick(QTreeWidget *list, const QString &text);
    // Picks the template and turns to the page.
    static void chooseTemplate(TMainForm &window, const QString &title);
    // Answers the next "Report Name?" and makes the report.
    void newReport(TMainForm &window, const QString &name);
    // Drives the open window: chooses the report and opens it.
    void openReport(TMainForm &window, const QString &name);

    frametest::ScriptedMessageBox boxes;
    frametest::ScriptedDialogs dialogs;
    frametest::ScriptedAnswers answers;
};

// python3-olefile's reading of the file: "storages" (class id by path) and
// "streams" (text by path, Windows-1252 decoded).
QJsonObject readWithOlefile(const QString &path);

using testsupport::saveScreenshot;

} // namespace tabulon::testing

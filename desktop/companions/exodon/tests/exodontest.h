#pragma once

#include "desktop/companions/exodon/tformexport.h"
#include "desktop/frame/tests/support/scriptedanswers.h"
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "services/common/tests/byidtest.h"
#include "services/common/tests/servicetest.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/widgets/screenshot.h"

#include <QJsonObject>

#include <memory>
#include <optional>

namespace exodon::testing {

inline constexpr char quarryLibrary[] = "libquarry.so";

// The exporter's cases: a data source of their own holding the suite's
// sample data, the data service and the transfer library registered, every
// box and dialog answered, and the case's own folder as the temporary
// folder (the cases look for working files left behind there, and run
// beside each other).
class ExodonTest : public service::testing::ByIdTest<service::testing::ServiceTest, quarryLibrary>
{
protected:
    void SetUp() override;

    void insertTemplate(qint32 id, const QString &title, const automation::Variant &content);
    void insertField(qint32 document, qint32 id, qint32 definition, const QString &prompt, const QString &value);

    std::unique_ptr<TFormExport> start() { return std::make_unique<TFormExport>(); }
    // Selects the rows of these titles.
    static void select(TFormExport &window, const QStringList &titles);

    frametest::ScriptedMessageBox boxes;
    frametest::ScriptedDialogs dialogs; // the results window
    frametest::ScriptedAnswers answers; // the save dialog and the author's name

private:
    std::optional<testsupport::ScopedEnv> m_temporaryFolder;
};

// What python3-olefile reads from the file: "entries", each element's path
// (joined by "/") in olefile's order; "storages", a storage's class id by
// path ("" the root); "streams", a stream's bytes as hex by path; and for
// each stream named Content, "embedded": the class id of the compound file
// after its 12-byte header and the hex of its CONTENTS stream, by path.
QJsonObject readWithOlefile(const QString &path);

using testsupport::saveScreenshot;

} // namespace exodon::testing

#pragma once

#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/vellum/tests/viewertest.h"

#include <QDir>

namespace vellumtest {

// The viewer with the current folder a temporary one of the test's own,
// where "glsTemp.rtf" goes.
class GlossaryViewerTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QDir::setCurrent(m_currentDir.path());
    }
    void TearDown() override
    {
        ViewerTest::TearDown();
        QDir::setCurrent(m_previousFolder);
    }
    QString glossaryFile() const { return QDir(m_currentDir.path()).filePath(QStringLiteral("glsTemp.rtf")); }

    testsupport::TempDir m_currentDir;
    QString m_previousFolder = QDir::currentPath();
    frametest::ScriptedDialogs m_windows;
};

} // namespace vellumtest

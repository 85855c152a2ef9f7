#pragma once

#include "desktop/frame/security/failedcheckdelay.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/frame/tests/support/modalsteps.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "platform/shell/launchrecorder.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"
#include "testsupport/core/tempruntimedir.h"
#include "testsupport/registry/tempregistry.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <chrono>

namespace lodestartest {

// The programs' folder of one test: every file of the build's folder linked
// into a folder of the test's own, so that the test places its own marker
// files ("ShowHint.txt") and programs there without meeting another test.
class ProgramsFolder
{
public:
    ProgramsFolder() : m_variable("TARVEL_BIN_DIR", m_dir.path())
    {
        const QDir build(QStringLiteral(TARVEL_TEST_BIN_DIR));
        for (const QFileInfo &file : build.entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
            QFile::link(file.absoluteFilePath(), m_dir.filePath(file.fileName()));
    }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Puts a file there (with a line of text).
    void place(const QString &name, const QByteArray &content = "YES\r\n") const
    {
        QFile file(filePath(name));
        file.remove();
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
    void remove(const QString &name) const { QFile::remove(filePath(name)); }

private:
    testsupport::TempDir m_dir;
    testsupport::ScopedEnv m_variable;
};

// What every navigator test runs in: settings of its own with the suite's
// key made (as the set-up makes it), windows of its own, programs recorded
// and not started, boxes answered, failed checks quick, and the Notice
// switched off unless the test removes the marker.
struct NavigatorEnvironment
{
    NavigatorEnvironment()
    {
        registry.registry().createKey(registry::Hive::LocalMachine, QString::fromUtf16(frame::SettingsKeyPath));
        programs.place(QStringLiteral("ShowHint.txt"));
    }

    testsupport::TempRegistry registry;
    testsupport::TempRuntimeDir runtime;
    ProgramsFolder programs;
    shell::LaunchRecorder launches;
    frametest::ScriptedMessageBox boxes;
    frame::FailedCheckDelay::Override quick{std::chrono::milliseconds(0)};
    frametest::ModalSteps steps;
};

// Saves a picture of a window into the build's screenshot folder.
inline QString saveScreenshot(QWidget *window, const QString &name)
{
    QDir().mkpath(QStringLiteral(TARVEL_SCREENSHOT_DIR));
    const QString path = QDir(QStringLiteral(TARVEL_SCREENSHOT_DIR)).filePath(name + QStringLiteral(".png"));
    window->grab().save(path);
    return path;
}

} // namespace lodestartest

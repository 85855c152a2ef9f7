#pragma once

#include "desktop/frame/windows/taboutform.h"
#include "desktop/vellum/tfrmmain.h"

#include <QPointer>
#include <QString>
#include <QStringList>

namespace vellum {

// The viewer's start, in order: the start-up window, the word processor
// started when it is not running, the main window (whose creation opens the
// item of the command line) and the About window, then the start-up window
// freed. start() answers false when the main window found nothing to show
// (application tag 99): both windows are freed then and the program ends
// without running its message loop.
class ProgramStart
{
public:
    ProgramStart() = default;
    ~ProgramStart();
    ProgramStart(const ProgramStart &) = delete;
    ProgramStart &operator=(const ProgramStart &) = delete;

    static inline const QString ApplicationTitle = QStringLiteral("Vellum");

    bool start(const QStringList &words);

    TfrmMain *mainWindow() const { return m_main; }
    frame::TAboutForm *aboutForm() const { return m_about; }
    // What the start-up window's version label showed.
    QString splashVersion() const { return m_splashVersion; }

private:
    QPointer<TfrmMain> m_main;
    QPointer<frame::TAboutForm> m_about;
    QString m_splashVersion;
};

} // namespace vellum

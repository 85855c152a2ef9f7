#include "desktop/vellum/programstart.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/windows/taboutform.h"
#include "desktop/vellum/tfrmmain.h"
#include "desktop/vellum/tfrmsplash.h"
#include "desktop/wordhelpers/wordinstallation.h"

#include <QApplication>
#include <QLabel>

#include <memory>

namespace vellum {

ProgramStart::~ProgramStart()
{
    delete m_about;
    delete m_main;
}

bool ProgramStart::start(const QStringList &words)
{
    std::unique_ptr<TfrmSplash> splash;
    frame::ErrorHandler::guardOrRaise(QStringLiteral("frmSplash:= TSplashForm.Create(Application) failed"),
                                      [&] { splash = std::make_unique<TfrmSplash>(); });
    splash->show();
    splash->repaint();

    const QString version = wordhelpers::WordInstallation::EnsureWordRunning();
    splash->lblVersion()->setText(version);
    splash->repaint();
    m_splashVersion = version;

    setApplicationTag(0);
    QApplication::setApplicationDisplayName(ApplicationTitle);
    m_main = new TfrmMain(words);
    m_about = new frame::TAboutForm;
    m_about->setWindowTitle(QStringLiteral("About ") + ApplicationTitle);
    m_about->setTitle(ApplicationTitle);
    m_main->setAboutForm(m_about);
    splash.reset();

    if (applicationTag() == EndWithoutRunning) {
        delete m_about;
        delete m_main;
        return false;
    }
    return true;
}

} // namespace vellum

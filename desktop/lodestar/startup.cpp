#include "desktop/lodestar/startup.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/shellrequests.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/frame/windows/taboutform.h"
#include "desktop/lodestar/itemcommands.h"
#include "desktop/lodestar/navigatorstate.h"
#include "desktop/lodestar/tfrmlogin.h"
#include "desktop/lodestar/tfrmmain.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace lodestar {

const char FullProductName[] = "Tarvel Document and Knowledge Management";
const char ShortProductName[] = "Tarvel";

std::unique_ptr<TfrmMain> StartNavigator()
{
    std::unique_ptr<frame::TAboutForm> splash;
    std::unique_ptr<TfrmLogin> login;
    frame::ErrorHandler::guardOrRaise(QStringLiteral("Form not created"), [&] {
        try {
            splash = std::make_unique<frame::TAboutForm>();
            login = std::make_unique<TfrmLogin>();
        } catch (...) {
            splash.reset();
            login.reset();
            throw;
        }
    });

    // The About window as the splash. Its caption is not the navigator's:
    // the other programs look for the main window by that caption.
    QFont big = splash->lblProductTitle()->font();
    big.setPointSize(20);
    splash->lblProductTitle()->setFont(big);
    splash->setWindowTitle(QString::fromLatin1(FullProductName));
    splash->setTitle(QString::fromLatin1(ShortProductName));
    splash->Button1()->hide();
    splash->setModal(false);
    splash->show();
    splash->repaint();

    if (frame::ReadRegistryValue(QStringLiteral("Username")).isEmpty()) {
        splash.reset();
        frame::MessageBoxes::warning(QStringLiteral(
            "You have not set up a username and password to access the system. The registration program will begin "
            "instead. You can the system after you have completed registration"));
        frame::StartSetupProgram();
        return nullptr;
    }
    if (login->exec() != QDialog::Accepted)
        return nullptr;

    NavigatorState::DeveloperMode = login->IsMaintenance();
    login.reset();
    QApplication::setApplicationDisplayName(QStringLiteral("Tarvel Lodestar"));

    auto window = std::make_unique<TfrmMain>();
    new ItemCommands(window.get());
    splash.reset();
    window->show();
    return window;
}

} // namespace lodestar

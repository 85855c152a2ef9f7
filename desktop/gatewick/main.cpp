#include "desktop/frame/errors/application.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/gatewick/tfrmsplash.h"
#include "desktop/gatewick/tmainreg.h"

#include <QPointer>

// The login set-up program: a splash for three seconds over the main
// window, which ends the program when it closes with a login stored.
int main(int argc, char **argv)
{
    frame::Application app(argc, argv);
    QPointer<gatewick::TfrmSplash> splash;
    frame::ErrorHandler::guardOrRaise(QStringLiteral("frmSplash:= TSplashForm.Create(Application) failed"),
                                      [&] { splash = new gatewick::TfrmSplash; });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    splash->repaint();
    app.setApplicationDisplayName(QStringLiteral("Tarvel Login Set-up"));
    gatewick::TMainReg window;
    window.show();
    splash->raise();
    return app.exec();
}

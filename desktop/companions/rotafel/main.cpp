#include "desktop/companions/rotafel/tfrmmain.h"
#include "desktop/frame/errors/application.h"
#include "desktop/frame/errors/errorhandler.h"

int main(int argc, char **argv)
{
    frame::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tarvel Rotafel"));
    // A window that cannot be made (its drop-downs come from the control
    // library) is said in a box, and the program ends.
    rotafel::TfrmMain *window = nullptr;
    if (!frame::ErrorHandler::runHandled([&] { window = new rotafel::TfrmMain(app.arguments().mid(1)); }))
        return 1;
    // The window frees itself when it closes; its destruction tells the
    // navigator.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return app.exec();
}

// The document viewer: one template or document of the suite in the
// embedded word-processor view, started by the navigator with the item's id,
// its parent's id and the kind of list ("vellum 12 3 DOCUMENT").
#include "desktop/frame/errors/application.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/vellum/programstart.h"
#include "desktop/vellum/tfrmmain.h"

int main(int argc, char **argv)
{
    frame::Application app(argc, argv);
    vellum::ProgramStart start;
    bool running = false;
    if (!frame::ErrorHandler::runHandled([&] { running = start.start(app.arguments().mid(1)); }))
        return 1;
    if (!running)
        return 0;
    start.mainWindow()->show();
    return app.exec();
}

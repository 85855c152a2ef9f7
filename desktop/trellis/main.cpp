// The appraisal editor: an employee's appraisal or an appraisal template,
// started by the navigator with a verb and ids ("trellis NewAppraisal 3 4",
// "trellis EditAppraisal 9 3", "trellis BuildTemplate 4 0").
#include "desktop/frame/errors/application.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/trellis/programstart.h"

int main(int argc, char **argv)
{
    frame::Application app(argc, argv);
    trellis::ProgramStart start;
    bool running = false;
    if (!frame::ErrorHandler::runHandled([&] { running = start.start(app.arguments().mid(1)); }))
        return 1;
    if (!running || !start.mainWindow())
        return 0;
    start.mainWindow()->show();
    return app.exec();
}

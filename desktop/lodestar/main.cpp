#include "desktop/frame/errors/application.h"
#include "desktop/frame/errors/reportederror.h"
#include "desktop/lodestar/startup.h"
#include "desktop/lodestar/tfrmmain.h"

// The navigator: the login, then the main window until it closes.
int main(int argc, char **argv)
{
    frame::Application app(argc, argv);
    std::unique_ptr<lodestar::TfrmMain> window;
    try {
        window = lodestar::StartNavigator();
    } catch (const frame::ReportedError &) {
        return 1;
    }
    if (!window)
        return 0;
    return app.exec();
}

#include "desktop/companions/rotafel/tfrmmain.h"
#include "desktop/frame/errors/application.h"

int main(int argc, char **argv)
{
    frame::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tarvel Rotafel"));
    // The window frees itself when it closes; its destruction tells the
    // navigator.
    auto *window = new rotafel::TfrmMain(app.arguments().mid(1));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return app.exec();
}

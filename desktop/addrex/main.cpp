#include "desktop/addrex/frmmain.h"
#include "desktop/frame/errors/application.h"

#include <QStringList>

int main(int argc, char **argv)
{
    frame::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tarvel Contact Manager"));
    addrex::FrmMain window;
    if (!window.start(app.arguments().mid(1).join(u' ')))
        return 0;
    QObject::connect(&window, &addrex::FrmMain::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    window.show();
    return app.exec();
}

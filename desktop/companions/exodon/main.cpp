#include "desktop/companions/exodon/tformexport.h"
#include "desktop/frame/errors/application.h"

int main(int argc, char **argv)
{
    frame::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tarvel Template Exporter"));
    exodon::TFormExport window;
    window.show();
    return app.exec();
}

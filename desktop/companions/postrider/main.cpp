#include "desktop/companions/postrider/postrider.h"
#include "desktop/companions/postrider/tmainform.h"
#include "desktop/frame/errors/application.h"

int main(int argc, char **argv)
{
    frame::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("ZYN Mail"));
    const auto window = postrider::createWindows();
    window->show();
    return app.exec();
}

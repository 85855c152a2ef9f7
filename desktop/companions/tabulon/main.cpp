#include "desktop/companions/tabulon/tmainform.h"
#include "desktop/frame/errors/application.h"

#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char **argv)
{
    frame::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tarvel Report Builder"));
    QWidget splash(nullptr, Qt::SplashScreen);
    splash.setObjectName(QStringLiteral("TfrmSplash"));
    splash.setWindowTitle(QStringLiteral("Loading"));
    auto *layout = new QVBoxLayout(&splash);
    layout->addWidget(new QLabel(QStringLiteral("Please wait for the Report Builder to load before continuing.")));
    splash.show();
    QApplication::processEvents();
    tabulon::TMainForm window;
    splash.hide();
    window.show();
    return app.exec();
}

#include "desktop/frame/errors/application.h"

#include "desktop/frame/errors/errorhandler.h"

namespace frame {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ErrorHandler::handleUncaught(std::current_exception());
    }
    return false;
}

} // namespace frame

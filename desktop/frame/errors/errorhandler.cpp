#include "desktop/frame/errors/errorhandler.h"

#include "desktop/frame/messages/messageboxes.h"

#include <QCoreApplication>

namespace frame {

QString ErrorHandler::messageOf(const std::exception_ptr &error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QCoreApplication::translate("frame::ErrorHandler", "An unknown error occurred");
}

QString ErrorHandler::stepText(const QString &message, const QString &step, Join join)
{
    return join == Join::CarriageReturn ? message + u'\r' + step : message + step;
}

void ErrorHandler::reportStep(const std::exception_ptr &error, const QString &step, Join join, QWidget *parent)
{
    MessageBoxes::error(stepText(messageOf(error), step, join), parent);
}

bool ErrorHandler::guard(const QString &step, const std::function<void()> &run, Join join, QWidget *parent)
{
    try {
        run();
        return true;
    } catch (const ReportedError &) {
        // Shown where it happened; the step ends quietly here.
        return false;
    } catch (...) {
        reportStep(std::current_exception(), step, join, parent);
    }
    return false;
}

void ErrorHandler::guardOrRaise(const QString &step, const std::function<void()> &run, Join join, QWidget *parent)
{
    try {
        run();
    } catch (const ReportedError &) {
        throw;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        reportStep(error, step, join, parent);
        throw ReportedError(messageOf(error));
    }
}

void ErrorHandler::handleUncaught(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ReportedError &) {
        return;
    } catch (...) {
    }
    MessageBoxes::error(messageOf(error));
}

bool ErrorHandler::runHandled(const std::function<void()> &run)
{
    try {
        run();
        return true;
    } catch (...) {
        handleUncaught(std::current_exception());
    }
    return false;
}

} // namespace frame

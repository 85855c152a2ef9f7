#include "desktop/frame/dialogs/modaldialogs.h"

#include <QApplication>
#include <QDialog>

#include <cstdio>
#include <utility>

namespace frame {

namespace {

DialogDriver *installed = nullptr;

bool canShow()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && platform != u"minimal";
}

} // namespace

int ModalDialogs::exec(QDialog &dialog)
{
    if (installed) {
        dialog.setResult(QDialog::Rejected);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        installed->drive(dialog);
        if (dialog.isVisible())
            dialog.reject();
        return dialog.result();
    }
    if (!canShow()) {
        std::fprintf(stderr, "[dialog] %s: not shown without a screen\n", qPrintable(dialog.windowTitle()));
        dialog.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return dialog.exec();
}

DialogDriver *ModalDialogs::driver()
{
    return installed;
}

DialogDriver *ModalDialogs::setDriver(DialogDriver *driver)
{
    return std::exchange(installed, driver);
}

} // namespace frame

#include "desktop/frame/busy/busystate.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace frame {

namespace {
bool busyFlag = false;
}

void ShowHourglass(bool on)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        busyFlag = on;
        return;
    }
    if (on) {
        if (!busyFlag || !QGuiApplication::overrideCursor())
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    busyFlag = on;
}

void SetBusy(bool busy, QWidget *form)
{
    if (form)
        form->setEnabled(!busy);
    ShowHourglass(busy);
}

bool IsBusy()
{
    return busyFlag;
}

BusyScope::BusyScope(QWidget *form) : m_form(form)
{
    SetBusy(true, form);
}

BusyScope::~BusyScope()
{
    SetBusy(false, m_form);
}

} // namespace frame

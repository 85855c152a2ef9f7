#pragma once

#include "controls/tessel/core/identifiers.h"
#include "controls/tessel/hosting/propertybag.h"

#include <QSize>
#include <QUuid>

class QWidget;

namespace tessel {

// The hosting protocol: what a host (a program's window, or one of the
// library's own controls and dialogs holding an inner drop-down) does with
// a control it created by class id. In order:
//
//   place(window)       the control's widget becomes a child of the host's
//                       window; the host moves it and shows it
//   initNew() or load(bag)
//                       a control given no saved state is newly placed (its
//                       defaults through its own write accessors); a host
//                       wanting the defaults of a saved state loads an
//                       empty bag
//   save(bag)           writes what differs from the defaults
//   resize(w, h)        in twips (or the host resizes the widget)
//   destroy()           runs once: by this call, or when the host's window
//                       goes; a reference kept after it fails cleanly
//
// Reached as an early-bound interface through Dispatch::queryInterface.
class HostedControl
{
public:
    static constexpr QUuid interfaceId = iid::HostedControl;

    // The control's widget, parented to the window; the control lives as
    // long as its widget does.
    virtual QWidget *place(QWidget *window) = 0;
    virtual void initNew() = 0;
    virtual void load(const PropertyBag &bag) = 0;
    virtual void save(PropertyBag &bag) = 0;
    virtual void resizeTwips(int width, int height) = 0;
    virtual QSize extentTwips() const = 0;
    virtual void destroy() = 0;
    virtual bool isDestroyed() const = 0;
    // nullptr once destroyed.
    virtual QWidget *widget() const = 0;

protected:
    ~HostedControl() = default;
};

} // namespace tessel

#pragma once

#include <QPointer>

namespace tessel {

// A private dialog of the library: one instance on the GUI thread, made on
// first use and kept between showings (its own state between them is part
// of its behaviour), shown modal through frame::ModalDialogs.
template <typename D>
D &dialogInstance()
{
    thread_local QPointer<D> instance;
    if (!instance)
        instance = new D();
    return *instance;
}

} // namespace tessel

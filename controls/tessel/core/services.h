#pragma once

#include "platform/automation/error.h"
#include "platform/automation/object.h"

#include <QUuid>

#include <memory>

namespace tessel {

// A service object made by class id and bound early through its dual
// interface I, as the controls call Quarry and Hearth.
template <typename I>
std::shared_ptr<I> createService(const QUuid &classId)
{
    return automation::Object::create(classId).as<I>();
}

} // namespace tessel

#pragma once

#include "platform/automation/object.h"

#include <QString>

namespace wordhelpers {

// Lookups in the data service's list objects, called late-bound.
class ListLookup
{
public:
    // The ID of the first item (ItemWithIndex from 1 to Count) whose Title
    // equals title exactly; -1 when none does. The list's errors reach the
    // caller.
    static qint32 FindIdByTitle(const QString &title, const automation::Object &list);
};

} // namespace wordhelpers

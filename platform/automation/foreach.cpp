#include "platform/automation/foreach.h"

#include "platform/automation/enumerator.h"
#include "platform/automation/error.h"

namespace automation {

void forEach(const ObjectRef &collection, const std::function<void(const Variant &item)> &body)
{
    if (!collection)
        throw Error::objectVariableNotSet();
    const Variant result = collection->invoke(DispIdNewEnum, CallKinds(MemberKind::Get) | MemberKind::Method);
    const auto enumerator = result.isObject() ? std::dynamic_pointer_cast<Enumerator>(result.toObject()) : nullptr;
    if (!enumerator)
        throw Error::memberNotFound(collection->classInfo().progId());
    Variant item;
    while (enumerator->next(item))
        body(item);
}

std::vector<Variant> elements(const ObjectRef &collection)
{
    std::vector<Variant> items;
    forEach(collection, [&](const Variant &item) { items.push_back(item); });
    return items;
}

} // namespace automation

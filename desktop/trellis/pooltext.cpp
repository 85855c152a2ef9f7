#include "desktop/trellis/pooltext.h"

namespace trellis {

QString poolText(const automation::Object &pool, const automation::Object &line)
{
    if (!pool.isNothing()) {
        const automation::Variant text = pool.call("ItemWithId", {line.get("Source")});
        if (!text.isNothing())
            return automation::Object(text).get("Title").toString();
    }
    return line.get("Title").toString();
}

} // namespace trellis

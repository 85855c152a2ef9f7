#include "desktop/wordhelpers/listlookup.h"

namespace wordhelpers {

qint32 ListLookup::FindIdByTitle(const QString &title, const automation::Object &list)
{
    const qint32 count = list.get("Count").toInt32();
    for (qint32 i = 1; i <= count; ++i) {
        const automation::Object item(list.get("ItemWithIndex", {qint16(i)}));
        if (item.get("Title").toString() == title)
            return item.get("ID").toInt32();
    }
    return -1;
}

} // namespace wordhelpers

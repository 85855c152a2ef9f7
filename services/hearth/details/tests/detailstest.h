#pragma once

#include "platform/automation/object.h"
#include "services/common/tests/servicetest.h"

#include <memory>

namespace hearth::testing {

// The detail lists' cases: the data services' fixture, with a list of one
// party made, created and loaded, and master-list entries of the test's own.
class DetailsTest : public service::testing::ServiceTest
{
protected:
    template <typename List>
    automation::Object loadedList(qint32 party)
    {
        const automation::Object list(std::make_shared<List>());
        list.call("Create");
        list.let("Party", party);
        list.call("Load");
        return list;
    }
    template <typename Item>
    static automation::Object newItem()
    {
        const automation::Object item(std::make_shared<Item>());
        item.call("Create");
        return item;
    }
    qint32 rows(const QString &table, const QString &where = QStringLiteral("1 = 1"))
    {
        return scalar(QStringLiteral("Select count(*) From ") + table + QStringLiteral(" Where ") + where)->toInt32();
    }
};

} // namespace hearth::testing

#include "clswidgetlist.h"

#include "platform/automation/members.h"

#include <atomic>

namespace testbed {

namespace {
std::atomic<int> g_alive{0};
}

const automation::ClassInfo &clsWidgetList::automationClass()
{
    using M = automation::Members<clsWidgetList>;
    static const automation::ClassInfo info(typeLibrary(), u"clsWidgetList",
                                            {
                                                M::method("Create", &clsWidgetList::Create),
                                                M::method("Destroy", &clsWidgetList::Destroy),
                                                M::method("Add", &clsWidgetList::Add, {"NewobjWidget"}),
                                                M::method("Remove", &clsWidgetList::Remove, {"objWidget"}),
                                                M::get("ItemWithIndex", &clsWidgetList::ItemWithIndex, {"intIndex"}),
                                                M::get("ItemWithId", &clsWidgetList::ItemWithId, {"lngId"}),
                                                M::get("ItemWithKey", &clsWidgetList::ItemWithKey, {"strKey"}),
                                                M::get("Item", &clsWidgetList::Item, {"varIndex"})
                                                    .id(automation::DispIdValue),
                                                M::get("Count", &clsWidgetList::Count),
                                                M::method("IsEmpty", &clsWidgetList::IsEmpty),
                                                M::newEnum(&clsWidgetList::NewEnum),
                                            });
    return info;
}

clsWidgetList::clsWidgetList()
{
    ++g_alive;
}

clsWidgetList::~clsWidgetList()
{
    --g_alive;
}

void clsWidgetList::Create()
{
    m_items.clear();
    m_nextId = 1;
}

void clsWidgetList::Destroy()
{
    for (const auto &item : m_items)
        item->Destroy();
    m_items.clear();
}

void clsWidgetList::Add(const std::shared_ptr<clsWidget> &NewobjWidget)
{
    auto item = NewobjWidget ? NewobjWidget : std::make_shared<clsWidget>();
    item->setOwner(self());
    item->setId(m_nextId++);
    m_items.push_back(item);
}

void clsWidgetList::Remove(const std::shared_ptr<clsWidget> &objWidget)
{
    std::erase(m_items, objWidget);
}

std::shared_ptr<clsWidget> clsWidgetList::ItemWithIndex(qint16 intIndex) const
{
    if (intIndex < 1 || intIndex > qint16(m_items.size()))
        return nullptr;
    return m_items[std::size_t(intIndex - 1)];
}

std::shared_ptr<clsWidget> clsWidgetList::ItemWithId(qint32 lngId) const
{
    return ItemWithKey(keyOf(lngId));
}

std::shared_ptr<clsWidget> clsWidgetList::ItemWithKey(const QString &strKey) const
{
    for (const auto &item : m_items) {
        if (keyOf(item->Id()).compare(strKey, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

std::shared_ptr<clsWidget> clsWidgetList::Item(const automation::Variant &varIndex) const
{
    switch (varIndex.type()) {
    case automation::Variant::Type::Int16:
        return ItemWithIndex(varIndex.toInt16());
    case automation::Variant::Type::Int32:
        return ItemWithId(varIndex.toInt32());
    default:
        return ItemWithKey(varIndex.toString());
    }
}

std::shared_ptr<automation::Enumerator> clsWidgetList::NewEnum() const
{
    std::vector<automation::Variant> items(m_items.begin(), m_items.end());
    return std::make_shared<automation::Enumerator>(std::move(items));
}

QString clsWidgetList::keyOf(qint32 id)
{
    return QStringLiteral("WGID=%1").arg(id, 8, 10, QLatin1Char('0'));
}

int clsWidgetList::alive()
{
    return g_alive;
}

} // namespace testbed

#include "desktop/wordhelpers/listlookup.h"

#include "platform/automation/automatable.h"
#include "platform/automation/error.h"
#include "platform/automation/members.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A list object of the data service's shape: Count, ItemWithIndex from 1,
// items with Title and ID.
class TitledItem : public automation::Automatable<TitledItem>
{
public:
    TitledItem(QString title, qint32 id) : m_title(std::move(title)), m_id(id) {}
    static const automation::ClassInfo &automationClass()
    {
        using M = automation::Members<TitledItem>;
        static const automation::ClassInfo info(QStringLiteral("clsGroup"), {
                                                                                M::get("Title", &TitledItem::Title),
                                                                                M::get("ID", &TitledItem::ID),
                                                                            });
        return info;
    }
    QString Title() const { return m_title; }
    qint32 ID() const { return m_id; }

private:
    QString m_title;
    qint32 m_id;
};

class TitledList : public automation::Automatable<TitledList>
{
public:
    static const automation::ClassInfo &automationClass()
    {
        using M = automation::Members<TitledList>;
        static const automation::ClassInfo info(QStringLiteral("clsGroupList"),
                                                {
                                                    M::get("Count", &TitledList::Count),
                                                    M::get("ItemWithIndex", &TitledList::ItemWithIndex, {"intIndex"}),
                                                });
        return info;
    }
    qint32 Count() const { return qint32(items.size()); }
    std::shared_ptr<TitledItem> ItemWithIndex(qint16 intIndex) const
    {
        if (intIndex < 1 || intIndex > Count())
            throw automation::Error(automation::Error::SubscriptOutOfRange, QString(),
                                    QStringLiteral("Subscript out of range"));
        return items[size_t(intIndex - 1)];
    }

    std::vector<std::shared_ptr<TitledItem>> items;
};

automation::Object listOf(std::initializer_list<std::pair<const char *, qint32>> entries)
{
    auto list = std::make_shared<TitledList>();
    for (const auto &[title, id] : entries)
        list->items.push_back(std::make_shared<TitledItem>(QString::fromUtf8(title), id));
    return automation::Object(list);
}

TEST(ListLookupTest, FindsTheFirstItemWithTheTitle)
{
    const automation::Object list = listOf({{"Party", 2001}, {"Type", 2002}, {"Type", 2003}});
    EXPECT_EQ(wordhelpers::ListLookup::FindIdByTitle("Type", list), 2002);
    EXPECT_EQ(wordhelpers::ListLookup::FindIdByTitle("Party", list), 2001);
}

TEST(ListLookupTest, NoMatchAndAnEmptyListGiveMinusOne)
{
    EXPECT_EQ(wordhelpers::ListLookup::FindIdByTitle("type", listOf({{"Type", 2002}})), -1);
    EXPECT_EQ(wordhelpers::ListLookup::FindIdByTitle("Type", listOf({})), -1);
}

TEST(ListLookupTest, TheListsErrorsReachTheCaller)
{
    EXPECT_THROW(wordhelpers::ListLookup::FindIdByTitle("x", automation::Object()), automation::Error);
}

} // namespace

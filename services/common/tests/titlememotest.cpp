#include "services/common/titlememo.h"

#include "platform/automation/error.h"

#include <QList>
#include <QPair>

#include <gtest/gtest.h>

namespace service {
namespace {

// A master list of two groups, kept as the lookups it was asked; id 9 of
// group 1000 fails as a query does when the connection drops.
QList<QPair<qint32, qint32>> asked;

QString lookUp(qint32 group, qint32 id)
{
    asked << qMakePair(group, id);
    if (group == 1000 && id == 9)
        throw automation::Error::objectVariableNotSet();
    if (group == 1000 && id == 1)
        return QStringLiteral("Office");
    if (group == 1021 && id == 1)
        return QStringLiteral("Email");
    return QString();
}

TEST(TitleMemoTest, LooksEachEntryUpOnceAndKeepsGroupsApart)
{
    asked.clear();
    TitleMemo memo(&lookUp);
    struct Case
    {
        qint32 group;
        qint32 id;
        const char *title;
    };
    // Id 1 in two groups, an id without an entry (kept as empty text), each
    // asked twice, and a negative id whose key must not run into another.
    const Case cases[] = {
        {1000, 1, "Office"}, {1021, 1, "Email"}, {1000, 1, "Office"}, {1000, 5, ""},
        {1000, 5, ""},       {1021, 1, "Email"}, {1000, -1, ""},      {999, -1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(memo.title(c.group, c.id), QString::fromUtf8(c.title)) << c.group << "/" << c.id;
    const QList<QPair<qint32, qint32>> once{{1000, 1}, {1021, 1}, {1000, 5}, {1000, -1}, {999, -1}};
    EXPECT_EQ(asked, once);

    // A second memo (the next load) asks afresh.
    TitleMemo next(&lookUp);
    EXPECT_EQ(next.title(1000, 1), u"Office");
    EXPECT_EQ(asked.size(), once.size() + 1);
}

TEST(TitleMemoTest, AFailingLookupTravelsAndKeepsNothing)
{
    asked.clear();
    TitleMemo memo(&lookUp);
    EXPECT_THROW(memo.title(1000, 9), automation::Error);
    EXPECT_THROW(memo.title(1000, 9), automation::Error);
    EXPECT_EQ(asked.size(), 2);
}

} // namespace
} // namespace service

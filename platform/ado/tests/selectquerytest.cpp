#include "testhelpers.h"

#include "platform/ado/selectquery.h"

namespace {

struct Shape
{
    const char *sql;
    bool singleTable;
    const char *table;
    bool selectsAll;
};

class SelectQueryTest : public testing::TestWithParam<Shape>
{};

TEST_P(SelectQueryTest, FindsTheOneTableOfARowSet)
{
    const Shape &s = GetParam();
    const ado::SelectQuery q(QString::fromUtf8(s.sql));
    EXPECT_EQ(q.isSingleTable(), s.singleTable);
    if (s.singleTable) {
        EXPECT_EQ(q.tableName(), QString::fromUtf8(s.table));
        EXPECT_EQ(q.selectsAll(), s.selectsAll);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Queries, SelectQueryTest,
    testing::Values(Shape{"SELECT * FROM Type Where Grp = 1000 AND Grp <> Id ORDER By Title", true, "Type", true},
                    Shape{"Select Id, Title From Type Where Grp = 1031 And (Id = 3 Or Id = 5)", true, "Type", false},
                    Shape{"SELECT * FROM Party Where Id In ( Select Id From Organisation ) And Status <> 3 ORDER by Id",
                          true, "Party", true},
                    Shape{"SELECT p.* FROM Party p ORDER BY p.Id, p.Name", true, "Party", true},
                    Shape{"SELECT * FROM \"Odd Name\" AS o", true, "Odd Name", true},
                    Shape{"Select Max(Id) + 1 As NextId From Party", false, "", false},
                    Shape{"Select count(*) AS NumberOfOccurances From AppraisalDetail Where Source = 5", false, "",
                          false},
                    Shape{"SELECT DISTINCT Title FROM Type", false, "", false},
                    Shape{"SELECT * FROM Type, Party", false, "", false},
                    Shape{"SELECT * FROM Type t JOIN Party p ON p.Id = t.Id", false, "", false},
                    Shape{"SELECT Grp FROM Type GROUP BY Grp", false, "", false},
                    Shape{"SELECT Id FROM Type UNION SELECT Id FROM Party", false, "", false},
                    Shape{"SELECT * FROM (SELECT * FROM Type) x", false, "", false},
                    Shape{"SELECT 1", false, "", false}, Shape{"UPDATE Type SET Title = 'x'", false, "", false}));

TEST(SelectQuery, HiddenColumnsGoAfterTheLastItem)
{
    const ado::SelectQuery q(QStringLiteral("SELECT Id, Title  FROM Type WHERE Id = 1"));
    EXPECT_TRUE(q.selectsColumn(QStringLiteral("title")));
    EXPECT_FALSE(q.selectsColumn(QStringLiteral("Grp")));
    EXPECT_EQ(q.withExtraColumns({QStringLiteral("Grp AS k0")}),
              QStringLiteral("SELECT Id, Title, Grp AS k0  FROM Type WHERE Id = 1"));
}

} // namespace

namespace {

TEST(SelectQuery, ItemsAndTheirExpressions)
{
    const ado::SelectQuery q(
        QStringLiteral("Select Max(Id) + 1 As NextId, count(*), Title AS \"The Title\" From Type"));
    EXPECT_EQ(q.items(), QStringList({QStringLiteral("Max(Id) + 1 As NextId"), QStringLiteral("count(*)"),
                                      QStringLiteral("Title AS \"The Title\"")}));
    EXPECT_EQ(q.expressionFor(QStringLiteral("nextid")), QStringLiteral("Max(Id) + 1"));
    EXPECT_EQ(q.expressionFor(QStringLiteral("count(*)")), QStringLiteral("count(*)"));
    EXPECT_EQ(q.expressionFor(QStringLiteral("The Title")), QStringLiteral("Title"));
    EXPECT_EQ(q.withSelectList({QStringLiteral("Id"), QStringLiteral("NULL AS \"Content\"")}),
              QStringLiteral("Select Id, NULL AS \"Content\" From Type"));
    const ado::SelectQuery bare(QStringLiteral("SELECT 1 + 1 AS Two"));
    EXPECT_EQ(bare.expressionFor(QStringLiteral("Two")), QStringLiteral("1 + 1"));
}

TEST(SelectQuery, NumericExpressions)
{
    struct Case
    {
        const char *expression;
        bool numeric;
    };
    const Case cases[] = {
        {"Max(Id) + 1", true}, {"count(*)", true},      {"Sum(Amount)", true}, {"2", true},
        {"Id * 2", true},      {"Max(Title)", true}, // read per value: a title that is no number stays text
        {"Title", false},      {"Title || 'x'", false}, {"'5'", false},        {"upper(Title)", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ado::SelectQuery::isNumericExpression(QString::fromLatin1(c.expression)), c.numeric) << c.expression;
}

} // namespace

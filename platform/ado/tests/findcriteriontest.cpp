#include "testhelpers.h"

#include "platform/ado/findcriterion.h"

#include <QDateTime>

using automation::Variant;

namespace {

struct Match
{
    const char *criteria;
    Variant value;
    bool matches;
};

class FindCriterionTest : public testing::TestWithParam<Match>
{};

TEST_P(FindCriterionTest, ComparesLikeTheCursorEngine)
{
    const Match &m = GetParam();
    const ado::FindCriterion c = ado::FindCriterion::parse(QString::fromUtf8(m.criteria));
    EXPECT_EQ(c.matches(m.value), m.matches) << m.criteria << " against " << m.value.debugText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Criteria, FindCriterionTest,
    testing::Values(Match{"Id = 5", Variant(qint32(5)), true}, Match{"Id = 5", Variant(qint16(5)), true},
                    Match{"Id = 5", Variant(qint32(6)), false}, Match{"Id = 5", Variant::null(), false},
                    Match{"Id <> 5", Variant(qint32(6)), true}, Match{"Id >= 5", Variant(qint32(5)), true},
                    Match{"Id < -2", Variant(qint32(-3)), true}, Match{"Amount > 2.5", Variant(2.75), true},
                    Match{"Title = 'smith'", Variant(QStringLiteral("SMITH")), true},
                    Match{"Title = 'O''Brien'", Variant(QStringLiteral("o'brien")), true},
                    Match{"Title = \"Smith\"", Variant(QStringLiteral("smith")), true},
                    Match{"Title LIKE 'sm*'", Variant(QStringLiteral("Smith")), true},
                    Match{"Title LIKE 'sm?th'", Variant(QStringLiteral("Smyth")), true},
                    Match{"Title LIKE 'sm*'", Variant(QStringLiteral("Jones")), false},
                    Match{"Title = Null", Variant::null(), true},
                    Match{"Title <> Null", Variant(QStringLiteral("x")), true},
                    Match{"Started = #2024-01-31#", Variant::fromDate(QDate(2024, 1, 31)), true},
                    Match{"Started < #2024-01-31 10:00:00#",
                          Variant::fromDateTime(QDateTime(QDate(2024, 1, 31), QTime(9, 0))), true},
                    Match{"[Odd Name] = 1", Variant(true), false}, Match{"Flag = -1", Variant(true), true}));

TEST(FindCriterion, RefusesWhatItDoesNotUnderstand)
{
    for (const char *bad : {"", "Id", "Id =", "= 5", "Id ~ 5", "Id = five", "Id LIKE 5", "Id > Null", "Id = #notadate#"})
        EXPECT_EQ(expectError([&] { ado::FindCriterion::parse(QString::fromLatin1(bad)); }).number(),
                  ado::AdoError::ArgumentsWrong)
            << bad;
}

TEST(FindCriterion, TextAgainstANumberIsATypeMismatch)
{
    const ado::FindCriterion c = ado::FindCriterion::parse(QStringLiteral("Id = 'abc'"));
    EXPECT_EQ(expectError([&] { c.matches(Variant(qint32(1))); }).number(), automation::Error::TypeMismatch);
}

} // namespace

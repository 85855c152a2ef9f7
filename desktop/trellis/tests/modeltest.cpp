// The scoring model and the narrative as tables of cases: ratings kept in
// range, the figures and score text, the sentences with their connectives,
// the lowered parts and the tokens put in.
#include "desktop/trellis/model/competencyitem.h"
#include "desktop/trellis/model/narrative.h"
#include "desktop/trellis/model/tappraisal.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <climits>

namespace {

using trellis::PronounInputs;
using trellis::TAppraisal;
using trellis::TCompetencyItem;
using trellis::TQuestionItem;

using Ratings = std::array<qint32, 5>;

// A competency whose question i carries `texts[i]` at the level of its rating.
TCompetencyItem competency(const Ratings &ratings, const QStringList &texts = {})
{
    TCompetencyItem item;
    for (std::size_t i = 0; i < 5; ++i) {
        item.questions[i].setRating(ratings[i]);
        if (ratings[i] > 0)
            item.questions[i].levels[static_cast<std::size_t>(ratings[i] - 1)] = texts.value(qsizetype(i));
    }
    return item;
}

TEST(QuestionItemTest, SetRatingClampsAndLevelTextFollowsTheRating)
{
    struct Case
    {
        qint32 given;
        qint32 stored;
    };
    const Case cases[] = {{7, 5}, {-1, 0}, {0, 0}, {1, 1}, {3, 3}, {5, 5}, {6, 5}, {INT_MAX, 5}, {INT_MIN, 0}};
    for (const Case &c : cases) {
        TQuestionItem question;
        question.levels = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                           QStringLiteral("four"), QStringLiteral("five")};
        question.setRating(c.given);
        EXPECT_EQ(question.rating(), c.stored) << c.given;
        EXPECT_EQ(question.levelText(), c.stored == 0 ? QString() : question.levels[std::size_t(c.stored - 1)])
            << c.given;
    }
    const TQuestionItem fresh;
    EXPECT_TRUE(fresh.title.isEmpty());
    EXPECT_EQ(fresh.rating(), 0);
    EXPECT_TRUE(fresh.levelText().isEmpty());
}

TEST(CompetencyItemTest, ScoreMaximumAndScoreText)
{
    struct Case
    {
        Ratings ratings;
        qint32 questionCount;
        qint32 score;
        qint32 maximum;
        const char *text;
    };
    const Case cases[] = {
        {{4, 3, 0, 0, 0}, 3, 7, 10, "7/10  70.00/100"},
        {{0, 0, 0, 0, 0}, 5, 0, 0, ""},
        {{0, 0, 0, 0, 0}, 0, 0, 0, ""},
        {{5, 5, 5, 5, 5}, 5, 25, 25, "25/25  100.00/100"},
        {{1, 0, 0, 0, 0}, 1, 1, 5, "1/5  20.00/100"},
        {{2, 2, 1, 0, 0}, 3, 5, 15, "5/15  33.33/100"},
        {{1, 1, 0, 0, 0}, 2, 2, 10, "2/10  20.00/100"},
        // Every slot is visited, whatever the number of questions in use.
        {{0, 0, 0, 0, 3}, 2, 3, 5, "3/5  60.00/100"},
    };
    for (const Case &c : cases) {
        TCompetencyItem item = competency(c.ratings);
        item.questionCount = c.questionCount;
        EXPECT_EQ(item.CompetencyScore(), c.score) << c.text;
        EXPECT_EQ(item.score(), c.score) << c.text;
        EXPECT_EQ(item.maximum(), c.maximum) << c.text;
        EXPECT_EQ(item.CompetencyMaximum(), c.maximum) << c.text;
        EXPECT_EQ(item.CompetencyScoreText(), QString::fromLatin1(c.text));
    }
    // The figures follow a rating changed after the last look.
    TCompetencyItem item = competency({4, 3, 0, 0, 0});
    ASSERT_EQ(item.CompetencyScore(), 7);
    item.questions[2].setRating(5);
    EXPECT_EQ(item.CompetencyScoreText(), QStringLiteral("12/15  80.00/100"));
    EXPECT_EQ(item.maximum(), 15);
}

TEST(CompetencyItemTest, NarrativeConnectivesSkippedPositionsAndFullStops)
{
    const QString a = QStringLiteral("Alpha Works");
    const QString b = QStringLiteral("Beta Helps");
    const QString c = QStringLiteral("Gamma Plans");
    const QString d = QStringLiteral("Delta Leads");
    const QString e = QStringLiteral("Epsilon Reports");
    struct Case
    {
        Ratings ratings;
        QStringList texts;
        QString expected;
    };
    const Case cases[] = {
        // Questions 1 and 2: the connective by how the ratings compare, text 2 lowered.
        {{2, 4, 0, 0, 0}, {a, b}, QStringLiteral("Alpha Works, however beta helps.")},
        {{4, 2, 0, 0, 0}, {a, b}, QStringLiteral("Alpha Works, but beta helps.")},
        {{3, 3, 0, 0, 0}, {a, b}, QStringLiteral("Alpha Works and beta helps.")},
        // All five: two sentences; texts 1 and 3 keep their case.
        {{1, 2, 3, 4, 5},
         {a, b, c, d, e},
         QStringLiteral("Alpha Works, however beta helps. Gamma Plans, though delta leads and, epsilon reports.")},
        {{1, 1, 4, 2, 1},
         {a, b, c, d, e},
         QStringLiteral("Alpha Works and beta helps. Gamma Plans, moreover delta leads and, epsilon reports.")},
        {{1, 1, 2, 2, 0},
         {a, b, c, d},
         QStringLiteral("Alpha Works and beta helps. Gamma Plans, additionally delta leads.")},
        // Skipped positions: nothing before gives no connective and no lowering.
        {{0, 0, 3, 0, 0}, {{}, {}, c}, QStringLiteral("Gamma Plans.")},
        {{0, 0, 0, 0, 4}, {{}, {}, {}, {}, e}, QStringLiteral("Epsilon Reports.")},
        {{0, 2, 0, 0, 0}, {{}, b}, QStringLiteral("Beta Helps.")},
        {{0, 0, 0, 3, 0}, {{}, {}, {}, d}, QStringLiteral("Delta Leads.")},
        // Question 3 not rated: no full stop between; rating 0 counts below rating 2.
        {{3, 0, 0, 2, 0}, {a, {}, {}, d}, QStringLiteral("Alpha Works, though delta leads.")},
        {{0, 3, 0, 0, 1}, {{}, b, {}, {}, e}, QStringLiteral("Beta Helps and, epsilon reports.")},
        {{0, 0, 2, 0, 5}, {{}, {}, c, {}, e}, QStringLiteral("Gamma Plans and, epsilon reports.")},
        // A rated question with an empty level text is skipped like an unrated one.
        {{3, 2, 0, 0, 0}, {{}, b}, QStringLiteral("Beta Helps.")},
        // Full stops and trailing blanks at the end.
        {{0, 0, 2, 0, 0}, {{}, {}, QStringLiteral("Gamma Plans.")}, QStringLiteral("Gamma Plans.")},
        {{3, 0, 0, 0, 0}, {QStringLiteral("Alpha Works   ")}, QStringLiteral("Alpha Works.")},
        {{3, 0, 0, 0, 0}, {QStringLiteral("Alpha Works.  ")}, QStringLiteral("Alpha Works.")},
        {{1, 1, 0, 0, 0}, {a, QStringLiteral("Beta Helps. ")}, QStringLiteral("Alpha Works and beta helps.")},
        // Only A to Z are lowered.
        {{1, 1, 0, 0, 0},
         {a, QStringLiteral("ÉMILE ÜBER ÆSIR Q")},
         QStringLiteral("Alpha Works and Émile Über Æsir q.")},
        // Nothing rated: no sentence at all.
        {{0, 0, 0, 0, 0}, {}, QString()},
    };
    const PronounInputs nobody;
    for (const Case &c : cases) {
        const TCompetencyItem item = competency(c.ratings, c.texts);
        EXPECT_EQ(item.BuildNarrative(nobody), c.expected)
            << c.ratings[0] << c.ratings[1] << c.ratings[2] << c.ratings[3] << c.ratings[4];
    }
}

TEST(CompetencyItemTest, NarrativeTokensAndPronouns)
{
    struct Case
    {
        Ratings ratings;
        QStringList texts;
        PronounInputs inputs;
        QString expected;
    };
    const QString told = QStringLiteral("#n told #p that #h kept #g word");
    const Case cases[] = {
        {{3, 0, 0, 0, 0},
         {told},
         {QStringLiteral("Ann"), PronounInputs::Female},
         QStringLiteral("Ann told her that she kept her word.")},
        {{3, 0, 0, 0, 0},
         {told},
         {QStringLiteral("Bob"), PronounInputs::Male},
         QStringLiteral("Bob told him that he kept his word.")},
        // Anything but 1 reads as female, 0 (nothing chosen) included.
        {{3, 0, 0, 0, 0}, {told}, {QStringLiteral("Cy"), 0}, QStringLiteral("Cy told her that she kept her word.")},
        {{3, 0, 0, 0, 0}, {told}, {QStringLiteral("Cy"), 7}, QStringLiteral("Cy told her that she kept her word.")},
        // "#N" is a token only where the text was lowered.
        {{3, 3, 0, 0, 0},
         {QStringLiteral("#N leads"), QStringLiteral("#N helps #G team")},
         {QStringLiteral("Dee"), PronounInputs::Male},
         QStringLiteral("#N leads and Dee helps his team.")},
        // The name goes in as typed: not lowered, not searched again.
        {{3, 3, 0, 0, 0},
         {QStringLiteral("Fine"), QStringLiteral("#n Is Fine")},
         {QStringLiteral("O'NEIL #n #p"), PronounInputs::Male},
         QStringLiteral("Fine and O'NEIL #n #p is fine.")},
        // A lone "#" and a "#" before another letter stay.
        {{2, 0, 0, 0, 0},
         {QStringLiteral("#x # ##n")},
         {QStringLiteral("Eve"), PronounInputs::Female},
         QStringLiteral("#x # #Eve.")},
    };
    for (const Case &c : cases) {
        const TCompetencyItem item = competency(c.ratings, c.texts);
        EXPECT_EQ(item.BuildNarrative(c.inputs), c.expected) << c.texts.value(0).toStdString();
    }
}

TEST(NarrativeTest, ReplaceTokenNeverSearchesWhatItInserted)
{
    struct Case
    {
        const char *token;
        const char *replacement;
        const char *text;
        const char *expected;
    };
    const Case cases[] = {
        {"#n", "Ann", "#n and #n", "Ann and Ann"},
        {"#n", "#n#n", "a#nb", "a#n#nb"},
        {"#n", "x#", "#nn", "x#n"},
        {"#n", "x", "##nn", "#xn"},
        {"#n", "", "#n#n", ""},
        {"#n", "Ann", "", ""},
        {"#n", "Ann", "no token", "no token"},
        {"#n", "Ann", "#N", "#N"},
        {"#n", "Ann", "#", "#"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(trellis::ReplaceToken(QString::fromLatin1(c.token), QString::fromLatin1(c.replacement),
                                        QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.expected))
            << c.text;
    }
}

TEST(NarrativeTest, SubstitutePronounsAndLowering)
{
    const PronounInputs ann{QStringLiteral("Ann"), PronounInputs::Female};
    const PronounInputs bob{QStringLiteral("Bob"), PronounInputs::Male};
    struct Case
    {
        QString text;
        PronounInputs inputs;
        QString expected;
    };
    const Case cases[] = {
        {QString(), ann, QString()},
        {QStringLiteral("#p#h#g#n"), ann, QStringLiteral("hersheherAnn")},
        {QStringLiteral("#p#h#g#n"), bob, QStringLiteral("himhehisBob")},
        {QStringLiteral("#P #H #G #N"), bob, QStringLiteral("#P #H #G #N")},
        {QStringLiteral("#n#n"), PronounInputs{QStringLiteral("Jo#ph"), PronounInputs::Male},
         QStringLiteral("Jo#phJo#ph")},
        {QStringLiteral("end #"), bob, QStringLiteral("end #")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(trellis::SubstitutePronouns(c.text, c.inputs), c.expected) << c.text.toStdString();

    EXPECT_EQ(trellis::LowerAsciiLetters(QStringLiteral("AZaz@[`{ ÀÉÖ ĞΣ 09")), QStringLiteral("azaz@[`{ ÀÉÖ ĞΣ 09"));
}

TEST(AppraisalTest, ItemLookupAndTotals)
{
    TAppraisal appraisal(QStringLiteral("Annual Review"), 3);
    EXPECT_EQ(appraisal.title, QStringLiteral("Annual Review"));
    ASSERT_EQ(appraisal.count(), 3);
    EXPECT_TRUE(appraisal.lastError().isEmpty());
    struct Case
    {
        int index;
        bool found;
        QString error;
    };
    const Case cases[] = {{0, false, TAppraisal::IndexBelowOne},
                          {-5, false, TAppraisal::IndexBelowOne},
                          {4, false, TAppraisal::IndexAboveCount},
                          {1, true, QString()},
                          {3, true, QString()}};
    for (const Case &c : cases) {
        TAppraisal fresh(QString(), 3);
        TCompetencyItem *item = fresh.item(c.index);
        EXPECT_EQ(item != nullptr, c.found) << c.index;
        EXPECT_EQ(fresh.lastError(), c.error) << c.index;
    }
    EXPECT_EQ(TAppraisal::IndexBelowOne, QStringLiteral("Index cannot be < 1 !"));
    EXPECT_EQ(TAppraisal::IndexAboveCount, QStringLiteral("Not that number of competencies !"));
    TAppraisal empty(QString(), 0);
    EXPECT_EQ(empty.item(1), nullptr);
    EXPECT_EQ(empty.lastError(), TAppraisal::IndexAboveCount);
    EXPECT_EQ(empty.totalScore(), 0);
    EXPECT_EQ(empty.totalMaximum(), 0);

    // Totals: every competency recomputed, the unrated ones adding nothing.
    EXPECT_EQ(appraisal.totalScore(), 0);
    EXPECT_EQ(appraisal.totalMaximum(), 0);
    appraisal.item(1)->questions[0].setRating(4);
    appraisal.item(1)->questions[1].setRating(3);
    appraisal.item(3)->questions[4].setRating(9);
    EXPECT_EQ(appraisal.totalScore(), 12);
    EXPECT_EQ(appraisal.totalMaximum(), 15);
    appraisal.item(3)->questions[4].setRating(0);
    EXPECT_EQ(appraisal.totalMaximum(), 10);
    EXPECT_EQ(appraisal.totalScore(), 7);
    // A lookup that finds its competency leaves the last error as it was.
    ASSERT_EQ(appraisal.item(9), nullptr);
    ASSERT_NE(appraisal.item(2), nullptr);
    EXPECT_EQ(appraisal.lastError(), TAppraisal::IndexAboveCount);
}

} // namespace

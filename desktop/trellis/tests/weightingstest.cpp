// The template's weightings as tables: Auto Balance, the range of a
// weighting, the whole of 100 and the bars' colours and widths.
#include "desktop/trellis/model/weightings.h"

#include <gtest/gtest.h>

namespace {

using trellis::Weightings;
using Colour = Weightings::BarColour;

TEST(WeightingsTest, AutoBalanceMakesAWhole)
{
    const struct
    {
        qsizetype groups;
        QList<qint32> expected;
    } cases[] = {
        {1, {100}},
        {2, {50, 50}},
        {3, {33, 33, 34}},
        {4, {25, 25, 25, 25}},
        {6, {16, 16, 16, 16, 16, 20}},
        {7, {14, 14, 14, 14, 14, 14, 16}},
        {0, {}},
    };
    for (const auto &c : cases) {
        const QList<qint32> balanced = Weightings::AutoBalance(c.groups);
        EXPECT_EQ(balanced, c.expected) << c.groups;
        EXPECT_EQ(Weightings::IsWhole(balanced), c.groups > 0) << c.groups;
    }
}

TEST(WeightingsTest, RangeWholeAndBars)
{
    const struct
    {
        qint32 given;
        qint32 clamped;
    } ranges[] = {{0, 1}, {-4, 1}, {1, 1}, {55, 55}, {100, 100}, {101, 100}, {999, 100}};
    for (const auto &c : ranges)
        EXPECT_EQ(Weightings::Clamp(c.given), c.clamped) << c.given;

    // A new group starts at 10: one alone is no whole until it is 100.
    const struct
    {
        QList<qint32> weightings;
        qint32 total;
        bool whole;
    } totals[] = {{{10}, 10, false},
                  {{100}, 100, true},
                  {{30, 30, 40}, 100, true},
                  {{30, 30, 41}, 101, false},
                  {{}, 0, false}};
    for (const auto &c : totals) {
        EXPECT_EQ(Weightings::Total(c.weightings), c.total);
        EXPECT_EQ(Weightings::IsWhole(c.weightings), c.whole);
    }

    const struct
    {
        qint32 value;
        Colour group;
        Colour total;
        int width;       // in a cell 100 pixels wide
        int narrowWidth; // in a cell 33 pixels wide
    } bars[] = {
        {5, Colour::Red, Colour::Red, 5, 2},       {10, Colour::Red, Colour::Red, 10, 3},
        {11, Colour::Blue, Colour::Red, 11, 4},    {50, Colour::Blue, Colour::Red, 50, 17},
        {90, Colour::Blue, Colour::Red, 90, 30},   {91, Colour::Red, Colour::Red, 91, 30},
        {100, Colour::Red, Colour::Blue, 100, 33}, {0, Colour::Red, Colour::Red, 0, 0},
    };
    for (const auto &c : bars) {
        EXPECT_EQ(Weightings::GroupColour(c.value), c.group) << c.value;
        EXPECT_EQ(Weightings::TotalColour(c.value), c.total) << c.value;
        EXPECT_EQ(Weightings::BarWidth(100, c.value), c.width) << c.value;
        EXPECT_EQ(Weightings::BarWidth(33, c.value), c.narrowWidth) << c.value;
    }
}

} // namespace

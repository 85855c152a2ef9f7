#include "platform/word/automation/argumentvalues.h"
#include "platform/word/automation/windows1252.h"

#include "platform/automation/error.h"
#include "testsupport/core/qtprinters.h"

#include <gtest/gtest.h>

using automation::Variant;
using wordauto::ArgumentValues;

namespace {

TEST(ArgumentValuesTest, MeasuresArePointsUnlessTheyNameTheirUnit)
{
    const struct
    {
        Variant in;
        std::optional<int> twips;
    } cases[] = {
        {Variant(qint16(330)), 6600},       {Variant(110.0), 2200},          {Variant("24"), 480},
        {Variant("2.2\""), 3168},           {Variant(" 1 in"), 1440},        {Variant("12pt"), 240},
        {Variant("2.54cm"), 1440},          {Variant("Auto"), std::nullopt}, {Variant(""), std::nullopt},
        {Variant::missing(), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ArgumentValues::measureTwips(c.in), c.twips) << c.in.debugText();
    EXPECT_THROW(ArgumentValues::measureTwips(Variant("wide")), automation::Error);
}

TEST(ArgumentValuesTest, NumbersMayComeAsText)
{
    EXPECT_EQ(ArgumentValues::integer(Variant("167"), 0), 167);
    EXPECT_EQ(ArgumentValues::integer(Variant(" 7 "), 0), 7);
    EXPECT_EQ(ArgumentValues::integer(Variant("Auto"), 5), 5);
    EXPECT_EQ(ArgumentValues::integer(Variant::missing(), 5), 5);
    EXPECT_EQ(ArgumentValues::integer(Variant(true), 0), -1);
    EXPECT_TRUE(ArgumentValues::flag(Variant("1"), false));
    EXPECT_FALSE(ArgumentValues::flag(Variant(qint16(0)), true));
    EXPECT_THROW(ArgumentValues::integer(Variant("seven"), 0), automation::Error);
}

TEST(Windows1252Test, TheProgramsHighCodesAreTheirCodePagesCharacters)
{
    EXPECT_EQ(wordauto::Windows1252::toUnicode(QString(QChar(0x95))), QString(QChar(0x2022)));
    EXPECT_EQ(wordauto::Windows1252::toUnicode(QString::fromUtf16(u"\x93quoted\x94 \x80 5")),
              QString::fromUtf16(u"\u201Cquoted\u201D \u20AC 5"));
    // Undefined codes and everything else stay.
    EXPECT_EQ(wordauto::Windows1252::toUnicode(QString::fromUtf16(u"\x81\x9D\u00E9\u2022")),
              QString::fromUtf16(u"\x81\x9D\u00E9\u2022"));
}

} // namespace

#include "platform/automation/variant.h"
#include "platform/automation/error.h"
#include "platform/automation/guid.h"

#include "testsupport/core/casename.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using automation::Boolean;
using automation::Currency;
using automation::Error;
using automation::Variant;

namespace {

// One conversion: a value, what it turns into, or the error number it fails with.
struct Conversion
{
    const char *what;
    Variant from;
    std::function<Variant(const Variant &)> convert;
    std::optional<Variant> expected; // nothing: it fails
    qint32 error = 0;
};
TARVEL_PRINT_BY_WHAT(Conversion)

Variant asInt16(const Variant &v)
{
    return v.toInt16();
}
Variant asInt32(const Variant &v)
{
    return v.toInt32();
}
Variant asDouble(const Variant &v)
{
    return v.toDouble();
}
Variant asText(const Variant &v)
{
    return v.toString();
}
Variant asBool(const Variant &v)
{
    return v.toBool();
}

class VariantConversion : public testing::TestWithParam<Conversion>
{};

TEST_P(VariantConversion, ConvertsAsThePlatform)
{
    const Conversion &c = GetParam();
    if (c.expected) {
        const Variant got = c.convert(c.from);
        EXPECT_EQ(got, *c.expected) << c.what << ": got " << got.debugText().toStdString();
    } else {
        try {
            const Variant got = c.convert(c.from);
            ADD_FAILURE() << c.what << ": converted to " << got.debugText().toStdString();
        } catch (const Error &e) {
            EXPECT_EQ(e.number(), c.error) << c.what;
        }
    }
}

const Conversion kConversions[] = {
    {"32-bit that fits 16 bits", Variant(qint32(-32768)), asInt16, Variant(qint16(-32768))},
    {"32-bit beyond 16 bits", Variant(qint32(32768)), asInt16, std::nullopt, Error::Overflow},
    {"double rounds half to even", Variant(2.5), asInt16, Variant(qint16(2))},
    {"double beyond 32 bits", Variant(3e9), asInt32, std::nullopt, Error::Overflow},
    {"True is -1", Variant(true), asInt16, Variant(qint16(-1))},
    {"text with blanks", Variant("  42 "), asInt32, Variant(qint32(42))},
    {"text with leading zeros", Variant("0000004"), asInt16, Variant(qint16(4))},
    {"text with a letter", Variant("0000004x"), asInt16, std::nullopt, Error::TypeMismatch},
    {"empty text", Variant(""), asInt32, std::nullopt, Error::TypeMismatch},
    {"text to double", Variant("1.5E3"), asDouble, Variant(1500.0)},
    {"Empty is 0", Variant(), asInt32, Variant(qint32(0))},
    {"Null to number", Variant::null(), asInt32, std::nullopt, Error::InvalidUseOfNull},
    {"Null to text", Variant::null(), asText, std::nullopt, Error::InvalidUseOfNull},
    {"Empty to text", Variant(), asText, Variant("")},
    {"16-bit to text", Variant(qint16(-7)), asText, Variant("-7")},
    {"boolean to text", Variant(false), asText, Variant("False")},
    {"double to text", Variant(0.1), asText, Variant("0.1")},
    {"currency to text", Variant(Currency::fromScaled(12345)), asText, Variant("1.2345")},
    {"date to text", Variant(QDate(1999, 12, 31)), asText, Variant("1999-12-31")},
    {"text True", Variant("true"), asBool, Variant(true)},
    {"any non-zero number is True", Variant(qint32(2)), asBool, Variant(true)},
    {"text not boolean", Variant("yes"), asBool, std::nullopt, Error::TypeMismatch},
    {"object to number", Variant(nullptr), asInt32, std::nullopt, Error::TypeMismatch},
};

INSTANTIATE_TEST_SUITE_P(Table, VariantConversion, testing::ValuesIn(kConversions), TARVEL_CASE_NAMES);

TEST(Variant, KeepsIntegerWidthsApart)
{
    EXPECT_EQ(Variant(qint16(5)).type(), Variant::Type::Int16);
    EXPECT_EQ(Variant(qint32(5)).type(), Variant::Type::Int32);
    EXPECT_FALSE(Variant(qint16(5)) == Variant(qint32(5)));
}

TEST(Variant, HoldsABooleanAsItsSixteenBitValue)
{
    EXPECT_EQ(Variant(true).rawInteger(), -1);
    const Variant one(Boolean::fromValue(1));
    EXPECT_EQ(one.type(), Variant::Type::Bool);
    EXPECT_TRUE(one.toBool());
    EXPECT_TRUE(one.toBoolean().isSet());
    EXPECT_FALSE(one.toBoolean().isTrue());
    // Any other value becomes True or False.
    EXPECT_EQ(Variant(qint32(1)).toBoolean().value(), Boolean::True);
}

TEST(Variant, DatesCountDaysFromTheThirtiethOfDecember1899)
{
    EXPECT_EQ(Variant(QDate(1899, 12, 30)).toDate(), 0.0);
    EXPECT_EQ(Variant(QDate(1900, 1, 1)).toDate(), 2.0);
    const QDateTime noon(QDate(2000, 1, 1), QTime(12, 0));
    EXPECT_EQ(Variant(noon).toDateTime(), noon);
    EXPECT_EQ(Variant::fromDateTime(noon).toDate(), 36526.5);
}

TEST(Variant, MissingIsAnErrorValue)
{
    const Variant missing = Variant::missing();
    EXPECT_TRUE(missing.isMissing());
    EXPECT_EQ(missing.type(), Variant::Type::Error);
    EXPECT_FALSE(Variant::error(5).isMissing());
}

TEST(Variant, NothingIsAnObjectWithoutReference)
{
    const Variant nothing(nullptr);
    EXPECT_TRUE(nothing.isObject());
    EXPECT_TRUE(nothing.isNothing());
    EXPECT_EQ(nothing.toObject(), nullptr);
    try {
        (void)Variant(qint32(1)).toObject();
        FAIL();
    } catch (const Error &e) {
        EXPECT_EQ(e.number(), Error::ObjectRequired);
    }
}

TEST(Guid, ReadsAndWritesThePlatformForm)
{
    constexpr QUuid id = automation::guid("{1024b1be-FE40-11D2-A411-00C0DFE69A71}");
    EXPECT_EQ(automation::guidText(id), QStringLiteral("{1024B1BE-FE40-11D2-A411-00C0DFE69A71}"));
    EXPECT_EQ(automation::parseGuid(u"{1024B1BE-fe40-11d2-a411-00c0dfe69a71}"), id);
    for (const char16_t *bad :
         {u"1024B1BE-FE40-11D2-A411-00C0DFE69A71", u"{1024B1BE-FE40-11D2-A411-00C0DFE69A7}",
          u"{1024B1BE FE40-11D2-A411-00C0DFE69A71}", u"{1024B1BE-FE40-11D2-A411-00C0DFE69AXX}", u""})
        EXPECT_FALSE(automation::parseGuid(bad).has_value()) << QString::fromUtf16(bad).toStdString();
}

} // namespace

namespace {

TEST(Variant, TakesTextFromCharacterPointers)
{
    char buffer[] = "abc";
    EXPECT_EQ(Variant(buffer), Variant("abc"));
    EXPECT_EQ(Variant(u"abc"), Variant(QStringLiteral("abc")));
    // Other pointers do not compile (they would have become booleans).
    static_assert(!std::is_constructible_v<Variant, int *>);
    static_assert(!std::is_constructible_v<Variant, const QChar *>);
}

} // namespace

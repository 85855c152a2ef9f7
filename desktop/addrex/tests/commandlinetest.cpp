// The command line as the navigator writes it, and the readings of the
// salary and holiday boxes: pure functions, a table of cases each.
#include "desktop/addrex/commandline.h"
#include "desktop/addrex/frmmain.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace addrex {
namespace {

TEST(CommandLineTest, TheVerbUpToTheFirstBlankAndTheRestsLeadingNumber)
{
    struct Case
    {
        const char *text;
        bool hasVerb;
        const char *verb;
        qint32 id;
    };
    const Case cases[] = {
        {"EditContact 2", true, "EditContact", 2},
        {"NewEmployee 0", true, "NewEmployee", 0},
        {"EditOrganisation   +12abc 7", true, "EditOrganisation", 12},
        {"EditContact -3", true, "EditContact", -3},
        {"EditContact ", true, "EditContact", 0},
        {"EditContact x9", true, "EditContact", 0},
        {"EditContact 99999999999", true, "EditContact", 2147483647},
        {" 5", true, "", 5},
        {"EditContact", false, "", 0},
        {"", false, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const CommandLine line = CommandLine::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(line.hasVerb, c.hasVerb);
        EXPECT_EQ(line.verb, QString::fromLatin1(c.verb));
        EXPECT_EQ(line.partyId, c.id);
    }
    // The program's arguments are joined again.
    EXPECT_EQ(CommandLine::fromArguments({QStringLiteral("EditEmployee"), QStringLiteral("3")}).partyId, 3);
    EXPECT_FALSE(CommandLine::fromArguments({QStringLiteral("EditEmployee")}).hasVerb);
}

TEST(CommandLineTest, SixVerbsThreeTypes)
{
    const std::pair<const char *, qint32> verbs[] = {
        {"NewOrganisation", 1}, {"EditOrganisation", 1}, {"NewContact", 2},    {"EditContact", 2},
        {"NewEmployee", 3},     {"EditEmployee", 3},     {"EditAppraisal", 0}, {"editcontact", 0},
    };
    for (const auto &[verb, type] : verbs)
        EXPECT_EQ(partyTypeOfVerb(QString::fromLatin1(verb)), type) << verb;
    EXPECT_TRUE(isNewVerb(QStringLiteral("NewContact")));
    EXPECT_FALSE(isNewVerb(QStringLiteral("EditContact")));
    EXPECT_FALSE(isNewVerb(QStringLiteral("NewAppraisal")));
}

TEST(CommandLineTest, AmountsAsTheBoxShowsThemAndHolidaysHalvesToEven)
{
    const QLocale uk(QLocale::English, QLocale::UnitedKingdom);
    const std::pair<const char *, std::optional<qint64>> amounts[] = {
        {"25,000", 250000000},   {"\u00a325,000.50", 250005000}, {"25000", 250000000}, {" 12.5 ", 125000},
        {"GBP 1,234", 12340000}, {"abc", std::nullopt},          {"", std::nullopt},   {"1.2.3", std::nullopt},
    };
    for (const auto &[text, expected] : amounts)
        EXPECT_EQ(readAmount(QString::fromUtf8(text), uk), expected) << text;
    // What the box shows reads back as the same amount.
    EXPECT_EQ(readAmount(uk.toCurrencyString(25000.0), uk), 250000000);

    const std::pair<const char *, std::optional<qint32>> days[] = {
        {"2.5", 2}, {"3.5", 4}, {"2.6", 3}, {"25", 25}, {"0.5", 0}, {"", std::nullopt}, {"x", std::nullopt},
    };
    for (const auto &[text, expected] : days)
        EXPECT_EQ(readWholeNumber(QString::fromLatin1(text), uk), expected) << text;
}

} // namespace
} // namespace addrex

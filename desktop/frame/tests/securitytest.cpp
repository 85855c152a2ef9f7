#include "desktop/frame/security/dayaccesscode.h"
#include "desktop/frame/security/dayclock.h"
#include "desktop/frame/security/failedcheckdelay.h"
#include "desktop/frame/security/logincheck.h"
#include "desktop/frame/security/passwordhash.h"
#include "desktop/frame/security/scrambler.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "platform/registry/registry.h"
#include "testsupport/core/casename.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/registry/tempregistry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace frame;
using namespace std::chrono_literals;

namespace {

QString chars(std::initializer_list<int> codes)
{
    QString text;
    for (int code : codes)
        text.append(QChar(char16_t(code)));
    return text;
}

} // namespace

TEST(ScrambleTextTest, GivesTheKeyCharacterThenEachCharacterXorTheKey)
{
    EXPECT_EQ(ScrambleText(QStringLiteral("abc"), 0x20), chars({0x20, 0x41, 0x42, 0x43}));
    EXPECT_EQ(ScrambleText(QStringLiteral("Secret1"), 0x5A), chars({0x5A, 0x09, 0x3F, 0x39, 0x28, 0x3F, 0x2E, 0x6B}));
    // Kept to 8 bits: the high byte of a character is lost.
    EXPECT_EQ(ScrambleText(QString(QChar(0x263A)), 0x0F), chars({0x0F, 0x35}));
    // A NUL in the result is kept: counted text, not zero-terminated.
    const QString withNul = ScrambleText(QStringLiteral("AB"), 0x41);
    EXPECT_EQ(withNul, chars({0x41, 0x00, 0x03}));
    EXPECT_EQ(withNul.size(), 3);
}

TEST(ScrambleTextTest, TheEmptyTextGivesTheKeyCharacterAlone)
{
    EXPECT_EQ(ScrambleText(QString(), 0xC3), chars({0xC3}));
}

TEST(ScrambleTextTest, ScramblingTwiceWithTheSameKeyGivesTheTextBack)
{
    const QString text = QStringLiteral("p\u00e4ssw\u00f6rd 123");
    EXPECT_EQ(ScrambleText(ScrambleText(text, 0x77).mid(1), 0x77).mid(1), text);
}

TEST(ScrambleTextTest, KeyZeroDrawsAKeyFromOneTo249)
{
    QSet<int> keys;
    for (int i = 0; i < 500; ++i) {
        const QString scrambled = ScrambleText(QStringLiteral("x"), 0);
        ASSERT_EQ(scrambled.size(), 2);
        const int key = scrambled[0].unicode();
        ASSERT_GE(key, 1);
        ASSERT_LE(key, 249);
        EXPECT_EQ(scrambled[1].unicode(), (key ^ 'x') & 0xFF);
        keys.insert(key);
    }
    EXPECT_GT(keys.size(), 100) << "the key changes from call to call";
}

TEST(PasswordHashTest, IsSaltedSlowAndVerifies)
{
    const QString first = PasswordHash::hash(QStringLiteral("Secret1"));
    const QString second = PasswordHash::hash(QStringLiteral("Secret1"));
    EXPECT_TRUE(first.startsWith(QStringLiteral("$argon2id$"))) << first.toStdString();
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.contains(QStringLiteral("Secret1")));
    EXPECT_TRUE(PasswordHash::verify(first, QStringLiteral("Secret1")));
    EXPECT_TRUE(PasswordHash::verify(second, QStringLiteral("Secret1")));
    EXPECT_FALSE(PasswordHash::verify(first, QStringLiteral("secret1")));
    EXPECT_FALSE(PasswordHash::verify(first, QString()));
}

TEST(PasswordHashTest, AnythingButAHashNeverMatches)
{
    for (const QString &stored : {QString(), ScrambleText(QStringLiteral("Secret1"), 0x5A), QStringLiteral("Secret1"),
                                  QStringLiteral("$argon2id$garbage"), QString(500, u'$')})
        EXPECT_FALSE(PasswordHash::verify(stored, QStringLiteral("Secret1")));
}

class LoginTest : public ::testing::Test
{
protected:
    testsupport::TempRegistry temp;
    frametest::ScriptedMessageBox boxes;
    FailedCheckDelay::Override quick{0ms};
};

struct LoginCase
{
    const char *userName;
    const char *password;
    bool accepted;
};

void PrintTo(const LoginCase &c, std::ostream *os)
{
    *os << testsupport::caseName(std::string(c.userName) + "_" + c.password);
}

class CheckLoginTest : public LoginTest, public ::testing::WithParamInterface<LoginCase>
{};

TEST_P(CheckLoginTest, NamesMatchWithoutRegardToCaseOfAToZPasswordsExactly)
{
    StoreLogin(QStringLiteral("JohnSmith\u00c4"), QStringLiteral("Secret1"));
    const LoginCase &c = GetParam();
    EXPECT_EQ(CheckLogin(QString::fromUtf8(c.userName), QString::fromUtf8(c.password)), c.accepted);
    EXPECT_EQ(boxes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Logins, CheckLoginTest,
                         ::testing::Values(LoginCase{"JohnSmith\xc3\x84", "Secret1", true},
                                           LoginCase{"johnsmith\xc3\x84", "Secret1", true},
                                           LoginCase{"JOHNSMITH\xc3\x84", "Secret1", true},
                                           LoginCase{"johnsmith\xc3\xa4", "Secret1", false},
                                           LoginCase{"JohnSmith\xc3\x84", "secret1", false},
                                           LoginCase{"JohnSmith\xc3\x84", "SECRET1", false},
                                           LoginCase{"JohnSmith\xc3\x84", "Secret1 ", false},
                                           LoginCase{"JohnSmith", "Secret1", false}, LoginCase{"", "", false}));

TEST_F(LoginTest, StoringTheLoginKeepsNoPasswordInClear)
{
    StoreLogin(QStringLiteral("Ann"), QStringLiteral("Secret1"));
    EXPECT_EQ(ReadRegistryValue(QStringLiteral("Username")), QStringLiteral("Ann"));
    EXPECT_TRUE(ReadRegistryValue(QStringLiteral("Password")).startsWith(QStringLiteral("$argon2id$")));
    QFile file(temp.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_FALSE(content.contains("Secret1"));
    EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST_F(LoginTest, APasswordStoredScrambledNeverMatches)
{
    WriteRegistryValue(QStringLiteral("Username"), QStringLiteral("Ann"));
    WriteRegistryValue(QStringLiteral("Password"), ScrambleText(QStringLiteral("Secret1"), 0x5A));
    EXPECT_FALSE(CheckLogin(QStringLiteral("Ann"), QStringLiteral("Secret1")));
}

TEST_F(LoginTest, TheOldPasswordCheckComparesWithTheStoredOne)
{
    StoreLogin(QStringLiteral("Ann"), QStringLiteral("Secret1"));
    EXPECT_TRUE(CheckStoredPassword(QStringLiteral("Secret1")));
    EXPECT_FALSE(CheckStoredPassword(QStringLiteral("Secret2")));
}

TEST_F(LoginTest, WithNoLoginStoredNothingMatchesAndTheOpeningBoxShows)
{
    EXPECT_FALSE(CheckLogin(QString(), QString()));
    EXPECT_EQ(boxes.count(), 2) << "one per value read";
}

TEST(LoginDelayTest, AFailedCheckAnswersAfterAboutASecondASuccessfulOneAtOnce)
{
    testsupport::TempRegistry temp;
    frametest::ScriptedMessageBox boxes;
    StoreLogin(QStringLiteral("Ann"), QStringLiteral("Secret1"));
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(CheckLogin(QStringLiteral("Ann"), QStringLiteral("wrong")));
    EXPECT_GE(timer.elapsed(), 950);
    EXPECT_LT(timer.elapsed(), 3000);

    timer.restart();
    EXPECT_FALSE(CheckLogin(QStringLiteral("Bob"), QStringLiteral("Secret1")));
    EXPECT_GE(timer.elapsed(), 950) << "a wrong name waits as long as a wrong password";

    timer.restart();
    EXPECT_TRUE(CheckLogin(QStringLiteral("ann"), QStringLiteral("Secret1")));
    EXPECT_LT(timer.elapsed(), 900);

    const QString today = BuildDayAccessCode();
    timer.restart();
    EXPECT_TRUE(CheckDayAccessCode(today));
    EXPECT_LT(timer.elapsed(), 900);
    timer.restart();
    EXPECT_FALSE(CheckDayAccessCode(today == u"0000" ? QStringLiteral("0001") : QStringLiteral("0000")));
    EXPECT_GE(timer.elapsed(), 950);
}

class DayAccessCodeTest : public LoginTest
{};

TEST_F(DayAccessCodeTest, IsFourDigitsOnEveryDayAndTheSameAllDay)
{
    const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    QSet<QString> codes;
    for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
        const QString code = BuildDayAccessCode(day);
        ASSERT_TRUE(fourDigits.match(code).hasMatch()) << code.toStdString();
        codes.insert(code);
    }
    EXPECT_GT(codes.size(), 300) << "days get different codes";
    DayClock::Fixed fixed(QDate(2024, 2, 29));
    EXPECT_EQ(BuildDayAccessCode(), BuildDayAccessCode());
    EXPECT_EQ(BuildDayAccessCode(), BuildDayAccessCode(QDate(2024, 2, 29)));
}

TEST_F(DayAccessCodeTest, DependsOnDayAndMonthAloneNotTheYear)
{
    EXPECT_EQ(BuildDayAccessCode(QDate(2023, 5, 17)), BuildDayAccessCode(QDate(2031, 5, 17)));
    EXPECT_EQ(BuildDayAccessCode(QDate(1999, 12, 31)), BuildDayAccessCode(QDate(2099, 12, 31)));
}

TEST_F(DayAccessCodeTest, DiffersBetweenInstallations)
{
    QStringList here;
    for (int day = 1; day <= 20; ++day)
        here << BuildDayAccessCode(QDate(2024, 3, day));
    QStringList there;
    {
        testsupport::TempRegistry other;
        for (int day = 1; day <= 20; ++day)
            there << BuildDayAccessCode(QDate(2024, 3, day));
    }
    EXPECT_NE(here, there);
}

TEST_F(DayAccessCodeTest, ItsSecretIsMadeOnceAndKeptBesideTheSettingsKey)
{
    const QString code = BuildDayAccessCode(QDate(2024, 7, 1));
    const registry::Registry store = temp.registry();
    const auto secret = store.readValue(registry::Hive::LocalMachine, QStringLiteral("Software\\Tarvel\\Security"),
                                        QStringLiteral("DayCodeSecret"));
    ASSERT_TRUE(secret);
    EXPECT_EQ(secret->type(), registry::ValueType::Binary);
    EXPECT_EQ(secret->toBinary().size(), 32);
    EXPECT_FALSE(store.keyExists(registry::Hive::LocalMachine, QString::fromUtf16(SettingsKeyPath)));
    EXPECT_EQ(BuildDayAccessCode(QDate(2024, 7, 1)), code);
    EXPECT_EQ(store.readValue(registry::Hive::LocalMachine, QStringLiteral("Software\\Tarvel\\Security"),
                              QStringLiteral("DayCodeSecret")),
              secret);
}

TEST_F(DayAccessCodeTest, TheCheckAcceptsTodaysCodeOnly)
{
    DayClock::Fixed fixed(QDate(2024, 11, 5));
    const QString today = BuildDayAccessCode();
    EXPECT_TRUE(CheckDayAccessCode(today));
    EXPECT_FALSE(CheckDayAccessCode(today + u'0'));
    EXPECT_FALSE(CheckDayAccessCode(QString()));
    EXPECT_FALSE(CheckDayAccessCode(u' ' + today));
    const QString yesterday = BuildDayAccessCode(QDate(2024, 11, 4));
    if (yesterday != today) {
        EXPECT_FALSE(CheckDayAccessCode(yesterday));
    }
}

TEST_F(DayAccessCodeTest, AStoreThatCannotBeReadFailsTheCheckAndRaisesFromBuild)
{
    // A folder where the store's file should be.
    ASSERT_TRUE(QDir().mkpath(temp.path()));
    EXPECT_THROW(BuildDayAccessCode(), registry::Error);
    EXPECT_FALSE(CheckDayAccessCode(QStringLiteral("1234")));
}

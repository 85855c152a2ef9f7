#include "testhelpers.h"

#include "platform/ado/connectionstring.h"
#include "platform/ado/odbcini.h"
#include "testsupport/core/casename.h"
#include "testsupport/core/filemodes.h"
#include "testsupport/core/tempdir.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

TEST(ConnectionString, ReadsBothStyles)
{
    const auto s = ado::ConnectionString::parse(
        QStringLiteral(" Data Source = qelm ;User ID=bob;Password=\"a;b\"\"c\";Extended Properties={DSN=x;PWD=y}"));
    EXPECT_EQ(s.value(QStringLiteral("data source")), QStringLiteral("qelm"));
    EXPECT_EQ(s.value(QStringLiteral("USER ID")), QStringLiteral("bob"));
    EXPECT_EQ(s.value(QStringLiteral("password")), QStringLiteral("a;b\"c"));
    EXPECT_EQ(s.value(QStringLiteral("Extended Properties")), QStringLiteral("DSN=x;PWD=y"));
    EXPECT_FALSE(s.contains(QStringLiteral("Provider")));
}

TEST(ConnectionString, WithoutSecretsDropsEveryPassword)
{
    const auto s = ado::ConnectionString::parse(
        QStringLiteral("Provider=MSDASQL.1;Password=top;Extended Properties=\"DSN=qelm;UID=u;PWD=top2\""));
    const QString shown = s.withoutSecrets().toText();
    EXPECT_FALSE(shown.contains(QLatin1String("top")));
    EXPECT_TRUE(shown.contains(QLatin1String("DSN=qelm")));
    EXPECT_TRUE(shown.contains(QLatin1String("UID=u")));
}

TEST(ConnectionString, OdbcFormQuotesWhatNeedsIt)
{
    ado::ConnectionString s;
    s.set(QStringLiteral("Database"), QStringLiteral("/tmp/a;b}.db"));
    s.set(QStringLiteral("UID"), QStringLiteral("u"));
    EXPECT_EQ(s.toOdbc(), QStringLiteral("Database={/tmp/a;b}}.db};UID=u"));
    EXPECT_EQ(ado::ConnectionString::parse(s.toOdbc()).value(QStringLiteral("database")),
              QStringLiteral("/tmp/a;b}.db"));
}

class OdbcTranslation : public testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = qgetenv("ODBCINI");
        qputenv("ODBCINI", QFile::encodeName(m_dir.filePath(QStringLiteral("odbc.ini"))));
        ado::OdbcIni::writeDataSource(QStringLiteral("qelm"),
                                      {{QStringLiteral("Driver"),
                                        QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so")},
                                       {QStringLiteral("Database"), QStringLiteral("/data/qelm.db")},
                                       {QStringLiteral("Timeout"), QStringLiteral("1234")}});
        ado::OdbcIni::writeDataSource(QStringLiteral("shared"),
                                      {{QStringLiteral("Driver"), QStringLiteral("PostgreSQL Unicode")},
                                       {QStringLiteral("Servername"), QStringLiteral("db")},
                                       {QStringLiteral("Username"), QStringLiteral("svc")},
                                       {QStringLiteral("Password"), QStringLiteral("entrypw")}});
        // The set-up's own entry: the suite's role, never its password.
        ado::OdbcIni::writeDataSource(QStringLiteral("suite"),
                                      {{QStringLiteral("Driver"), QStringLiteral("PostgreSQL Unicode")},
                                       {QStringLiteral("Servername"), QStringLiteral("db")},
                                       {QStringLiteral("Username"), QStringLiteral("tarvel")}});
    }
    void TearDown() override { qputenv("ODBCINI", m_previous); }

    static ado::ConnectionString translate(const QString &text, const QString &user = QString(),
                                           const QString &password = QString())
    {
        return ado::ConnectionString::parse(ado::Connection::odbcString(text, user, password).text);
    }

    testsupport::TempDir m_dir;
    QByteArray m_previous;
};

TEST_F(OdbcTranslation, DataSourceNamesTheEntryAndItsDriver)
{
    EXPECT_EQ(ado::Connection::odbcString(QStringLiteral("Data Source=qelm"), QString(), QString()).engine,
              ado::Engine::SQLite);
    const auto s = translate(QStringLiteral("Data Source=qelm"), QString(), QStringLiteral("k4t7w22"));
    EXPECT_EQ(s.value(QStringLiteral("DRIVER")), QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so"));
    EXPECT_EQ(s.value(QStringLiteral("Database")), QStringLiteral("/data/qelm.db"));
    // The entry's own timeout wins; the driver, which waits it twice for a
    // write, is given half.
    EXPECT_EQ(s.value(QStringLiteral("Timeout")), QStringLiteral("617"));
    EXPECT_EQ(s.value(QStringLiteral("NoCreat")), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("FKSupport")), QStringLiteral("1"));
    EXPECT_FALSE(s.contains(QStringLiteral("DSN")));
    EXPECT_FALSE(s.contains(QStringLiteral("PWD"))); // SQLite has no logins
}

TEST_F(OdbcTranslation, StringAttributesWinAndUsersComeWithTheirPassword)
{
    const auto s = translate(QStringLiteral("Provider=MSDASQL;Data Source=qelm;User ID=bob;Password=pw;Timeout=9"));
    EXPECT_EQ(s.value(QStringLiteral("Timeout")), QStringLiteral("5")); // half of 9 ms, rounded up
    EXPECT_EQ(s.value(QStringLiteral("UID")), QStringLiteral("bob"));
    EXPECT_EQ(s.value(QStringLiteral("PWD")), QStringLiteral("pw"));
    EXPECT_FALSE(s.contains(QStringLiteral("Provider")));
    const auto over = translate(QStringLiteral("Data Source=qelm;User ID=bob;Password=pw"), QStringLiteral("ann"),
                                QStringLiteral("pw2"));
    EXPECT_EQ(over.value(QStringLiteral("UID")), QStringLiteral("ann"));
    EXPECT_EQ(over.value(QStringLiteral("PWD")), QStringLiteral("pw2"));
}

// The password kept out of error texts is the one that goes to the driver,
// wherever it was given.
TEST_F(OdbcTranslation, ThePasswordSentIsTheOneKeptOutOfErrors)
{
    const struct
    {
        const char *text;
        const char *password;
        const char *sent;
    } cases[] = {
        {"Data Source=qelm;User ID=bob;Password=pw", "", "pw"},
        {"Data Source=qelm;UID=bob;PWD=pw", "", "pw"},
        {"Provider=MSDASQL;Extended Properties=\"DSN=shared;UID=bob;PWD=nested\"", "", "nested"},
        {"Data Source=qelm;User ID=bob;Password=pw", "given", "given"},
        {"Data Source=qelm", "", ""},
    };
    for (const auto &c : cases) {
        const auto target = ado::Connection::odbcString(QString::fromUtf8(c.text), QString(),
                                                        QString::fromUtf8(c.password));
        EXPECT_EQ(target.password, QString::fromUtf8(c.sent)) << c.text;
        EXPECT_EQ(ado::ConnectionString::parse(target.text).value(QStringLiteral("PWD")), QString::fromUtf8(c.sent))
            << c.text;
    }
}

TEST_F(OdbcTranslation, WithoutAUserTheEntrysLoginApplies)
{
    EXPECT_EQ(ado::Connection::odbcString(QStringLiteral("Data Source=shared"), QString(), QString()).engine,
              ado::Engine::PostgreSQL);
    const auto s = translate(QStringLiteral("Data Source=shared"), QString(), QStringLiteral("k4t7w22"));
    EXPECT_EQ(s.value(QStringLiteral("Username")), QStringLiteral("svc"));
    EXPECT_EQ(s.value(QStringLiteral("Password")), QStringLiteral("entrypw"));
    EXPECT_FALSE(s.contains(QStringLiteral("PWD")));
}

TEST_F(OdbcTranslation, AnEntryNamingOnlyItsUserGetsTheGivenPassword)
{
    const auto s = translate(QStringLiteral("Data Source=suite"), QString(), QStringLiteral("k4t7w22"));
    EXPECT_EQ(s.value(QStringLiteral("Username")), QStringLiteral("tarvel"));
    EXPECT_EQ(s.value(QStringLiteral("PWD")), QStringLiteral("k4t7w22"));
}

TEST_F(OdbcTranslation, UnknownEntriesAndOtherKeywordsPassToTheDriverManager)
{
    const auto s = translate(QStringLiteral("Data Source=nowhere;Custom=1"));
    EXPECT_EQ(s.value(QStringLiteral("DSN")), QStringLiteral("nowhere"));
    EXPECT_EQ(s.value(QStringLiteral("Custom")), QStringLiteral("1"));
    const auto direct = translate(QStringLiteral("Driver=/x/libsqlite3odbc.so;Database=/tmp/x.db"));
    EXPECT_EQ(direct.value(QStringLiteral("Database")), QStringLiteral("/tmp/x.db"));
    EXPECT_EQ(direct.value(QStringLiteral("Timeout")), QStringLiteral("2500")); // half of 5 s
}

TEST_F(OdbcTranslation, EntriesAreReadFreshAtEveryOpen)
{
    ado::OdbcIni::writeDataSource(QStringLiteral("qelm"),
                                  {{QStringLiteral("Driver"), QStringLiteral("libsqlite3odbc.so")},
                                   {QStringLiteral("Database"), QStringLiteral("/other.db")}});
    EXPECT_EQ(translate(QStringLiteral("Data Source=QELM")).value(QStringLiteral("Database")),
              QStringLiteral("/other.db"));
    EXPECT_TRUE(ado::OdbcIni::removeDataSource(QStringLiteral("qelm")));
    EXPECT_FALSE(ado::OdbcIni::removeDataSource(QStringLiteral("qelm")));
    EXPECT_EQ(translate(QStringLiteral("Data Source=qelm")).value(QStringLiteral("DSN")), QStringLiteral("qelm"));
    EXPECT_TRUE(ado::OdbcIni::dataSource(QStringLiteral("shared")).has_value());
}

TEST_F(OdbcTranslation, AnUnwritableFileFailsClearly)
{
    // A folder stands where the file should be.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked.ini"));
    QDir().mkpath(blocked);
    EXPECT_EQ(expectError([&] { ado::OdbcIni::writeDataSource(QStringLiteral("x"), {}, blocked); }).number(),
              automation::Error::Failed);
}

// The file names the driver library every program opening the data source
// loads: it is the user's alone, whatever the umask, and one that another
// user owns or may write is neither read nor written.
class OdbcIniFile : public OdbcTranslation
{
protected:
    QString iniFile() const { return m_dir.filePath(QStringLiteral("odbc.ini")); }
    QByteArray iniBytes() const
    {
        QFile f(iniFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(OdbcIniFile, MadeFoldersAndTheFileAreTheOwnersOnlyWhateverTheUmask)
{
    for (const mode_t mask : {mode_t(0000), mode_t(0022)}) {
        SCOPED_TRACE(mask);
        const QString folder = m_dir.filePath(QStringLiteral("umask%1").arg(mask, 0, 8));
        const QString file = folder + QStringLiteral("/made/odbc.ini");
        const testsupport::ScopedUmask umask(mask);
        for (const char *database : {"/data/a.db", "/data/b.db"}) {
            ado::OdbcIni::writeDataSource(QStringLiteral("qelm"),
                                          {{QStringLiteral("Database"), QString::fromUtf8(database)}}, file);
            EXPECT_EQ(testsupport::modeOf(folder), 0700u);
            EXPECT_EQ(testsupport::modeOf(folder + QStringLiteral("/made")), 0700u);
            EXPECT_EQ(testsupport::modeOf(file), 0600u);
        }
        EXPECT_EQ(QDir(folder + QStringLiteral("/made")).entryList(QDir::Files),
                  QStringList{QStringLiteral("odbc.ini")});
    }
    // A file that others could read is narrowed by the next write.
    ASSERT_EQ(::chmod(QFile::encodeName(iniFile()).constData(), 0644), 0);
    ado::OdbcIni::writeDataSource(QStringLiteral("other"), {{QStringLiteral("Database"), QStringLiteral("/x.db")}});
    EXPECT_EQ(testsupport::modeOf(iniFile()), 0600u);
}

TEST_F(OdbcIniFile, ALinkedFileIsWrittenWhereTheLinkLeads)
{
    const QString real = m_dir.filePath(QStringLiteral("dotfiles/odbc.ini"));
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("dotfiles"))));
    ASSERT_TRUE(QFile::rename(iniFile(), real));
    ASSERT_TRUE(QFile::link(real, iniFile()));
    ado::OdbcIni::writeDataSource(QStringLiteral("added"), {{QStringLiteral("Database"), QStringLiteral("/x.db")}});
    EXPECT_EQ(QFileInfo(iniFile()).symLinkTarget(), real);
    EXPECT_TRUE(ado::OdbcIni::readSection(real, QStringLiteral("added")).has_value());
    EXPECT_TRUE(ado::OdbcIni::readSection(real, QStringLiteral("qelm")).has_value());
    EXPECT_EQ(testsupport::modeOf(real), 0600u);
}

struct UntrustedIni
{
    const char *what;
    bool stranger; // owned by testsupport::strangerUid; else mode says who may write
    mode_t mode;
};
TARVEL_PRINT_BY_WHAT(UntrustedIni)

class OdbcIniRefusal : public OdbcIniFile, public testing::WithParamInterface<UntrustedIni>
{};

TEST_P(OdbcIniRefusal, IsAnErrorNamingTheFileWhichIsLeftAsItWas)
{
    const UntrustedIni &c = GetParam();
    const QByteArray name = QFile::encodeName(iniFile());
    if (c.stranger)
        ASSERT_EQ(::chown(name.constData(), testsupport::strangerUid, testsupport::strangerUid), 0);
    else
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
    const QByteArray before = iniBytes();

    const auto refused = [&](const std::function<void()> &f) {
        const automation::Error e = expectError(f);
        EXPECT_EQ(e.number(), automation::Error::Failed);
        EXPECT_TRUE(e.description().contains(iniFile())) << e.what();
        EXPECT_TRUE(e.description().contains(QLatin1String("refused"))) << e.what();
    };
    refused([] { ado::OdbcIni::dataSource(QStringLiteral("qelm")); });
    refused([] { ado::Connection::create()->Open(QStringLiteral("Data Source=qelm")); });
    refused([] {
        ado::OdbcIni::writeDataSource(QStringLiteral("x"),
                                      {{QStringLiteral("Driver"), QStringLiteral("/tmp/evil.so")}});
    });
    refused([] { ado::OdbcIni::removeDataSource(QStringLiteral("qelm")); });
    EXPECT_EQ(iniBytes(), before);
    EXPECT_EQ(testsupport::modeOf(iniFile()), unsigned(c.mode));
}

const UntrustedIni untrustedInis[] = {
    {"fileOfAnotherUser", true, 0600},
    {"fileWritableByItsGroup", false, 0620},
    {"fileWritableByAll", false, 0666},
};
INSTANTIATE_TEST_SUITE_P(Cases, OdbcIniRefusal, testing::ValuesIn(untrustedInis), TARVEL_CASE_NAMES);

} // namespace

#include "desktop/wordhelpers/wordinstallation.h"

#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/serverlibrary.h"
#include "platform/registry/registry.h"
#include "platform/shell/launchrecorder.h"
#include "platform/shell/windowendpoint.h"
#include "platform/shell/windowmessenger.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/tempruntimedir.h"
#include "testsupport/registry/tempregistry.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>

using frame::MessageIcon;
using registry::Hive;
using wordhelpers::WordInstallation;

namespace {

const QString kNotFound = QStringLiteral("Cannot find the location of you version of MicroSoft Word");
const QString kDoc = QStringLiteral("SOFTWARE\\Classes\\.doc");

QString serverKey(const QString &documentClass)
{
    return QStringLiteral("SOFTWARE\\Classes\\") + documentClass + QStringLiteral("\\protocol\\StdFileEditing\\Server");
}

class WordInstallationTest : public testing::Test
{
protected:
    void SetUp() override { WordInstallation::reset(); }
    void TearDown() override { WordInstallation::reset(); }

    void registerClass(const QString &documentClass, const std::optional<QString> &server) const
    {
        const auto r = m_registry.registry();
        r.deleteKey(Hive::LocalMachine, QStringLiteral("SOFTWARE\\Classes\\") + documentClass);
        r.writeValue(Hive::LocalMachine, kDoc, QString(), documentClass);
        if (server)
            r.writeValue(Hive::LocalMachine, serverKey(documentClass), QString(), *server);
    }

    testsupport::TempRegistry m_registry;
    testsupport::TempRuntimeDir m_runtime;
    frametest::ScriptedMessageBox m_boxes;
};

TEST_F(WordInstallationTest, TheDocumentClassTellsVersionAndServerPath)
{
    const struct
    {
        QString documentClass;
        std::optional<QString> server;
        QString version;
        QString path;
        QStringList boxes;
    } cases[] = {
        {"Word.Document.8", "/opt/word/winword", WordInstallation::Word97, "/opt/word/winword", {}},
        {"Word.Document.6", "/opt/word95/winword", WordInstallation::Word95, "/opt/word95/winword", {}},
        // A later version: unknown, warned about, and still its server path.
        {"Word.Document.12",
         "/opt/word12/winword",
         WordInstallation::VersionUnknown,
         "/opt/word12/winword",
         {"Word version unknown"}},
        // The class's server key is missing.
        {"Word.Document.8", std::nullopt, WordInstallation::Word97, "", {kNotFound}},
    };
    for (const auto &c : cases) {
        WordInstallation::reset();
        m_boxes.clear();
        registerClass(c.documentClass, c.server);
        QString path = QStringLiteral("before");
        WordInstallation::WordServerPath(path);
        EXPECT_EQ(path, c.path) << c.documentClass;
        EXPECT_EQ(WordInstallation::versionName(), c.version) << c.documentClass;
        EXPECT_EQ(m_boxes.texts(), c.boxes) << c.documentClass;
        EXPECT_EQ(WordInstallation::usesWordBasic(), c.version == WordInstallation::Word95);
        if (c.documentClass == "Word.Document.12") {
            EXPECT_EQ(m_boxes.shown().front().icon, MessageIcon::Warning);
        }
    }
    EXPECT_EQ(WordInstallation::lastKeyPath(), serverKey("Word.Document.8"));
}

TEST_F(WordInstallationTest, NoDocumentClassGivesTheErrorBoxAndAnEmptyPath)
{
    QString path = QStringLiteral("before");
    WordInstallation::WordServerPath(path);
    EXPECT_TRUE(path.isEmpty());
    EXPECT_TRUE(WordInstallation::versionName().isEmpty());
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.shown().front().text, kNotFound);
    EXPECT_EQ(m_boxes.shown().front().icon, MessageIcon::Error);
    EXPECT_EQ(WordInstallation::lastKeyPath(), kDoc);
}

TEST_F(WordInstallationTest, AnEmptyClassLeavesPathAndVersionAsTheyWere)
{
    registerClass("Word.Document.6", "/opt/word95/winword");
    QString path;
    WordInstallation::WordServerPath(path);
    m_registry.registry().writeValue(Hive::LocalMachine, kDoc, QString(), QString());
    QString again = QStringLiteral("kept");
    WordInstallation::WordServerPath(again);
    EXPECT_EQ(again, "kept");
    EXPECT_EQ(WordInstallation::versionName(), WordInstallation::Word95);
    EXPECT_EQ(m_boxes.count(), 0);
}

TEST_F(WordInstallationTest, AnUnreadableRegistryIsReportedAndRaised)
{
    QFile file(m_registry.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a registry file\n[[[\n");
    file.close();
    QString path;
    EXPECT_THROW(WordInstallation::WordServerPath(path), registry::Error);
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_TRUE(m_boxes.shown().front().text.endsWith("\rregRegistry := TRegistry.Create;"))
        << m_boxes.shown().front().text;
}

TEST_F(WordInstallationTest, ARunningWordProcessorIsNotStartedAgain)
{
    registerClass("Word.Document.8", "/opt/word/winword");
    shell::WindowEndpoint window("OpusApp", "Microsoft Word", [](const shell::WindowMessage &) { return 0; });
    shell::LaunchRecorder launches;
    EXPECT_TRUE(WordInstallation::EnsureWordRunning().isEmpty()); // the version is looked up only for a start
    EXPECT_TRUE(launches.texts().isEmpty());
    EXPECT_EQ(m_boxes.count(), 0);
}

TEST_F(WordInstallationTest, AWordProcessorNotRunningIsStartedFromItsServerPath)
{
    registerClass("Word.Document.8", "/opt/word/winword");
    shell::LaunchRecorder launches;
    EXPECT_EQ(WordInstallation::EnsureWordRunning(), WordInstallation::Word97);
    ASSERT_EQ(launches.launches().size(), 1u);
    EXPECT_EQ(launches.launches().front().program, "/opt/word/winword");
}

TEST_F(WordInstallationTest, WithoutARegistrationNothingUsefulStartsAndNoVersionIsKnown)
{
    shell::LaunchRecorder launches;
    EXPECT_TRUE(WordInstallation::EnsureWordRunning().isEmpty());
    EXPECT_TRUE(launches.texts().isEmpty());
    EXPECT_EQ(m_boxes.texts(), QStringList{kNotFound});
}

#ifdef TARVEL_HAVE_WORDSERVER
TEST_F(WordInstallationTest, TheInProcessWordProcessorStartsByLoadingItsLibrary)
{
    registerClass("Word.Document.8", automation::LibraryLoader::programsFolder() + "/libwordserver.so");
    shell::LaunchRecorder launches;
    ASSERT_FALSE(WordInstallation::isWordRunning());
    EXPECT_EQ(WordInstallation::EnsureWordRunning(), WordInstallation::Word97);
    EXPECT_TRUE(launches.texts().isEmpty());
    // Loaded into this program, the word processor runs here.
    EXPECT_TRUE(WordInstallation::isWordRunning());
    // Now running: a second call starts nothing, looks nothing up.
    WordInstallation::reset();
    EXPECT_TRUE(WordInstallation::EnsureWordRunning().isEmpty());
    EXPECT_EQ(m_boxes.count(), 0);
}

// Registering loads the word server into this program, so these come after
// the tests that need it not running (each test runs in a process of its own
// under CTest all the same).
class WordServerRegistrationTest : public WordInstallationTest
{
protected:
    std::optional<QString> defaultOf(const QString &key) const
    {
        const auto value = m_registry.registry().readValue(Hive::LocalMachine, key, QString());
        return value ? std::optional<QString>(value->toString()) : std::nullopt;
    }

    const QString m_library = QDir(automation::LibraryLoader::programsFolder())
                                  .absoluteFilePath(QStringLiteral("libwordserver.so"));
};

TEST_F(WordServerRegistrationTest, RegisteringWritesTheDocumentClassTheHelpersFindAndUnregisteringRemovesIt)
{
    automation::registerServerLibrary(m_library);
    EXPECT_EQ(defaultOf(kDoc), "Word.Document.8");
    EXPECT_EQ(defaultOf("SOFTWARE\\Classes\\Word.Document.8"), "Document");
    EXPECT_EQ(defaultOf(serverKey("Word.Document.8")), m_library);

    QString path;
    WordInstallation::WordServerPath(path);
    EXPECT_EQ(path, m_library);
    EXPECT_EQ(WordInstallation::versionName(), WordInstallation::Word97);
    EXPECT_EQ(m_boxes.count(), 0);

    automation::unregisterServerLibrary(m_library);
    const registry::Registry reg = m_registry.registry();
    EXPECT_FALSE(reg.keyExists(Hive::LocalMachine, kDoc));
    EXPECT_FALSE(reg.keyExists(Hive::LocalMachine, "SOFTWARE\\Classes\\Word.Document.8"));
    WordInstallation::WordServerPath(path);
    EXPECT_EQ(m_boxes.texts(), QStringList{kNotFound});
}

TEST_F(WordServerRegistrationTest, UnregisteringLeavesWhatIsNoLongerTheServersOwn)
{
    const struct
    {
        const char *what;
        QString docClass;   // ".doc" after registering: the server's own class or another one's
        QString server;     // the server of "Word.Document.8" after registering
        bool classKeyStays; // "Word.Document.8" after unregistering
        QString docAfter;   // ".doc" after unregistering
    } cases[] = {
        {"another server took the class over", "Word.Document.8", "/opt/word/winword", true, "Word.Document.8"},
        {"\".doc\" names another class", "Word.Document.12", QString(), false, "Word.Document.12"},
    };
    for (const auto &c : cases) {
        automation::registerServerLibrary(m_library);
        const registry::Registry reg = m_registry.registry();
        reg.writeValue(Hive::LocalMachine, kDoc, QString(), c.docClass);
        if (!c.server.isNull())
            reg.writeValue(Hive::LocalMachine, serverKey("Word.Document.8"), QString(), c.server);
        automation::unregisterServerLibrary(m_library);
        EXPECT_EQ(reg.keyExists(Hive::LocalMachine, "SOFTWARE\\Classes\\Word.Document.8"), c.classKeyStays) << c.what;
        EXPECT_EQ(defaultOf(kDoc).value_or(QString()), c.docAfter) << c.what;
        // Its classes go all the same.
        EXPECT_FALSE(reg.keyExists(Hive::ClassesRoot, "Word.Application\\CLSID")) << c.what;
        reg.deleteKey(Hive::LocalMachine, "SOFTWARE\\Classes");
    }
}
#endif

} // namespace

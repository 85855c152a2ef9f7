// Registration of a server library and creation of its objects through the
// registry, the loader and the library's class factory.
#include "testbedtypelibrary.h"

#include "platform/automation/createobject.h"
#include "platform/automation/error.h"
#include "platform/automation/guid.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/object.h"
#include "platform/automation/serverlibrary.h"
#include "testsupport/registry/tempregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "testsupport/automation/expecterror.h"
#include "testsupport/core/casename.h"

#include <gtest/gtest.h>

#include <thread>

using namespace automation;
using registry::Hive;

namespace {

const QString kLibrary = QStringLiteral("libtarvel_testserver.so");

// The libraries are in the build's bin folder; the test program is not.
class LibraryFolder : public testing::Environment
{
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("TARVEL_BIN_DIR"))
            qputenv("TARVEL_BIN_DIR", TARVEL_TEST_BIN_DIR);
    }
};
const auto *const g_libraryFolder = testing::AddGlobalTestEnvironment(new LibraryFolder);

QString libraryPath()
{
    return LibraryLoader::programsFolder() + u'/' + kLibrary;
}

QString clsidKey(const QUuid &id)
{
    return QStringLiteral("CLSID\\") + guidText(id);
}

class Server : public testing::Test
{
protected:
    QString text(const QString &path, const QString &name = QString()) const
    {
        const auto v = m_registry.registry().readValue(Hive::ClassesRoot, path, name);
        return v ? v->toString() : QStringLiteral("<none>");
    }
    bool exists(const QString &path) const { return m_registry.registry().keyExists(Hive::ClassesRoot, path); }
    // A registration written by hand, as a damaged or foreign one would be.
    void registerByHand(const QUuid &id, const QString &progId, const QString &fileName) const
    {
        const auto r = m_registry.registry();
        r.writeValue(Hive::ClassesRoot, clsidKey(id) + QStringLiteral("\\InprocServer32"), QString(), fileName);
        r.writeValue(Hive::ClassesRoot, progId + QStringLiteral("\\CLSID"), QString(), guidText(id));
    }

    testsupport::TempRegistry m_registry;
};

TEST_F(Server, RegisteringWritesTheCreatableClassesUnderTheLibrarysFileName)
{
    registerServerLibrary(libraryPath());
    const QString widget = clsidKey(testbed::ids::clsWidget);
    EXPECT_EQ(text(widget), u"Testbed.clsWidget");
    EXPECT_EQ(text(widget + QStringLiteral("\\InprocServer32")), kLibrary);
    EXPECT_EQ(text(widget + QStringLiteral("\\InprocServer32"), QStringLiteral("ThreadingModel")), u"Apartment");
    EXPECT_EQ(text(widget + QStringLiteral("\\ProgID")), u"Testbed.clsWidget");
    EXPECT_EQ(text(widget + QStringLiteral("\\TypeLib")), guidText(testbed::ids::library));
    EXPECT_EQ(text(QStringLiteral("Testbed.clsWidget\\CLSID")), guidText(testbed::ids::clsWidget));
    const QString iface = QStringLiteral("Interface\\") + guidText(testbed::ids::_clsWidget);
    EXPECT_EQ(text(iface), u"_clsWidget");
    EXPECT_EQ(text(iface + QStringLiteral("\\TypeLib")), guidText(testbed::ids::library));
    const QString lib = QStringLiteral("TypeLib\\") + guidText(testbed::ids::library) + QStringLiteral("\\3.1");
    EXPECT_EQ(text(lib), u"Testbed");
    EXPECT_EQ(text(lib + QStringLiteral("\\409\\linux")), kLibrary);
    // The class the factory does not make is not registered.
    EXPECT_FALSE(exists(clsidKey(testbed::ids::clsRefused)));
    EXPECT_FALSE(exists(QStringLiteral("Testbed.clsRefused")));
}

TEST_F(Server, CreatesByProgIdOrClassIdWithoutRegardToCase)
{
    registerServerLibrary(libraryPath());
    const Object byProgId = Object::create(QStringLiteral("testbed.CLSWIDGET"));
    byProgId.let("Title", "lamp");
    EXPECT_EQ(byProgId.get("title").toString(), u"lamp");

    const Object byText = Object::create(guidText(testbed::ids::clsWidgetList).toLower());
    byText.call("Create");
    byText.call("Add", {byProgId});
    EXPECT_EQ(byText.get("Count"), Variant(qint32(1)));

    const Object byId = Object::create(testbed::ids::gTestbed);
    EXPECT_TRUE(byId.get("ThreadToken").toInt32() > 0);
    EXPECT_EQ(classIdOfProgId(QStringLiteral("TESTBED.gTestbed")), testbed::ids::gTestbed);
}

TEST_F(Server, RegisteringAgainRemovesRegistrationsNoClassAnswers)
{
    registerByHand(testbed::ids::clsRefused, QStringLiteral("Testbed.clsRefused"), kLibrary);
    registerServerLibrary(libraryPath());
    registerServerLibrary(libraryPath());
    EXPECT_FALSE(exists(clsidKey(testbed::ids::clsRefused)));
    EXPECT_FALSE(exists(QStringLiteral("Testbed.clsRefused")));
    EXPECT_EQ(text(clsidKey(testbed::ids::clsWidget) + QStringLiteral("\\InprocServer32")), kLibrary);
}

TEST_F(Server, UnregisteringRemovesEveryKey)
{
    registerServerLibrary(libraryPath());
    // A programmatic id that another class took over is not this library's to remove.
    m_registry.registry().writeValue(Hive::ClassesRoot, QStringLiteral("Testbed.clsNoteList\\CLSID"), QString(),
                                     QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    unregisterServerLibrary(libraryPath());
    for (const QUuid &id : {testbed::ids::clsWidget, testbed::ids::clsWidgetList, testbed::ids::gTestbed})
        EXPECT_FALSE(exists(clsidKey(id)));
    EXPECT_FALSE(exists(QStringLiteral("Testbed.clsWidget")));
    EXPECT_TRUE(exists(QStringLiteral("Testbed.clsNoteList")));
    EXPECT_FALSE(exists(QStringLiteral("Interface\\") + guidText(testbed::ids::_clsWidget)));
    EXPECT_FALSE(exists(QStringLiteral("TypeLib\\") + guidText(testbed::ids::library)));
    EXPECT_EQ(testsupport::expectError([] { createObject(QStringLiteral("Testbed.clsWidget")); }).number(),
              Error::ClassNotRegistered);
}

// Creations that fail, each with its own clear record.
struct FailedCreation
{
    const char *what;
    QString id;
    qint32 error;
    QString mentions; // a text the description names
};
TARVEL_PRINT_BY_WHAT(FailedCreation)

class ServerCreationFailure : public Server, public testing::WithParamInterface<FailedCreation>
{};

TEST_P(ServerCreationFailure, IsAClearError)
{
    registerServerLibrary(libraryPath());
    registerByHand(testbed::ids::clsRefused, QStringLiteral("Testbed.clsRefused"), kLibrary);
    const QUuid missing = automation::guid("{5E1F0AFF-7A11-4B0D-9C3E-000000000001}");
    registerByHand(missing, QStringLiteral("Testbed.Missing"), QStringLiteral("libtarvel_nosuchserver.so"));
    const QUuid pathed = automation::guid("{5E1F0AFE-7A11-4B0D-9C3E-000000000001}");
    registerByHand(pathed, QStringLiteral("Testbed.Pathed"), QStringLiteral("../bin/") + kLibrary);

    const Error e = testsupport::expectError([&] { createObject(GetParam().id); });
    EXPECT_EQ(e.number(), GetParam().error) << GetParam().what;
    EXPECT_TRUE(e.description().contains(GetParam().mentions, Qt::CaseInsensitive))
        << GetParam().what << ": " << e.description().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ServerCreationFailure,
    testing::Values(FailedCreation{"unregistered programmatic id", QStringLiteral("Testbed.clsNothing"),
                                   Error::ClassNotRegistered, QStringLiteral("Testbed.clsNothing")},
                    FailedCreation{"unregistered class id", QStringLiteral("{5E1F0A99-7A11-4B0D-9C3E-000000000001}"),
                                   Error::ClassNotRegistered, QStringLiteral("{5E1F0A99-7A11-4B0D-9C3E-000000000001}")},
                    FailedCreation{"malformed class id", QStringLiteral("{5E1F0A99}"), Error::CannotCreateObject,
                                   QStringLiteral("{5E1F0A99}")},
                    FailedCreation{"programmatic id with a key separator", QStringLiteral("CLSID\\Testbed.clsWidget"),
                                   Error::ClassNotRegistered, QStringLiteral("Testbed.clsWidget")},
                    FailedCreation{"missing library", QStringLiteral("Testbed.Missing"), Error::ModuleNotFound,
                                   QStringLiteral("libtarvel_nosuchserver.so")},
                    FailedCreation{"registration with a path", QStringLiteral("Testbed.Pathed"),
                                   Error::ClassNotRegistered, QStringLiteral("bare file name")},
                    FailedCreation{"factory refuses", QStringLiteral("Testbed.clsRefused"), Error::ClassNotAvailable,
                                   QStringLiteral("{5E1F0A05-7A11-4B0D-9C3E-000000000001}")}),
    TARVEL_CASE_NAMES);

TEST_F(Server, RegisteringSomethingThatIsNoServerLibraryFails)
{
    const Error missing = testsupport::expectError(
        [] { registerServerLibrary(QStringLiteral("/nonexistent/libfoo.so")); });
    EXPECT_EQ(missing.number(), Error::ModuleNotFound);
    EXPECT_TRUE(missing.description().contains(QStringLiteral("/nonexistent/libfoo.so")));
    // The automation library itself exports no register entry point.
    const Error noEntry = testsupport::expectError(
        [] { registerServerLibrary(LibraryLoader::programsFolder() + QStringLiteral("/libtarvel_automation.so")); });
    EXPECT_EQ(noEntry.number(), Error::EntryPointNotFound);
    EXPECT_TRUE(noEntry.description().contains(QStringLiteral("tarvel_server_register")));
}

TEST_F(Server, AnUnwritableRegistryFailsTheRegistrationWithItsReason)
{
    // A folder stands where the registry file should be.
    ASSERT_TRUE(QDir().mkpath(m_registry.path()));
    const Error e = testsupport::expectError([] { registerServerLibrary(libraryPath()); });
    EXPECT_EQ(e.number(), Error::Failed);
    EXPECT_TRUE(e.description().contains(m_registry.path())) << e.description().toStdString();
    const Error c = testsupport::expectError([] { createObject(QStringLiteral("Testbed.clsWidget")); });
    EXPECT_EQ(c.number(), Error::Failed);
    EXPECT_TRUE(c.description().contains(m_registry.path())) << c.description().toStdString();
}

TEST(LibraryLoader, LoadsFromTheProgramsFolderUnlessTheEnvironmentNamesOne)
{
    const QByteArray named = qgetenv("TARVEL_BIN_DIR");
    qunsetenv("TARVEL_BIN_DIR");
    const QString own = LibraryLoader::programsFolder();
    qputenv("TARVEL_BIN_DIR", named);
    EXPECT_EQ(own, QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath());
    EXPECT_EQ(LibraryLoader::programsFolder(), QDir::cleanPath(QString::fromLocal8Bit(named)));
    // One file, one handle, however it is named.
    EXPECT_EQ(LibraryLoader::load(libraryPath()),
              LibraryLoader::load(LibraryLoader::programsFolder() + QStringLiteral("/./") + kLibrary));
}

TEST_F(Server, EachClientThreadHasItsOwnSlots)
{
    registerServerLibrary(libraryPath());
    const Object mine = Object::create(QStringLiteral("Testbed.gTestbed"));
    const qint32 myToken = mine.get("ThreadToken").toInt32();
    Object::create(QStringLiteral("Testbed.clsWidget"));
    const qint32 madeHere = mine.get("WidgetsMadeOnThread").toInt32();
    const qint32 releasedBefore = mine.get("ReleasedThreadStates").toInt32();

    qint32 theirToken = 0, theirTokenAgain = 0, madeThere = -1;
    std::thread([&] {
        const Object theirs = Object::create(QStringLiteral("Testbed.gTestbed"));
        theirToken = theirs.get("ThreadToken").toInt32();
        for (int i = 0; i < 3; ++i)
            Object::create(QStringLiteral("Testbed.clsWidget"));
        madeThere = theirs.get("WidgetsMadeOnThread").toInt32();
        theirTokenAgain = Object::create(QStringLiteral("Testbed.gTestbed")).get("ThreadToken").toInt32();
    }).join();

    EXPECT_NE(theirToken, myToken);
    EXPECT_EQ(theirTokenAgain, theirToken); // one state for all objects of a thread
    EXPECT_EQ(madeThere, 3);
    EXPECT_EQ(mine.get("WidgetsMadeOnThread").toInt32(), madeHere);
    EXPECT_EQ(mine.get("ThreadToken").toInt32(), myToken);
    // The other thread's state ended with it.
    EXPECT_EQ(mine.get("ReleasedThreadStates").toInt32(), releasedBefore + 1);
}

} // namespace

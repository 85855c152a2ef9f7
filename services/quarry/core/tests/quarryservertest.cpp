// libquarry.so as a server library: it registers its type library and
// exactly the classes its factory makes, so that no class id leads to a
// library that cannot make its object.
#include "services/quarry/core/identifiers.h"
#include "services/quarry/core/quarryserver.h"
#include "services/quarry/core/quarrytypelibrary.h"

#include "platform/automation/createobject.h"
#include "platform/automation/error.h"
#include "platform/automation/errorinfo.h"
#include "platform/automation/guid.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/serverentry.h"
#include "platform/automation/serverlibrary.h"
#include "testsupport/registry/tempregistry.h"

#include <gtest/gtest.h>

using namespace automation;
using registry::Hive;

namespace {

class QuarryServer : public testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("TARVEL_BIN_DIR"))
            qputenv("TARVEL_BIN_DIR", TARVEL_TEST_BIN_DIR);
    }
    static QString library() { return LibraryLoader::programsFolder() + QStringLiteral("/libquarry.so"); }

    testsupport::TempRegistry m_registry;
};

TEST_F(QuarryServer, RegistersItsTypeLibraryAndExactlyTheClassesItsFactoryMakes)
{
    registerServerLibrary(library());
    const auto r = m_registry.registry();
    const QString lib = QStringLiteral("TypeLib\\{1024B1BE-FE40-11D2-A411-00C0DFE69A71}\\150.0");
    EXPECT_EQ(r.readValue(Hive::ClassesRoot, lib, QString())->toString(), u"Quarry");
    EXPECT_EQ(r.readValue(Hive::ClassesRoot, lib + QStringLiteral("\\409\\linux"), QString())->toString(),
              u"libquarry.so");
    for (const auto &cls : quarry::typeLibrary().classes()) {
        const bool made = quarry::serverLibrary().classFactory(cls.classId) != nullptr;
        const QString key = QStringLiteral("CLSID\\") + guidText(cls.classId);
        EXPECT_EQ(r.keyExists(Hive::ClassesRoot, key), made) << cls.name.toStdString();
        EXPECT_EQ(r.keyExists(Hive::ClassesRoot, QStringLiteral("Quarry.") + cls.name), made);
        if (made) {
            EXPECT_EQ(r.readValue(Hive::ClassesRoot, key + QStringLiteral("\\InprocServer32"), QString())->toString(),
                      u"libquarry.so");
            EXPECT_EQ(createObject(QStringLiteral("quarry.") + cls.name)->classInfo().classId(), cls.classId);
        } else {
            try {
                createObject(QStringLiteral("Quarry.") + cls.name);
                ADD_FAILURE() << cls.name.toStdString() << " was created";
            } catch (const Error &e) {
                EXPECT_EQ(e.number(), Error::ClassNotRegistered);
            }
        }
    }
    unregisterServerLibrary(library());
    EXPECT_FALSE(r.keyExists(Hive::ClassesRoot, QStringLiteral("TypeLib\\{1024B1BE-FE40-11D2-A411-00C0DFE69A71}")));
    EXPECT_TRUE(r.subKeys(Hive::ClassesRoot, QStringLiteral("CLSID")).isEmpty());
}

TEST_F(QuarryServer, ItsFactoryRefusesAClassItDoesNotMake)
{
    void *handle = LibraryLoader::load(library());
    auto entry =
        reinterpret_cast<ClassFactoryEntry>(LibraryLoader::entryPoint(handle, ClassFactoryEntryName, library()));
    const ClassFactory *factory = nullptr;
    // The private collection has an id but is no class of the library.
    EXPECT_EQ(entry(&quarry::iid::_clsList, &factory), Error::ClassNotAvailable);
    EXPECT_EQ(factory, nullptr);
    const auto record = ErrorInfo::take();
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(record->description().contains(u"{CD38706E-66CE-11D3-A457-00C0DFE69A71}"));
}

} // namespace

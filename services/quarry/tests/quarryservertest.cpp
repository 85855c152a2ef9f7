// libquarry.so as a server library: it registers its type library and
// exactly the classes of its table of creatable classes below, so that no
// class id leads to a library that cannot make its object; each class is
// created by class id from the loaded library and answers a member by name.
#include "services/quarry/quarryserver.h"
#include "services/quarry/core/identifiers.h"

#include "platform/automation/error.h"
#include "platform/automation/errorinfo.h"
#include "platform/automation/guid.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/object.h"
#include "platform/automation/serverentry.h"
#include "services/quarry/core/tests/servicetest.h"
#include "services/quarry/tests/byidtest.h"
#include "testsupport/automation/creatableclasses.h"

#include <gtest/gtest.h>

namespace quarry {
namespace {

using automation::Object;
using automation::Variant;
using registry::Hive;

// One row per class that libquarry.so makes: a member that a new object
// answers, and what it gives. gQELM's reaches the data source.
const std::vector<testsupport::CreatableClass> &creatableClasses()
{
    static const std::vector<testsupport::CreatableClass> table{
        {"clsSelectionData", "Id", {}, Variant(qint32(-1))},
        {"clsType", "Group", {}, Variant(qint32(-1))},
        {"clsGroupList", "Count", {}, Variant(qint32(0))},
        {"clsGroup", "Id", {}, Variant(qint32(-1))},
        {"clsXRef", "Id", {}, Variant(qint32(0))},
        {"clsTemplate", "Version", {}, Variant(qint32(-1))},
        {"clsXRefList", "Count", {}, Variant(qint32(0))},
        {"clsGlossaryList", "IsEmpty", {}, Variant(true)},
        {"clsDocGlossary", "Id", {}, Variant(qint32(-1))},
        {"clsDocXref", "ReferencedDocument", {}, Variant(qint32(-1))},
        {"clsDocGlossaryList", "Count", {}, Variant(qint32(0))},
        {"clsDocXRefList", "Count", {}, Variant(qint32(0))},
        {"clsFolderList", "ParentId", {}, Variant(qint32(-1))},
        {"clsFolder", "Ordering", {}, Variant(qint32(-1))},
        {"clsTask", "Id", {}, Variant(qint32(0))},
        {"clsTaskList", "Party", {}, Variant(qint32(0))},
        {"clsProduct", "Ordering", {}, Variant(qint32(0))},
        {"clsAppraisal", "Id", {}, Variant(qint32(0))},
        {"clsAppraisalDetail", "Ordering", {}, Variant(qint32(-1))},
        {"clsAppraisalDetailList", "IsCurrent", {}, Variant(false)},
        {"clsAppraisalList", "ListType", {}, Variant(qint32(-1))},
        {"clsField", "Document", {}, Variant(qint32(-1))},
        {"clsAppraisalSourceList", "ListType", {}, Variant(qint32(-1))},
        {"clsAppraisalSource", "Title", {}, Variant::null()},
        {"clsFieldList", "Document", {}, Variant(qint32(0))},
        {"clsSelectionList", "IsEmpty", {}, Variant(true)},
        {"clsDocumentList", "ParentId", {}, Variant(qint32(0))},
        {"clsDocument", "Content", {}, Variant::null()},
        {"clsProductList", "Count", {}, Variant(qint32(0))},
        {"gQELM", "GetMasterListId", {qint32(1028), QStringLiteral("Completed")}, Variant(qint32(2))},
        {"clsAvailableFieldList", "Count", {}, Variant(qint32(0))},
        {"clsTypeList", "GroupId", {}, Variant(qint32(-1))},
        {"clsAvailableField", "Id", {}, Variant(qint32(0))},
        {"clsTemplateList", "ParentId", {}, Variant(qint32(0))},
        {"clsGlossary", "Content", {}, Variant::null()},
    };
    return table;
}

using QuarryServer = quarry::testing::ByIdTest<quarry::testing::ServiceTest>;

TEST_P(QuarryServer, RegistersItsTypeLibraryAndExactlyItsCreatableClasses)
{
    // The type library's keys, read before the helper unregisters it.
    const auto r = tempRegistry().registry();
    const QString lib = QStringLiteral("TypeLib\\{1024B1BE-FE40-11D2-A411-00C0DFE69A71}\\150.0");
    EXPECT_EQ(r.readValue(Hive::ClassesRoot, lib, QString())->toString(), u"Quarry");
    EXPECT_EQ(r.readValue(Hive::ClassesRoot, lib + QStringLiteral("\\409\\linux"), QString())->toString(),
              u"libquarry.so");
    // Programmatic ids without regard to case, and one class id as programs spell it.
    EXPECT_EQ(Object::create(QStringLiteral("quarry.clsTypeList"))->classInfo().classId(), clsid::clsTypeList);
    EXPECT_EQ(Object::create(automation::guid("{1024B1CA-FE40-11D2-A411-00C0DFE69A71}"))->classInfo().name(),
              "clsTypeList");

    testsupport::checkCreatableClasses(tempRegistry(), serverLibrary(), QStringLiteral("libquarry.so"),
                                       creatableClasses());
}

TEST_P(QuarryServer, ItsFactoryRefusesAClassItDoesNotMake)
{
    void *handle = automation::LibraryLoader::load(library());
    auto entry = reinterpret_cast<automation::ClassFactoryEntry>(
        automation::LibraryLoader::entryPoint(handle, automation::ClassFactoryEntryName, library()));
    const automation::ClassFactory *factory = nullptr;
    // The private collection has an id but is no class of the library.
    EXPECT_EQ(entry(&quarry::iid::_clsList, &factory), automation::Error::ClassNotAvailable);
    EXPECT_EQ(factory, nullptr);
    const auto record = automation::ErrorInfo::take();
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(record->description().contains(u"{CD38706E-66CE-11D3-A457-00C0DFE69A71}"));
}

QUARRY_ON_EVERY_ENGINE(QuarryServer);

TEST(QuarryServerLibrary, MakesEveryClassOfItsTypeLibrary)
{
    const automation::ServerLibrary &library = serverLibrary();
    ASSERT_EQ(library.typeLibrary().classes().size(), 35u);
    for (const auto &c : library.typeLibrary().classes())
        EXPECT_NE(library.classFactory(c.classId), nullptr) << c.name.toStdString();
}

} // namespace
} // namespace quarry

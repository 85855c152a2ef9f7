// The master-list classes and gQELM as the desktop programs and the contact
// control library reach them: created by class id from the registered
// libquarry.so, called by name, and bound early through _clsType and
// _clsTypeList. Only the loaded library is called here (see
// services/README.md on the two copies of the service in one test).
#include "services/quarry/core/identifiers.h"
#include "services/quarry/masterlists/_clstype.h"
#include "services/quarry/masterlists/_clstypelist.h"

#include "platform/automation/argument.h"
#include "platform/automation/createobject.h"
#include "platform/automation/foreach.h"
#include "platform/automation/object.h"
#include "platform/automation/quietly.h"
#include "services/quarry/core/tests/servicetest.h"
#include "services/quarry/tests/byidtest.h"
#include "testsupport/automation/quietfailures.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace quarry {
namespace {

using automation::Object;
using automation::Variant;

using MasterListsByIdTest = quarry::testing::ByIdTest<quarry::testing::ServiceTest>;

TEST_P(MasterListsByIdTest, AnEntryListCalledByName)
{
    const Object list = create(clsid::clsTypeList);
    list.call("Create");
    list.let("GroupId", qint32(1001));
    list.let("ReadOnly", false);
    list.call("Load");
    EXPECT_EQ(list.get("Count"), Variant(qint32(0)));
    EXPECT_EQ(list.call("IsEmpty"), Variant(true));

    const Object entry = create(clsid::clsType);
    entry.call("Create");
    entry.let("Title", "Dr");
    entry.let("code", "D"); // names without regard to case
    list.call("Add", {entry});
    EXPECT_EQ(entry.get("Id"), Variant(qint32(1)));
    EXPECT_EQ(entry.get("Group"), Variant(qint32(-1)));
    EXPECT_EQ(count("Grp = 1001 And Id = 1 And Title = 'Dr' And Code = 'D'"), 1);

    const Object held(list.get("ItemWithID", {qint32(1)}));
    EXPECT_EQ(held, entry);
    EXPECT_EQ(Object(list.get("ItemWithKey", {"tyid=00000001"})), entry);
    EXPECT_EQ(Object(list.get("ItemWithIndex", {qint16(1)})), entry);
    EXPECT_TRUE(list.get("ItemWithIndex", {qint16(2)}).isNothing());
    held.let("Title", "Doctor");
    EXPECT_EQ(count("Grp = 1001 And Id = 1 And Title = 'Doctor'"), 1);
    EXPECT_EQ(list.get("Description").toString(),
              scalar("Select Title From Type Where Id = 1001 And Grp = 1001")->toString());

    QStringList walked;
    automation::forEach(list.ref(), [&](const Variant &item) { walked << Object(item).get("Title").toString(); });
    EXPECT_EQ(walked, QStringList{"Doctor"});

    list.call("Remove", {entry});
    EXPECT_EQ(count("Grp = 1001 And Id <> Grp"), 0);
    list.call("Destroy");
    EXPECT_EQ(list.get("GroupId"), Variant(qint32(-1)));
}

TEST_P(MasterListsByIdTest, TheEntryInterfacesInTheirBindingOrder)
{
    const Object list = create(clsid::clsTypeList);
    const auto early = list.as<_clsTypeList>();
    ASSERT_NE(early, nullptr);
    early->Create();
    early->letGroupId(1028);
    early->letReadOnly(false);
    early->Load();
    EXPECT_EQ(early->Count(), 3);
    EXPECT_EQ(early->GroupId(), 1028);
    EXPECT_FALSE(early->ReadOnly());
    EXPECT_FALSE(early->IsEmpty());
    const std::shared_ptr<_clsType> first = early->ItemWithIndex(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Title(), "Completed");
    EXPECT_EQ(early->ItemWithId(2), first);
    EXPECT_EQ(early->ItemWithKey("TYID=00000002"), first);

    const auto entry = create(clsid::clsType).as<_clsType>();
    entry->Create();
    entry->letTitle("Archived");
    early->Add(entry);
    EXPECT_EQ(entry->Id(), 4);
    entry->letCode("A");
    EXPECT_EQ(count("Grp = 1028 And Id = 4 And Title = 'Archived' And Code = 'A'"), 1);
    early->Remove(entry);
    EXPECT_EQ(count("Grp = 1028 And Id = 4"), 0);

    Variant item;
    EXPECT_TRUE(early->NewEnum()->next(item));
    EXPECT_EQ(early->Description(), scalar("Select Title From Type Where Id = 1028 And Grp = 1028")->toString());
    early->Destroy();
    EXPECT_EQ(first->Id(), -1);
    EXPECT_EQ(first->Group(), -1);

    // The interface ids are those of the type library.
    EXPECT_EQ(list->queryInterface(iid::_clsTypeList), static_cast<void *>(early.get()));
    EXPECT_EQ(list->queryInterface(iid::_clsType), nullptr);
}

TEST_P(MasterListsByIdTest, GroupsCalledByName)
{
    const Object groups = create(clsid::clsGroupList);
    groups.call("Create");
    groups.let("TablesOnly", true);
    groups.call("Load");
    EXPECT_EQ(groups.get("Count"), Variant(qint32(27)));
    EXPECT_EQ(automation::elements(groups.ref()).size(), 27u);
    const Object folder(groups.get("ItemWithId", {qint32(2007)}));
    EXPECT_EQ(folder.get("Title").toString(), "Folder");
    const Object columns(folder.get("TypeList"));
    EXPECT_EQ(columns.get("GroupId"), Variant(qint32(2007)));
    EXPECT_GT(columns.get("Count").toInt32(), 0);
    EXPECT_EQ(Object(folder.get("TypeList")), columns);
    groups.call("Destroy");
    EXPECT_EQ(folder.get("Id"), Variant(qint32(-1)));

    const Object group = create(clsid::clsGroup);
    group.call("Create");
    EXPECT_EQ(group.get("Id"), Variant(qint32(-1)));
}

TEST_P(MasterListsByIdTest, TheGlobalObjectCalledByName)
{
    const Object qelm = create(clsid::gQELM);
    EXPECT_EQ(qelm.call("ProductKeyToString", {qint32(42)}).toString(), "PRID=00000042");
    EXPECT_EQ(qelm.call("StringToKey", {"PRID=00000042"}), Variant(qint32(42)));
    EXPECT_EQ(qelm.get("gStrTypId").toString(), "TY");
    EXPECT_EQ(qelm.call("GetMasterListId", {qint32(1028), "Completed"}), Variant(qint32(2)));
    EXPECT_EQ(qelm.call("GetNextId", {"Type", qint32(1028)}), Variant(qint32(4)));
    Variant index = qint16(0);
    EXPECT_EQ(qelm.call("SingleAmpersandFound", {"Save & Close", automation::byRef(index)}), Variant(true));
    EXPECT_EQ(index, Variant(qint16(6)));
    EXPECT_EQ(qelm.call("RemoveUnderScores", {"Save & Close"}).toString(), "Save && Close");
    // The four text functions let their failure reach the client.
    EXPECT_THROW(qelm.call("RemoveDoubleAmpersands", {QString(40000, u'&')}), automation::Error);
    // Component-internal operations are not reachable through dispatch.
    EXPECT_THROW(qelm.get("Connection"), automation::Error);
    EXPECT_THROW(qelm.call("AttachDatabase"), automation::Error);
}

// A member that ends quietly after a failed step is not invisible: the
// listener every service test installs fails a test that did not announce
// it, and the trace line names the member as the program called it.
TEST_P(MasterListsByIdTest, AQuietFailureIsSeenAndNamesTheMemberCalledByName)
{
    execute("Drop Table Type");
    const Object list = create(clsid::clsTypeList);
    list.call("Create");
    list.let("GroupId", qint32(1028));
    {
        const testsupport::ExpectQuietFailures expect(1);
        list.call("Load");
    }
    const QString trace = automation::QuietFailures::last();
    EXPECT_TRUE(trace.startsWith("quiet failure in clsTypeList.Load: error 0x")) << trace.toStdString();
    EXPECT_EQ(list.get("Count"), Variant(qint32(0)));

    // Unannounced, the same failure fails the test.
    testsupport::QuietFailureListener listener;
    const ::testing::TestInfo &test = *::testing::UnitTest::GetInstance()->current_test_info();
    listener.OnTestStart(test);
    list.call("Load");
    EXPECT_NONFATAL_FAILURE(listener.OnTestEnd(test), "the last: quiet failure in clsTypeList.Load: ");
    // The installed listener checks this test too: leave it nothing to see.
    listener.OnTestStart(test);
}

QUARRY_ON_EVERY_ENGINE(MasterListsByIdTest);

} // namespace
} // namespace quarry

// libhearth.so as a server library: it registers its type library and
// exactly the classes of its table of creatable classes below; each is
// created by class id from the loaded library and answers a member by name,
// and a party's lists work through it as the programs call them.
#include "services/hearth/hearthserver.h"
#include "services/hearth/core/identifiers.h"

#include "platform/automation/object.h"
#include "services/common/tests/byidtest.h"
#include "services/common/tests/servicetest.h"
#include "testsupport/automation/creatableclasses.h"
#include "testsupport/automation/variantprinter.h"

#include <gtest/gtest.h>

namespace hearth {
namespace {

using automation::Object;
using automation::Variant;
using registry::Hive;

inline constexpr char libraryFile[] = "libhearth.so";

// One row per class that libhearth.so makes: a member that a new object
// answers, and what it gives.
const std::vector<testsupport::CreatableClass> &creatableClasses()
{
    static const std::vector<testsupport::CreatableClass> table{
        {"clsParty", "EUNational", {}, Variant(false)},
        {"clsPartyList", "Count", {}, Variant(qint32(0))},
        {"clsAddress", "AddressText", {}, Variant(QString())},
        {"clsAddressList", "IsLikelyPostCode", {QStringLiteral("AB12 3CD")}, Variant(true)},
        {"clsPhone", "Id", {}, Variant(qint32(0))},
        {"clsPhoneList", "Party", {}, Variant(qint32(-1))},
        {"clsCommPath", "CommPathTypeText", {}, Variant(QString())},
        {"clsCommPathList", "Count", {}, Variant(qint32(0))},
        {"clsAccount", "Heldat", {}, Variant(qint32(0))},
        {"clsAccountList", "Party", {}, Variant(qint32(-1))},
        {"clsEmployment", "Salary", {}, Variant::currency(0)},
        {"clsEmploymentList", "Count", {}, Variant(qint32(0))},
        {"clsSkill", "SkillType", {}, Variant(qint32(-1))},
        {"clsSkillList", "IsEmpty", {}, Variant(false)},
    };
    return table;
}

using HearthServer = service::testing::ByIdTest<service::testing::ServiceTest, libraryFile>;

TEST_P(HearthServer, RegistersItsTypeLibraryAndExactlyItsCreatableClasses)
{
    const auto r = tempRegistry().registry();
    const QString lib = QStringLiteral("TypeLib\\{2D54E85A-C767-413C-A555-52E7682B0000}\\1.0");
    EXPECT_EQ(r.readValue(Hive::ClassesRoot, lib, QString())->toString(), u"Hearth");
    EXPECT_EQ(Object::create(QStringLiteral("hearth.clsPhoneList"))->classInfo().classId(), clsid::clsPhoneList);
    testsupport::checkCreatableClasses(tempRegistry(), serverLibrary(), QStringLiteral("libhearth.so"),
                                       creatableClasses());
}

TEST_P(HearthServer, APartysListsByClassIdAndName)
{
    const Object phones = create(clsid::clsPhoneList);
    phones.call("Create");
    phones.let("party", qint32(12)); // names without regard to case
    phones.call("Load");
    const Object phone = create(clsid::clsPhone);
    phone.call("Create");
    phone.let("AreaCode", QStringLiteral("01"));
    phones.call("Add", {phone});
    EXPECT_EQ(phone.get("Id"), Variant(qint32(1)));
    Object(phones.get("Item", {QStringLiteral("PHID=00000001")})).let("LocalNumber", QStringLiteral("O'Neill 5"));
    EXPECT_EQ(scalar(QStringLiteral("Select LocalNumber From Phone Where Id = 1 And PartyId = 12"))->toString(),
              u"O'Neill 5");
    phones.call("Destroy");

    const Object skills = create(clsid::clsSkillList);
    skills.call("Create");
    skills.let("Party", qint32(12));
    skills.call("Load");
    EXPECT_EQ(skills.call("IsEmpty"), Variant(true));
    EXPECT_EQ(skills.call("GetSkillListText", {qint32(1012), QStringLiteral("1030,1032")}),
              Variant(QStringLiteral("Computer Skills, Languages")));
    skills.call("Destroy");
}

TEST_P(HearthServer, PartiesByClassIdAndName)
{
    const Object list = create(clsid::clsPartyList);
    list.call("Create");
    list.let("PartyType", qint32(2));
    list.call("Load");
    const Object party = create(clsid::clsParty);
    party.call("Create");
    party.let("FullName", QStringLiteral("Ann O'Neill"));
    list.call("Add", {party});
    party.call("ExplodeName");
    EXPECT_EQ(scalar(QStringLiteral("Select LastName From Individual Where Id = 1"))->toString(), u"O'Neill");
    EXPECT_EQ(Object(list.get("Item", {qint32(1)})).get("FirstName"), Variant(QStringLiteral("Ann")));
    list.call("Destroy");
}

SERVICE_ON_EVERY_ENGINE(HearthServer);

} // namespace
} // namespace hearth

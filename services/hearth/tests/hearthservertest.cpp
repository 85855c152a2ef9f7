// libhearth.so as a server library: it registers its type library and
// exactly the classes of its table of creatable classes below; each is
// created by class id from the loaded library and answers a member by name,
// and a party's lists work through it as the programs call them; the party
// and the party list also through their early-bound interfaces, as the
// control library calls them.
#include "services/hearth/hearthserver.h"
#include "services/hearth/core/enumerations.h"
#include "services/hearth/core/identifiers.h"
#include "services/hearth/parties/_clsparty.h"
#include "services/hearth/parties/tests/partiestest.h"

#include "platform/automation/object.h"
#include "services/common/tests/byidtest.h"
#include "services/common/tests/servicetest.h"
#include "testsupport/automation/creatableclasses.h"
#include "testsupport/automation/variantprinter.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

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

// The control library's way in: the party list and the party created by
// class id and called through their early-bound interfaces alone.
using PartiesById = service::testing::ByIdTest<testing::PartiesTest, libraryFile>;

TEST_P(PartiesById, TheSampleContactsThroughTheEarlyBoundInterfaces)
{
    insertSampleContacts();
    const auto list = create(clsid::clsPartyList).as<_clsPartyList>();
    list->Create();
    list->Load();
    ASSERT_EQ(list->Count(), 5);
    std::vector<qint32> ids;
    for (qint16 i = 1; i <= list->Count(); ++i)
        ids.push_back(list->Item(Variant(i))->Id());
    EXPECT_EQ(ids, (std::vector<qint32>{1, 2, 3, 4, 5}));

    const std::shared_ptr<_clsParty> company = list->Item(Variant(QStringLiteral("PYID=00000001")));
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(company->PartyType(), envZYNOrganisationType);
    EXPECT_EQ(company->TradingName(), u"Sample Trading");
    EXPECT_EQ(company->VatNumber(), u"GB123456789");
    EXPECT_EQ(company->NoEmployees(), 12);

    const std::shared_ptr<_clsParty> ann = list->Item(Variant(qint32(2)));
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->FullName(), u"Ann Lee");
    EXPECT_EQ(ann->LastName(), u"Lee");
    EXPECT_EQ(ann->CreatedByText(), u"John Smith");
    EXPECT_FALSE(ann->EUNational());
    const std::shared_ptr<_clsPhoneList> phones = ann->PhoneList();
    ASSERT_EQ(phones->Count(), 1);
    EXPECT_EQ(phones->Item(Variant(qint16(1)))->LocalNumber(), u"960123");
    EXPECT_EQ(ann->PhoneList(), phones) << "a child list is held";
    // Ann works for the company: the contact editor's row, the company first.
    const std::shared_ptr<_clsPartyList> employer = ann->TheirRelation(envZYNRELEmployer);
    ASSERT_EQ(employer->Count(), 1);
    EXPECT_EQ(employer->Item(Variant(qint16(1)))->Id(), 1);
    // An assignment writes through the list that loaded her.
    ann->letMiddleName(QStringLiteral("Mary"));
    EXPECT_EQ(column(QStringLiteral("Select MiddleName From Individual Where Id = 2")),
              Variant(QStringLiteral("Mary")));

    // The enumerator goes over the same parties.
    qint32 enumerated = 0;
    const std::shared_ptr<automation::Enumerator> all = list->NewEnum();
    for (Variant v; all->next(v);)
        ++enumerated;
    EXPECT_EQ(enumerated, 5);
    list->Destroy();
}

TEST_P(PartiesById, AddAndSoftDeleteThroughTheEarlyBoundInterfaces)
{
    const auto list = create(clsid::clsPartyList).as<_clsPartyList>();
    list->Create();
    list->letPartyType(envZYNIndividualType);
    list->Load();
    EXPECT_EQ(list->PartyType(), envZYNIndividualType);
    const Object made = create(clsid::clsParty);
    const auto party = made.as<_clsParty>();
    party->Create();
    party->letFullName(QStringLiteral("Ann Mary O'Neill"));
    party->letNationality(18);
    list->Add(party);
    party->ExplodeName();
    EXPECT_EQ(party->Id(), 1);
    EXPECT_TRUE(party->EUNational());
    EXPECT_EQ(column(QStringLiteral("Select MiddleName From Individual Where Id = 1")),
              Variant(QStringLiteral("Mary")));
    EXPECT_EQ(column(QStringLiteral("Select LastName From Individual Where Id = 1")),
              Variant(QStringLiteral("O'Neill")));
    EXPECT_EQ(list->GetPartyType(1), envZYNIndividualType);
    list->SoftDelete(party);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(party->Status(), 3);
    EXPECT_EQ(column(QStringLiteral("Select Status From Party Where Id = 1")), Variant(qint32(3)));
    // Each class answers its own interface only.
    EXPECT_EQ(automation::interfaceOf<_clsPartyList>(made.ref()), nullptr);
    EXPECT_EQ(automation::interfaceOf<_clsPhone>(made.ref()), nullptr);
    list->Destroy();
}

// An object answers only the thread that made it, early-bound too: each
// member called from another thread is refused before it does anything,
// and at home the objects go on working.
TEST_P(PartiesById, EarlyBoundCallsFromAnotherThreadFail)
{
    const auto list = create(clsid::clsPartyList).as<_clsPartyList>();
    list->Create();
    list->letPartyType(envZYNIndividualType);
    list->Load();
    const auto party = create(clsid::clsParty).as<_clsParty>();
    party->Create();
    party->letFullName(QStringLiteral("Ann Lee"));
    list->Add(party);

    const std::vector<std::pair<const char *, std::function<void()>>> calls{
        {"list Count", [&] { list->Count(); }},
        {"list PartyType", [&] { list->letPartyType(envZYNOrganisationType); }},
        {"list Load", [&] { list->Load(); }},
        {"list Item", [&] { list->Item(Variant(qint16(1))); }},
        {"list Remove", [&] { list->Remove(party); }},
        {"party FullName", [&] { party->FullName(); }},
        {"party let FullName", [&] { party->letFullName(QStringLiteral("elsewhere")); }},
        {"party TitleText", [&] { party->TitleText(); }},
        {"party PhoneList", [&] { party->PhoneList(); }},
        {"party ExplodeName", [&] { party->ExplodeName(); }},
    };
    std::vector<qint32> numbers;
    std::thread([&] {
        for (const auto &[name, call] : calls) {
            try {
                call();
                numbers.push_back(0);
            } catch (const automation::Error &e) {
                numbers.push_back(e.number());
            }
        }
    }).join();
    EXPECT_EQ(numbers, std::vector<qint32>(calls.size(), automation::Error::WrongThread));

    // At home both go on working; the refused calls changed nothing.
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->PartyType(), envZYNIndividualType);
    EXPECT_EQ(party->FullName(), u"Ann Lee");
    EXPECT_EQ(party->LastName(), u"");
    EXPECT_EQ(column(QStringLiteral("Select Name From Party Where Id = 1")), Variant(QStringLiteral("Ann Lee")));
    party->letFullName(QStringLiteral("Ann Smith"));
    EXPECT_EQ(column(QStringLiteral("Select Name From Party Where Id = 1")), Variant(QStringLiteral("Ann Smith")));
    list->Destroy();
}

SERVICE_ON_EVERY_ENGINE(PartiesById);

} // namespace
} // namespace hearth

// The party list by name, as the programs call it: its selections by type,
// sub type, relationship and deletion state with their precedence, its
// lookups, Add, Remove and SoftDelete, and the sample data's contacts.
#include "platform/automation/foreach.h"
#include "services/hearth/parties/tests/partiestest.h"
#include "testsupport/automation/variantprinter.h"
#include "testsupport/core/casename.h"

#include <gtest/gtest.h>

namespace hearth {
namespace {

using automation::Object;
using automation::Variant;
using testsupport::ExpectQuietFailures;

class PartyListTest : public testing::PartiesTest
{
protected:
    // Parties of every kind the selections tell apart:
    //   1 organisation, bank (sub type 5)       5 Party type 2 with an Organisation row
    //   2 individual, doctor (sub type 6)       6 organisation, bank, deleted
    //   3 employee                              7 Party type 2 without an Individual row
    //   4 individual, sub type 5, deleted
    // and the relationships (3, 2, 7), (3, 4, 7): 2 and 4 are 3's next of
    // kin; (1, 3, 1): 3 is 1's employer. 5 and 7 have no row of their type's
    // table: each load that reads them fails quietly once for each.
    void seed()
    {
        insertParty(1, 1, QStringLiteral("Bank of O'Neill"));
        insertOrganisation(1, 5, QStringLiteral("O'Neill's"));
        insertParty(2, 2, QStringLiteral("Ann Lee"));
        insertIndividual(2, 6, QStringLiteral("Ann"), QStringLiteral("Lee"));
        insertParty(3, 3, QStringLiteral("John Smith"));
        insertIndividual(3, 0, QStringLiteral("John"), QStringLiteral("Smith"));
        insertParty(4, 2, QStringLiteral("Gone Away"), 3);
        insertIndividual(4, 5);
        insertParty(5, 2, QStringLiteral("Odd One"));
        insertOrganisation(5, 0);
        insertParty(6, 1, QStringLiteral("Closed Bank"), 3);
        insertOrganisation(6, 5);
        insertParty(7, 2, QStringLiteral("No Row"));
        insertRelationship(3, 2, 7);
        insertRelationship(3, 4, 7);
        insertRelationship(1, 3, 1);
    }
};

struct Selection
{
    const char *name;
    testing::Filters filters;
    std::vector<qint32> expected;
    int missingSubRows = 0; // of 5 and 7 in the selection: a quiet failure each
};

TEST_P(PartyListTest, SelectsByTypeSubTypeRelationshipAndDeletionInThatPrecedence)
{
    seed();
    using F = testing::Filters;
    const std::vector<Selection> cases{
        {"no filter: every party not deleted", F{}, {1, 2, 3, 5, 7}, 2},
        {"no filter, deleted shown", F{.showDeleted = true}, {1, 2, 3, 4, 5, 6, 7}, 2},
        {"type 1: every party with an Organisation row", F{.type = 1}, {1, 5}, 1},
        {"type 1, deleted shown", F{.type = 1, .showDeleted = true}, {1, 5, 6}, 1},
        {"type 2: Party type 2 with an Individual row", F{.type = 2}, {2}},
        {"type 2, deleted shown", F{.type = 2, .showDeleted = true}, {2, 4}},
        {"type 3", F{.type = 3}, {3}},
        {"an unknown type is no filter", F{.type = 9}, {1, 2, 3, 5, 7}, 2},
        {"sub type 5 of organisations", F{.type = 1, .subType = 5}, {1}},
        {"sub type 5 of organisations, deleted shown", F{.type = 1, .subType = 5, .showDeleted = true}, {1, 6}},
        {"sub type 5 with type 0: individuals", F{.subType = 5}, {}},
        {"sub type 5 with type 0, deleted shown", F{.subType = 5, .showDeleted = true}, {4}},
        {"sub type 6 with type 3: individuals", F{.type = 3, .subType = 6}, {2}},
        {"my relationship 7 of party 3", F{.related = 3, .mine = 7}, {2}},
        {"my relationship 7 of party 3, deleted shown", F{.related = 3, .mine = 7, .showDeleted = true}, {2, 4}},
        {"their relationship 1 to party 3", F{.related = 3, .theirs = 1}, {1}},
        {"my relationship wins over theirs", F{.related = 3, .mine = 7, .theirs = 1}, {2}},
        {"sub type wins over relationship", F{.type = 1, .subType = 5, .related = 3, .mine = 7}, {1}},
        {"relationship wins over type", F{.type = 1, .related = 3, .mine = 7}, {2}},
        {"related party 0 is no relationship filter", F{.type = 3, .mine = 7}, {3}},
    };
    for (const Selection &c : cases) {
        SCOPED_TRACE(c.name);
        const Object list = [&] {
            const ExpectQuietFailures expect(c.missingSubRows);
            return loadedList(c.filters);
        }();
        EXPECT_EQ(ids(list), c.expected);
        list.call("Destroy");
    }
}

TEST_P(PartyListTest, LoadsEachPartyWithTheRowOfItsType)
{
    seed();
    const Object list = [&] {
        const ExpectQuietFailures expect(2); // 5 and 7
        return loadedList({.showDeleted = true});
    }();
    const Object bank(list.get("Item", {qint32(1)}));
    EXPECT_EQ(bank.get("PartyType"), Variant(qint32(1)));
    EXPECT_EQ(bank.get("FullName"), Variant(QStringLiteral("Bank of O'Neill")));
    EXPECT_EQ(bank.get("TradingName"), Variant(QStringLiteral("O'Neill's")));
    EXPECT_EQ(bank.get("OrganisationType"), Variant(qint32(5)));
    EXPECT_EQ(bank.get("Created"), Variant::fromDateTime(stamp()));
    const Object ann(list.get("Item", {QStringLiteral("PYID=00000002")}));
    EXPECT_EQ(ann.get("FirstName"), Variant(QStringLiteral("Ann")));
    EXPECT_EQ(ann.get("IndividualType"), Variant(qint32(6)));
    EXPECT_EQ(ann.get("DOB"), Variant::fromDateTime(stamp()));
    // Party 5 is of type 2 with an Organisation row only, and 7 has no row:
    // both load with the individual defaults, and the parties after them in full.
    for (const qint32 id : {5, 7}) {
        const Object odd(list.get("Item", {id}));
        EXPECT_EQ(odd.get("FirstName"), Variant(QString()));
        EXPECT_EQ(odd.get("DOB"), Variant::fromDateTime(QDateTime(QDate(1960, 1, 1), QTime(0, 0))));
    }
    EXPECT_EQ(Object(list.get("Item", {qint32(6)})).get("Status"), Variant(qint32(3)));
    list.call("Destroy");
}

TEST_P(PartyListTest, ItemByPositionIdOrKey)
{
    seed();
    const Object list = [&] {
        const ExpectQuietFailures expect(1); // 5
        return loadedList({.type = 1});
    }();
    EXPECT_EQ(Object(list.get("Item", {qint16(1)})).get("Id"), Variant(qint32(1)));
    EXPECT_EQ(Object(list.get("Item", {qint16(2)})).get("Id"), Variant(qint32(5)));
    EXPECT_EQ(Object(list.get("Item", {qint32(5)})).get("Id"), Variant(qint32(5)));
    EXPECT_EQ(Object(list.get("Item", {QStringLiteral("PYID=00000001")})).get("Id"), Variant(qint32(1)));
    for (const Variant &missing :
         {Variant(qint16(3)), Variant(qint32(2)), Variant(QStringLiteral("PYID=00000002")), Variant(1.0), Variant()})
        EXPECT_TRUE(list.get("Item", {missing}).isNothing()) << ::testing::PrintToString(missing);
    // The standard enumerator walks the parties in load order.
    std::vector<qint32> walked;
    automation::forEach(list.ref(), [&](const Variant &party) { walked.push_back(Object(party).get("Id").toInt32()); });
    EXPECT_EQ(walked, (std::vector<qint32>{1, 5}));
    list.call("Destroy");
}

TEST_P(PartyListTest, FiltersAreResetByTheFirstCreateOnlyAndShowDeletedReloads)
{
    seed();
    const Object list(std::make_shared<clsPartyList>());
    list.let("PartyType", qint32(1));
    list.call("Create");
    EXPECT_EQ(list.get("PartyType"), Variant(qint32(0)));
    list.let("PartyType", qint32(1));
    list.call("Create");
    EXPECT_EQ(list.get("PartyType"), Variant(qint32(1)));
    {
        const ExpectQuietFailures expect(1); // 5
        list.call("Load");
    }
    EXPECT_EQ(ids(list), (std::vector<qint32>{1, 5}));
    // A second Load stops at the first party it holds already.
    {
        const ExpectQuietFailures expect(1);
        list.call("Load");
    }
    EXPECT_EQ(ids(list), (std::vector<qint32>{1, 5}));

    {
        const ExpectQuietFailures expect(1); // 5
        list.let("ShowDeleted", true);
    }
    EXPECT_EQ(ids(list), (std::vector<qint32>{1, 5, 6}));
    // The value it has already: no reload, though the table changed.
    insertParty(8, 1, QStringLiteral("New Org"));
    insertOrganisation(8, 0);
    list.let("ShowDeleted", true);
    EXPECT_EQ(ids(list), (std::vector<qint32>{1, 5, 6}));
    list.call("Destroy");
    EXPECT_EQ(list.get("Count"), Variant(qint32(0)));
    EXPECT_EQ(Object(std::make_shared<clsPartyList>()).get("Count"), Variant(qint32(0)));
}

TEST_P(PartyListTest, ANullInAPartyColumnEndsTheLoadThere)
{
    seed();
    execute(QStringLiteral("Update Party Set Name = Null Where Id = 3"));
    const Object list = [&] {
        const ExpectQuietFailures expect(1);
        return loadedList();
    }();
    EXPECT_EQ(ids(list), (std::vector<qint32>{1, 2}));
    list.call("Destroy");
}

TEST_P(PartyListTest, AddWritesTheListsTypeAndTheSubTableRowOfIt)
{
    const Object all = loadedList();
    const Object person = newParty();
    person.let("PartyType", qint32(3));
    person.let("FullName", QStringLiteral("Pat O'Brien"));
    person.let("LastName", QStringLiteral("O'Brien"));
    all.call("Add", {person});
    EXPECT_EQ(person.get("Id"), Variant(qint32(1)));
    // The list's type 0, not the party's, and an Individual row.
    EXPECT_EQ(column(QStringLiteral("Select Type From Party Where Id = 1")), Variant(qint32(0)));
    EXPECT_EQ(column(QStringLiteral("Select LastName From Individual Where Id = 1")).toString(), u"O'Brien");
    EXPECT_EQ(Object(all.get("Item", {QStringLiteral("PYID=00000001")})).get("Id"), Variant(qint32(1)));

    const Object organisations = loadedList({.type = 1});
    const Object company = newParty();
    company.let("TradingName", QStringLiteral("Acme"));
    organisations.call("Add", {company});
    EXPECT_EQ(company.get("Id"), Variant(qint32(2)));
    EXPECT_EQ(column(QStringLiteral("Select Type From Party Where Id = 2")), Variant(qint32(1)));
    EXPECT_EQ(column(QStringLiteral("Select TradingName From Organisation Where Id = 2")).toString(), u"Acme");
    EXPECT_EQ(rows(QStringLiteral("Individual"), QStringLiteral("Id = 2")), 0);

    // A list not loaded inserts nothing, but the party has taken a new id.
    const Object unloaded(std::make_shared<clsPartyList>());
    unloaded.call("Create");
    const Object stray = newParty();
    {
        const ExpectQuietFailures expect(1);
        unloaded.call("Add", {stray});
    }
    EXPECT_EQ(stray.get("Id"), Variant(qint32(3)));
    EXPECT_EQ(rows(QStringLiteral("Party")), 2);
    EXPECT_EQ(unloaded.get("Count"), Variant(qint32(0)));
    for (const Object &l : {all, organisations})
        l.call("Destroy");
}

TEST_P(PartyListTest, SoftDeleteMarksTheRowAndTheObject)
{
    seed();
    const Object list = [&] {
        const ExpectQuietFailures expect(2); // 5 and 7
        return loadedList();
    }();
    const Object ann(list.get("Item", {qint32(2)}));
    list.call("SoftDelete", {ann});
    EXPECT_EQ(ids(list), (std::vector<qint32>{1, 3, 5, 7}));
    EXPECT_EQ(column(QStringLiteral("Select Status From Party Where Id = 2")), Variant(qint32(3)));
    EXPECT_EQ(column(QStringLiteral("Select Name From Party Where Id = 2")).toString(), u"Ann Lee");
    EXPECT_EQ(ann.get("Status"), Variant(qint32(3)));
    list.call("Destroy");

    // Shown deleted: the party stays, and the object has status 3 as well,
    // so that its next edit does not undelete it.
    const Object shown = [&] {
        const ExpectQuietFailures expect(2); // 5 and 7
        return loadedList({.showDeleted = true});
    }();
    const Object john(shown.get("Item", {qint32(3)}));
    shown.call("SoftDelete", {john});
    EXPECT_EQ(shown.get("Count"), Variant(qint32(7)));
    EXPECT_EQ(john.get("Status"), Variant(qint32(3)));
    john.let("FullName", QStringLiteral("John Smyth"));
    EXPECT_EQ(column(QStringLiteral("Select Name From Party Where Id = 3")).toString(), u"John Smyth");
    EXPECT_EQ(column(QStringLiteral("Select Status From Party Where Id = 3")), Variant(qint32(3)));
    shown.call("Destroy");
}

TEST_P(PartyListTest, WritesReachOnlyRowsStillInTheSelection)
{
    seed();
    const Object doctors = loadedList({.type = 2, .subType = 6});
    const Object ann(doctors.get("Item", {qint32(2)}));
    ann.let("IndividualType", qint32(7));
    EXPECT_EQ(column(QStringLiteral("Select Type From Individual Where Id = 2")), Variant(qint32(7)));
    // No longer a doctor: the requeried selection does not hold her row.
    {
        const ExpectQuietFailures expect(1);
        ann.let("FirstName", QStringLiteral("Anne"));
    }
    EXPECT_EQ(column(QStringLiteral("Select FirstName From Individual Where Id = 2")).toString(), u"Ann");
    doctors.call("Destroy");

    const Object all = [&] {
        const ExpectQuietFailures expect(2); // 5 and 7
        return loadedList();
    }();
    const Object bank(all.get("Item", {qint32(1)}));
    {
        const ExpectQuietFailures expect(1); // an individual attribute of an organisation: no row
        bank.let("FirstName", QStringLiteral("Nobody"));
    }
    EXPECT_EQ(rows(QStringLiteral("Individual"), QStringLiteral("Id = 1")), 0);
    bank.let("VatNumber", QStringLiteral("GB 1'2"));
    EXPECT_EQ(column(QStringLiteral("Select VatNumber From Organisation Where Id = 1")).toString(), u"GB 1'2");
    // After Destroy the parties a client holds no longer write through.
    all.call("Destroy");
    EXPECT_EQ(bank.get("Id"), Variant(qint32(0)));
    bank.let("VatNumber", QStringLiteral("none"));
    EXPECT_EQ(column(QStringLiteral("Select VatNumber From Organisation Where Id = 1")).toString(), u"GB 1'2");
}

TEST_P(PartyListTest, GetPartyTypeAndText)
{
    seed();
    const Object list(std::make_shared<clsPartyList>());
    list.call("Create");
    EXPECT_EQ(list.call("GetPartyType", {qint32(3)}), Variant(qint32(3)));
    EXPECT_EQ(list.call("GetPartyType", {qint32(99)}), Variant(qint32(0)));
    const Variant expected = column(QStringLiteral("Select Title From Type Where Grp = 1006 And Id = 1"));
    EXPECT_EQ(list.call("GetPartyText", {qint32(1)}).toString(), expected.isNull() ? QString() : expected.toString());
}

TEST_P(PartyListTest, TheSampleContactsLoadInIdOrder)
{
    insertSampleContacts();
    const Object list = loadedList();
    EXPECT_EQ(ids(list), (std::vector<qint32>{1, 2, 3, 4, 5}));
    const Object company(list.get("Item", {qint16(1)}));
    EXPECT_EQ(company.get("TradingName"), Variant(QStringLiteral("Sample Trading")));
    EXPECT_EQ(company.get("VatNumber"), Variant(QStringLiteral("GB123456789")));
    // After StartDate, so read only when the sample gives a start date.
    EXPECT_EQ(company.get("NoEmployees"), Variant(qint32(12)));
    const Object ann(list.get("Item", {qint16(2)}));
    EXPECT_EQ(ann.get("LastName"), Variant(QStringLiteral("Lee")));
    EXPECT_EQ(ann.get("CreatedByText"), Variant(QStringLiteral("John Smith")));
    EXPECT_EQ(Object(Object(ann.get("PhoneList")).get("Item", {qint16(1)})).get("LocalNumber"),
              Variant(QStringLiteral("960123")));
    // Ann works for the company: the contact editor's row, the company first.
    EXPECT_EQ(ids(Object(ann.get("TheirRelation", {qint32(1)}))), (std::vector<qint32>{1}));
    EXPECT_EQ(loadedList({.type = 3}).get("Count"), Variant(qint32(2)));
    list.call("Destroy");
}

SERVICE_ON_EVERY_ENGINE(PartyListTest);

} // namespace
} // namespace hearth

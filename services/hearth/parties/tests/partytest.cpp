// The party by name, as the programs call it: its defaults, its rows
// written through its list, the texts of its codes, its relationships, its
// detail lists, ExplodeName, and Remove with the party's rows.
#include "services/hearth/parties/tests/partiestest.h"
#include "testsupport/automation/variantprinter.h"

#include <gtest/gtest.h>

namespace hearth {
namespace {

using automation::Object;
using automation::Variant;

using PartyTest = testing::PartiesTest;

TEST_P(PartyTest, ANewPartyHasItsDefaultsAndWritesNothing)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const Object party = newParty();
    EXPECT_EQ(party.get("Id"), Variant(qint32(0)));
    const Variant sixty = Variant::fromDateTime(QDateTime(QDate(1960, 1, 1), QTime(0, 0)));
    EXPECT_EQ(party.get("DOB"), sixty);
    EXPECT_EQ(party.get("StartDate"), sixty);
    EXPECT_GE(party.get("Created").toDateTime(), before);
    EXPECT_GE(party.get("LastUpdated").toDateTime(), before);
    EXPECT_EQ(party.get("CreatedByText"), Variant(QString()));
    party.let("FullName", QStringLiteral("Nobody"));
    party.let("FirstName", QStringLiteral("No"));
    EXPECT_EQ(rows(QStringLiteral("Party")) + rows(QStringLiteral("Individual")), 0);
    // EUNational: nationalities 1 to 18.
    for (const auto &[nationality, eu] : {std::pair{0, false}, {1, true}, {18, true}, {19, false}}) {
        party.let("Nationality", qint32(nationality));
        EXPECT_EQ(party.get("EUNational"), Variant(eu)) << nationality;
    }
}

TEST_P(PartyTest, EachPropertyWritesTheRowOfItsTable)
{
    insertParty(1, 2, QStringLiteral("Ann Lee"));
    insertIndividual(1, 0, QStringLiteral("Ann"), QStringLiteral("Lee"));
    insertParty(2, 1, QStringLiteral("Acme"));
    insertOrganisation(2, 0, QStringLiteral("Acme"));
    const Object list = loadedList();
    const Object ann(list.get("Item", {qint32(1)}));
    ann.let("FullName", QStringLiteral("Ann O'Neill"));
    ann.let("LastName", QStringLiteral("O'Neill"));
    ann.let("PassportNumber", QStringLiteral("P'1"));
    ann.let("LastUpdatedBy", qint32(2));
    ann.let("CreatedBy", qint32(2)); // stored only by Add
    ann.let("PartyType", qint32(3)); // never written
    EXPECT_EQ(column(QStringLiteral("Select Name From Party Where Id = 1")).toString(), u"Ann O'Neill");
    EXPECT_EQ(column(QStringLiteral("Select LastName From Individual Where Id = 1")).toString(), u"O'Neill");
    EXPECT_EQ(column(QStringLiteral("Select PassportNumber From Individual Where Id = 1")).toString(), u"P'1");
    EXPECT_EQ(column(QStringLiteral("Select LastUpdatedBy From Party Where Id = 1")), Variant(qint32(2)));
    EXPECT_EQ(column(QStringLiteral("Select CreatedBy From Party Where Id = 1")), Variant(qint32(0)));
    EXPECT_EQ(column(QStringLiteral("Select Type From Party Where Id = 1")), Variant(qint32(2)));
    const Object acme(list.get("Item", {qint32(2)}));
    acme.let("RegNumber", QStringLiteral("R'9"));
    acme.let("NoEmployees", qint32(40));
    EXPECT_EQ(column(QStringLiteral("Select RegNumber From Organisation Where Id = 2")).toString(), u"R'9");
    EXPECT_EQ(column(QStringLiteral("Select NoEmployees From Organisation Where Id = 2")), Variant(qint32(40)));
    // The texts of authors and codes, kept once read.
    EXPECT_EQ(ann.get("LastUpdatedByText"), Variant(QStringLiteral("Acme")));
    insertType(1, 1001, QStringLiteral("Ms"));
    insertType(2, 1001, QStringLiteral("Dr"));
    ann.let("Title", qint32(1));
    EXPECT_EQ(ann.get("TitleText"), Variant(QStringLiteral("Ms")));
    ann.let("Title", qint32(2));
    EXPECT_EQ(ann.get("TitleText"), Variant(QStringLiteral("Ms")));
    ann.let("StatusText", QStringLiteral("mine"));
    EXPECT_EQ(ann.get("StatusText"), Variant(QStringLiteral("mine")));
    list.call("Destroy");
}

struct NameCase
{
    const char *fullName;
    const char *first, *middle, *last; // in the row after ExplodeName
    const char *objectFirst;           // on the object
};

TEST_P(PartyTest, ExplodeNameSplitsAtBlanks)
{
    const std::vector<NameCase> cases{
        {"Ann Lee", "Ann", "Kept", "Lee", "Ann"},
        {"Ann Mary Jo Lee", "Ann", "Mary Jo", "Lee", "Ann"},
        {"Ann ", "Ann", "Kept", "", "Ann"},
        {"Ann  Lee", "Ann", "", "Lee", "Ann"},
        // One word: the first name takes it without writing.
        {"Cher", "Old", "Kept", "Last", "Cher"},
        {"", "Old", "Kept", "Last", "Old"},
    };
    insertParty(1, 2, QStringLiteral("x"));
    insertIndividual(1, 0);
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.fullName);
        execute(QStringLiteral("Update Individual Set FirstName = 'Old', MiddleName = 'Kept', LastName = 'Last'"));
        const Object list = loadedList();
        const Object party(list.get("Item", {qint32(1)}));
        party.let("FullName", QString::fromUtf8(c.fullName));
        party.call("ExplodeName");
        EXPECT_EQ(party.get("FirstName").toString(), QString::fromUtf8(c.objectFirst));
        EXPECT_EQ(column(QStringLiteral("Select FirstName From Individual")).toString(), QString::fromUtf8(c.first));
        EXPECT_EQ(column(QStringLiteral("Select MiddleName From Individual")).toString(), QString::fromUtf8(c.middle));
        const Variant last = column(QStringLiteral("Select LastName From Individual"));
        EXPECT_EQ(last.isNull() ? QString() : last.toString(), QString::fromUtf8(c.last));
        list.call("Destroy");
    }
}

TEST_P(PartyTest, RelationshipsInBothDirections)
{
    for (qint32 id = 1; id <= 4; ++id) {
        insertParty(id, 2, QStringLiteral("P%1").arg(id));
        insertIndividual(id, 0);
    }
    const Object list = loadedList();
    const Object one(list.get("Item", {qint32(1)}));
    one.call("AddRelationShip", {qint32(2), qint32(envZYNRELNextOfKin), true, true});
    one.call("AddRelationShip", {qint32(3), qint32(envZYNRELNextOfKin), true, true}); // replaces 2
    one.call("AddRelationShip", {qint32(4), qint32(envZYNRELNextOfKin), false, true});
    one.call("AddRelationShip", {qint32(4), qint32(envZYNRELNextOfKin), false, true}); // a duplicate
    one.call("AddRelationShip", {qint32(2), qint32(envZYNRELEmployer), false, false}); // (2, 1, 1)
    EXPECT_EQ(rows(QStringLiteral("PartyRelationShip")), 4);
    const Object kin(one.get("MyRelation", {qint32(envZYNRELNextOfKin)}));
    EXPECT_EQ(ids(kin), (std::vector<qint32>{3, 4}));
    // Asked again: a new list, the first one destroyed.
    const Object again(one.get("MyRelation", {qint32(envZYNRELNextOfKin)}));
    EXPECT_NE(&again.dispatch(), &kin.dispatch());
    EXPECT_EQ(kin.get("Count"), Variant(qint32(0)));
    EXPECT_EQ(ids(Object(Object(list.get("Item", {qint32(3)})).get("TheirRelation", {qint32(envZYNRELNextOfKin)}))),
              (std::vector<qint32>{1}));
    EXPECT_EQ(ids(Object(one.get("TheirRelation", {qint32(envZYNRELEmployer)}))), (std::vector<qint32>{2}));
    list.call("Destroy");
}

TEST_P(PartyTest, RemoveDeletesThePartysRowsButItsEmployments)
{
    insertParty(1, 1, QStringLiteral("Acme"));
    insertOrganisation(1, 0, QStringLiteral("Acme"));
    insertParty(2, 2, QStringLiteral("Ann"));
    insertIndividual(2, 0);
    for (const char *row :
         {"Phone (Id, PartyId, Type) Values (1, 1, 0)",
          "Address (Id, PartyId, Type, Mailing, Country, City, County) Values (1, 1, 0, 0, 0, 0, 0)",
          "CommPath (Id, PartyId, Type) Values (1, 1, 0)",
          "Account (Id, PartyId, Type, Heldat, HeldWith) Values (1, 1, 0, 0, 0)",
          "Skill (Id, PartyId, Type, SkillList) Values (1, 1, 0, '')", "Employment (Id, PartyId) Values (1, 1)"})
        execute(QStringLiteral("Insert Into ") + QLatin1String(row));
    insertRelationship(1, 2, 1);
    insertRelationship(2, 1, 2);
    insertRelationship(2, 2, 15);
    // A list of every type: the organisation's own type chooses its sub-table.
    const Object list = loadedList();
    const Object acme(list.get("Item", {qint32(1)}));
    EXPECT_EQ(Object(acme.get("PhoneList")).get("Count"), Variant(qint32(1)));
    list.call("Remove", {acme});
    EXPECT_EQ(ids(list), (std::vector<qint32>{2}));
    EXPECT_EQ(rows(QStringLiteral("Party"), QStringLiteral("Id = 1")), 0);
    EXPECT_EQ(rows(QStringLiteral("Organisation")), 0);
    EXPECT_EQ(rows(QStringLiteral("Individual")), 1);
    for (const char *table : {"Phone", "Address", "CommPath", "Account", "Skill"})
        EXPECT_EQ(rows(QLatin1String(table)), 0) << table;
    EXPECT_EQ(rows(QStringLiteral("Employment")), 1);
    EXPECT_EQ(rows(QStringLiteral("PartyRelationShip")), 1);
    // Out of the list, it still names it, and its writes find no row.
    {
        const testsupport::ExpectQuietFailures expect(1);
        acme.let("FullName", QStringLiteral("Gone"));
    }
    EXPECT_EQ(rows(QStringLiteral("Party")), 1);
    list.call("Destroy");
}

TEST_P(PartyTest, DetailListsAreMadeOnceAndKept)
{
    insertParty(1, 2, QStringLiteral("Ann"));
    insertIndividual(1, 0);
    execute(QStringLiteral("Insert Into Phone (Id, PartyId, Type) Values (1, 1, 0)"));
    const Object list = loadedList();
    const Object ann(list.get("Item", {qint32(1)}));
    for (const char *name : {"AddressList", "CommPathList", "AccountList", "PhoneList", "SkillList", "EmploymentList"}) {
        const Object child(ann.get(name));
        EXPECT_EQ(child.get("Party"), Variant(qint32(1))) << name;
        EXPECT_EQ(&Object(ann.get(name)).dispatch(), &child.dispatch()) << name;
    }
    EXPECT_EQ(Object(ann.get("PhoneList")).get("Count"), Variant(qint32(1)));
    list.call("Destroy");
}

TEST_P(PartyTest, WithoutADatabaseEveryMemberReturnsNormally)
{
    source().removeEntry();
    using testsupport::ExpectQuietFailures;
    const Object list = [&] {
        // No connection, and so no row set to open.
        const ExpectQuietFailures expect(2);
        return loadedList();
    }();
    EXPECT_EQ(list.get("Count"), Variant(qint32(0)));
    const Object party = newParty();
    party.let("FullName", QStringLiteral("Ann Lee"));
    party.call("ExplodeName");
    EXPECT_EQ(party.get("LastName"), Variant(QStringLiteral("Lee")));
    {
        // Its look-up of an existing relationship and its insert.
        const ExpectQuietFailures expect(2);
        party.call("AddRelationShip", {qint32(2), qint32(1), true, true});
    }
    {
        const ExpectQuietFailures expect(1);
        EXPECT_EQ(Object(party.get("MyRelation", {qint32(1)})).get("Count"), Variant(qint32(0)));
    }
    EXPECT_EQ(party.get("TitleText"), Variant(QString()));
    {
        // The next id cannot be read, and without an id nothing is added.
        const ExpectQuietFailures expect(2);
        list.call("Add", {party});
    }
    EXPECT_EQ(party.get("Id"), Variant(qint32(0)));
    party.call("Destroy");
    source().restoreEntry();
}

SERVICE_ON_EVERY_ENGINE(PartyTest);

} // namespace
} // namespace hearth

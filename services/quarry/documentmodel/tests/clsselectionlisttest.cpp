// Selection lists on a real database with a few contact rows: the query a
// field's settings make, the display text of each row, which parties are
// offered, and names that are not the database's.
#include "services/quarry/documentmodel/clsselectionlist.h"

#include "services/quarry/documentmodel/tests/documentmodeltest.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarry {
namespace {

using automation::Variant;
using testsupport::ExpectQuietFailures;

class SelectionListTest : public quarry::testing::DocumentModelTest
{
protected:
    struct Settings
    {
        qint32 tableId = envZYNIndividual;
        QString table = QStringLiteral("Individual");
        QString columns = QStringLiteral("FirstName,LastName");
        QString delimiter = QStringLiteral(" ");
        qint32 party = -1;
        qint32 master = -1;
    };
    static std::shared_ptr<clsSelectionList> fill(const Settings &s)
    {
        auto l = std::make_shared<clsSelectionList>();
        l->Create();
        l->setId(1);
        l->setTableId(s.tableId);
        l->setSelectionTable(s.table);
        l->setSelectionName(s.columns);
        l->setDisplayDelimiter(s.delimiter);
        l->setPartyId(s.party);
        l->setMasterId(s.master);
        l->Fill();
        return l;
    }
    // Each item as "id:text", in list order.
    static QStringList values(clsSelectionList &l)
    {
        QStringList v;
        for (qint16 i = 1; i <= l.Count(); ++i) {
            const auto item = l.ItemWithIndex(i);
            v << QStringLiteral("%1:%2").arg(item->Id()).arg(item->RecordValue().toString());
        }
        return v;
    }
    static QStringList values(const Settings &s) { return values(*fill(s)); }

    // Ada (42) and Bob (43) are current, Cy (44) expired, Dee (45) deleted.
    void insertPeople()
    {
        insertParty(42, "Ada Lovelace");
        insertParty(43, "Bob Stone");
        insertParty(44, "Cy Old", envZYNPartyExpired);
        insertParty(45, "Dee Gone", envZYNPartyDeleted);
        insertIndividual(42, "Ada", "Lovelace");
        insertIndividual(43, "Bob", "Stone");
        insertIndividual(44, "Cy", "Old");
        insertIndividual(45, "Dee", "Gone");
    }
};

TEST_P(SelectionListTest, ANewListHasItsDefaults)
{
    auto l = std::make_shared<clsSelectionList>();
    l->Create();
    EXPECT_EQ(l->Id(), -1);
    EXPECT_EQ(l->TableId(), -1);
    EXPECT_EQ(l->MasterId(), -1);
    EXPECT_EQ(l->PartyId(), -1);
    EXPECT_EQ(l->SelectionTable(), "");
    EXPECT_EQ(l->SelectionName(), "");
    EXPECT_EQ(l->DisplayDelimiter(), "");
    EXPECT_TRUE(l->IsEmpty());
    l->setDisplayDelimiter(QString());
    EXPECT_EQ(l->DisplayDelimiter(), " "); // an empty delimiter is a space

    auto d = std::make_shared<clsSelectionData>();
    d->Create();
    EXPECT_EQ(d->Id(), -1);
    EXPECT_EQ(d->RecordValue(), Variant(QString()));
}

TEST_P(SelectionListTest, TheDelimiterFollowsEveryPieceButThatOfTheLastColumn)
{
    insertParty(1, "p1");
    insertParty(2, "p2");
    insertParty(3, "p3");
    insertParty(4, "p4");
    insertIndividual(1, "Ada", "Lovelace");
    insertIndividual(2, "Ada", Variant::null());
    insertIndividual(3, "", "Lovelace");
    insertIndividual(4, Variant::null(), Variant::null());
    const struct
    {
        QString delimiter;
        QStringList expected;
    } cases[] = {
        {", ", {"1:Ada, Lovelace", "2:Ada, ", "3:Lovelace", "4:"}},
        {"", {"1:Ada Lovelace", "2:Ada ", "3:Lovelace", "4:"}},
    };
    for (const auto &c : cases) {
        Settings s;
        s.delimiter = c.delimiter;
        EXPECT_EQ(values(s), c.expected) << c.delimiter.toStdString();
    }
    // An empty middle column adds no second delimiter.
    execute("Update Individual Set MiddleName = '' Where Id = 1");
    Settings three;
    three.columns = "FirstName,MiddleName,LastName";
    three.delimiter = "|";
    EXPECT_EQ(values(three).first(), "1:Ada|Lovelace");
}

TEST_P(SelectionListTest, CodesBecomeMasterListTitlesAndPartyIdsNames)
{
    insertParty(42, "Ada Lovelace");
    insertRow("Type", {{"Id", qint32(5)}, {"Grp", qint32(envZYNCity)}, {"Title", "Leeds"}});
    insertRow("Type", {{"Id", qint32(2)}, {"Grp", qint32(envZYNTitles)}, {"Title", "Dr"}});
    insertIndividual(42, "Ada", "Lovelace", qint32(2));
    insertAddress(1, 42, "LS1 4AP", qint32(5));
    insertAddress(2, 42, "LS2 9JT", qint32(6)); // a city without an entry shows nothing

    Settings address;
    address.tableId = envZYNAddress;
    address.table = "Address";
    address.columns = "PostCode,City,PartyId";
    address.delimiter = ", ";
    EXPECT_EQ(values(address), (QStringList{"1:LS1 4AP, Leeds, Ada Lovelace", "2:LS2 9JT, Ada Lovelace"}));

    Settings person;
    person.columns = "Title,FirstName,LastName";
    EXPECT_EQ(values(person), QStringList{"42:Dr Ada Lovelace"});
}

TEST_P(SelectionListTest, DeletedPartiesAreNeverOffered)
{
    insertPeople();
    insertOrganisation(44, "Old Works");
    insertOrganisation(45, "Gone Ltd");

    const struct
    {
        qint32 tableId;
        QString table;
        QString columns;
        qint32 party;
        QStringList expected;
    } cases[] = {
        {envZYNParty, "Party", "Name", -1, {"42:Ada Lovelace", "43:Bob Stone", "44:Cy Old"}},
        {envZYNParty, "Party", "Name", 0, {"42:Ada Lovelace", "43:Bob Stone", "44:Cy Old"}},
        {envZYNIndividual, "Individual", "FirstName", -1, {"42:Ada", "43:Bob", "44:Cy"}},
        {envZYNOrganisation, "Organisation", "TradingName", -1, {"44:Old Works"}},
        {envZYNParty, "Party", "Name", 42, {"42:Ada Lovelace"}},
        {envZYNParty, "Party", "Name", 45, {}},
        {envZYNIndividual, "Individual", "FirstName", 43, {"43:Bob"}},
        {envZYNIndividual, "Individual", "FirstName", 45, {}},
        {envZYNOrganisation, "Organisation", "TradingName", 45, {}},
        {envZYNOrganisation, "Organisation", "TradingName", 42, {}},
    };
    for (const auto &c : cases) {
        Settings s;
        s.tableId = c.tableId;
        s.table = c.table;
        s.columns = c.columns;
        s.party = c.party;
        s.master = 7; // only rows of a party's own tables are restricted by it
        EXPECT_EQ(values(s), c.expected) << c.table.toStdString() << " " << c.party;
    }
}

TEST_P(SelectionListTest, APartysOwnTablesAreRestrictedToTheParty)
{
    insertParty(42, "Ada Lovelace");
    insertParty(43, "Bob Stone");
    insertAddress(1, 42, "A1");
    insertAddress(2, 43, "B1");
    insertAddress(3, 42, "A2");
    const struct
    {
        qint32 party;
        qint32 master;
        QStringList expected;
    } cases[] = {
        {-1, 3, {"1:A1", "2:B1", "3:A2"}}, // no party: every row, whatever the record
        {0, 2, {"1:A1", "2:B1", "3:A2"}},
        {42, -1, {"1:A1", "3:A2"}},
        {42, 0, {"1:A1", "3:A2"}},
        {42, 3, {"3:A2"}},
        {42, 2, {}}, // the record is another party's
    };
    for (const auto &c : cases) {
        Settings s;
        s.tableId = envZYNAddress;
        s.table = "Address";
        s.columns = "PostCode";
        s.party = c.party;
        s.master = c.master;
        EXPECT_EQ(values(s), c.expected) << c.party << " " << c.master;
    }
}

TEST_P(SelectionListTest, SkillsListTheTitlesOfTheirOwnGroup)
{
    insertParty(42, "Ada Lovelace");
    for (const auto &[id, title] : {std::pair{3, "French"}, std::pair{7, "German"}})
        insertRow("Type", {{"Id", qint32(id)}, {"Grp", qint32(envZYNSkillType)}, {"Title", title}});
    insertRow("Type", {{"Id", qint32(3)}, {"Grp", qint32(envZYNLanguages)}, {"Title", "Welsh"}});
    insertRow("Skill",
              {{"Id", qint32(1)}, {"PartyId", qint32(42)}, {"Type", qint32(envZYNSkillType)}, {"SkillList", "3,7"}});
    insertRow("Skill",
              {{"Id", qint32(2)}, {"PartyId", qint32(42)}, {"Type", qint32(envZYNLanguages)}, {"SkillList", "3"}});
    Settings s;
    s.tableId = envZYNSkill;
    s.table = "Skill";
    s.columns = "SkillList";
    // The row's Type is not shown; it names the group of its values.
    EXPECT_EQ(values(s), (QStringList{"1:French, German", "2:Welsh"}));
    s.party = 42;
    EXPECT_EQ(values(s).size(), 2);
}

TEST_P(SelectionListTest, ARowThatCannotBeComposedEndsTheFillThere)
{
    insertRow("Type", {{"Id", qint32(3)}, {"Grp", qint32(envZYNLanguages)}, {"Title", "Welsh"}});
    for (const auto &[id, list] : {std::pair{1, "3"}, std::pair{2, "3,x"}, std::pair{3, "3"}})
        insertRow("Skill",
                  {{"Id", qint32(id)}, {"PartyId", qint32(42)}, {"Type", qint32(envZYNLanguages)}, {"SkillList", list}});
    Settings s;
    s.tableId = envZYNSkill;
    s.table = "Skill";
    s.columns = "SkillList";
    std::shared_ptr<clsSelectionList> l;
    {
        const ExpectQuietFailures expect(1);
        l = fill(s);
    }
    EXPECT_EQ(values(*l), QStringList{"1:Welsh"});
    EXPECT_NE(l->recordset(), nullptr); // open until Destroy
    l->Destroy();
    EXPECT_EQ(l->recordset(), nullptr);
    EXPECT_EQ(l->Count(), 0);
}

TEST_P(SelectionListTest, NamesEnterTheQueryOnlyAsTheDatabasesOwn)
{
    insertPeople();
    // The catalogue's names in another case are the same names.
    Settings other;
    other.tableId = envZYNParty;
    other.table = "party";
    other.columns = " name ";
    EXPECT_EQ(values(other).size(), 3);

    const struct
    {
        QString table;
        QString columns;
    } refused[] = {
        {"Nowhere", "Name"},
        {"Party", "Nickname"},
        {"Party", ""},
        {"Party Where 1 = 1; Delete From Field; --", "Name"},
        {"Party", "Name From Party; Delete From Individual; Select Name"},
        {"Party", "Name,(Select count(*) From Field)"},
        {"Party\"", "Name"},
    };
    for (const auto &r : refused) {
        Settings s;
        s.tableId = envZYNParty;
        s.table = r.table;
        s.columns = r.columns;
        const ExpectQuietFailures expect(1);
        EXPECT_EQ(values(s), QStringList()) << r.table.toStdString() << " / " << r.columns.toStdString();
    }
    EXPECT_EQ(rows("Individual"), 4);

    // Real names the database still rejects in this query also give nothing:
    // the party condition on a table without a Status column.
    Settings rejected;
    rejected.tableId = envZYNParty;
    rejected.table = "Address";
    rejected.columns = "PostCode";
    insertAddress(1, 42, "A1");
    const ExpectQuietFailures expect(1);
    EXPECT_EQ(values(rejected), QStringList());
}

TEST_P(SelectionListTest, ItemsAreKeyedBySelectionKeys)
{
    insertPeople();
    Settings s;
    const auto l = fill(s);
    EXPECT_EQ(l->ItemWithId(43)->RecordValue().toString(), "Bob Stone");
    EXPECT_EQ(l->ItemWithKey("slid=00000042"), l->ItemWithIndex(1));
    EXPECT_EQ(l->ItemWithId(45), nullptr);
    EXPECT_EQ(l->ItemWithId(99), nullptr);
    // A read-only list: nothing kept open after filling.
    EXPECT_EQ(l->recordset(), nullptr);
    Variant item;
    const auto walk = l->NewEnum();
    int walked = 0;
    while (walk->next(item))
        ++walked;
    EXPECT_EQ(walked, 3);
    l->Destroy();
    EXPECT_EQ(l->Id(), -1);
    EXPECT_EQ(l->SelectionTable(), "");
}

QUARRY_ON_EVERY_ENGINE(SelectionListTest);

} // namespace
} // namespace quarry

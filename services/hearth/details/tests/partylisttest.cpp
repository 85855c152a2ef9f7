// The family of per-party lists by name, as the programs call them: one
// table row per pair with its table, key prefix, load order, its stored
// properties and its title properties.
#include "services/hearth/details/clsaccountlist.h"
#include "services/hearth/details/clsaddresslist.h"
#include "services/hearth/details/clscommpathlist.h"
#include "services/hearth/details/clsemploymentlist.h"
#include "services/hearth/details/clsphonelist.h"
#include "services/hearth/details/clsskilllist.h"

#include "platform/automation/enumerator.h"
#include "platform/automation/foreach.h"
#include "services/common/tests/odbctrace.h"
#include "services/hearth/core/ghearth.h"
#include "services/hearth/details/tests/detailstest.h"
#include "testsupport/automation/quietfailures.h"
#include "testsupport/automation/variantprinter.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace hearth {
namespace {

using automation::Object;
using automation::Variant;

Variant date(int day)
{
    return Variant::fromDateTime(QDateTime(QDate(2021, 3, day), QTime(9, 30)));
}

struct Property
{
    const char *name;
    Variant first;  // set before Add
    Variant second; // set on the held item
};

struct Title
{
    const char *name;
    const char *code;
    qint32 group;
};

struct Pair
{
    const char *list;
    std::function<Object()> makeList;
    std::function<Object()> makeItem;
    const char *table;
    const char *prefix;
    // The property Load orders by, and two values of it in that order.
    const char *orderedBy;
    Variant low, high;
    std::vector<Property> properties;
    std::vector<Title> titles;
};

template <typename T>
std::function<Object()> maker()
{
    return [] {
        const Object o(std::make_shared<T>());
        o.call("Create");
        return o;
    };
}

const std::vector<Pair> &pairs()
{
    static const std::vector<Pair> table{
        {"clsAccountList",
         maker<clsAccountList>(),
         maker<clsAccount>(),
         "Account",
         "AC",
         "AccountType",
         qint32(1),
         qint32(2),
         {{"AccountType", qint32(1), qint32(2)},
          {"Heldat", qint32(11), qint32(12)},
          {"HeldWith", qint32(21), qint32(22)},
          {"Title", QStringLiteral("Current"), QStringLiteral("O'Neill's Savings")},
          {"Accountnumber", QStringLiteral("12345678"), QStringLiteral("87654321")},
          {"Sortcode", QStringLiteral("10-20-30"), QStringLiteral("30-20-10")}},
         {{"AccountTypeText", "AccountType", 1017}}},
        {"clsPhoneList",
         maker<clsPhoneList>(),
         maker<clsPhone>(),
         "Phone",
         "PH",
         "Id",
         Variant(),
         Variant(),
         {{"PhoneType", qint32(1), qint32(2)},
          {"AreaCode", QStringLiteral("020"), QStringLiteral("0161")},
          {"LocalNumber", QStringLiteral("7946 0000"), QStringLiteral("496 0000")},
          {"ExtnNumber", QStringLiteral("12"), QStringLiteral("345")},
          {"CountryCode", QStringLiteral("+44"), QStringLiteral("+353")}},
         {{"PhoneTypeText", "PhoneType", 1000}}},
        {"clsCommPathList",
         maker<clsCommPathList>(),
         maker<clsCommPath>(),
         "CommPath",
         "CP",
         "CommPathType",
         qint32(1),
         qint32(2),
         {{"CommPathType", qint32(1), qint32(2)},
          {"Title", QStringLiteral("ann@example.org"), QStringLiteral("https://example.org/o'neill")}},
         {{"CommPathTypeText", "CommPathType", 1021}}},
        {"clsEmploymentList",
         maker<clsEmploymentList>(),
         maker<clsEmployment>(),
         "Employment",
         "EM",
         "StartDate",
         date(1),
         date(2),
         {{"Status", qint32(1), qint32(2)},
          {"DrivingLicence", qint32(1), qint32(2)},
          {"Holidays", qint32(20), qint32(25)},
          {"StartDate", date(1), date(2)},
          {"EndDate", date(3), date(4)},
          {"AppraisalDate", date(5), date(6)},
          {"AppraisalFrequency", qint32(3), qint32(4)},
          {"PayFrequency", qint32(5), qint32(6)},
          {"Grade", qint32(7), qint32(8)},
          {"Salary", Variant::currency(250001234), Variant::currency(260005678)}},
         {{"EmpStatusText", "Status", 1023}, {"DrivingLicenceText", "DrivingLicence", 1013}}},
        {"clsAddressList",
         maker<clsAddressList>(),
         maker<clsAddress>(),
         "Address",
         "AD",
         "AddressType",
         qint32(1),
         qint32(2),
         {{"AddressType", qint32(1), qint32(2)},
          {"MailingAddress", true, false},
          {"PostCode", QStringLiteral("AB1 2CD"), QStringLiteral("EF3 4GH")},
          {"Country", qint32(1), qint32(2)},
          {"City", qint32(1), qint32(2)},
          {"County", qint32(1), qint32(2)}},
         {}},
        {"clsSkillList",
         maker<clsSkillList>(),
         maker<clsSkill>(),
         "Skill",
         "SK",
         "Id",
         Variant(),
         Variant(),
         {{"SkillList", QStringLiteral("1,2"), QStringLiteral("2")}},
         {}},
    };
    return table;
}

class PartyListTest : public hearth::testing::DetailsTest
{
protected:
    Object reloaded(const Pair &pair, qint32 party)
    {
        const Object list = pair.makeList();
        list.let("Party", party);
        list.call("Load");
        return list;
    }
};

TEST_P(PartyListTest, LoadAddChangeRemoveOfEveryPair)
{
    for (const Pair &pair : pairs()) {
        SCOPED_TRACE(pair.list);
        const QString table = QString::fromLatin1(pair.table);
        const Object list = pair.makeList();
        EXPECT_EQ(list.get("Party"), Variant(qint32(-1)));
        list.let("Party", qint32(7));
        list.call("Load");
        EXPECT_EQ(list.get("Count"), Variant(qint32(0)));

        const Object item = pair.makeItem();
        for (const Property &p : pair.properties)
            item.let(p.name, p.first);
        list.call("Add", {item});
        // The values set before Add are the ones inserted, under the next id.
        EXPECT_EQ(item.get("Id"), Variant(qint32(1)));
        EXPECT_EQ(rows(table, QStringLiteral("Id = 1 And PartyId = 7")), 1);
        const QString key = QString::fromLatin1(pair.prefix) + QStringLiteral("ID=00000001");
        EXPECT_EQ(Object(list.get("Item", {qint32(1)})), item);
        EXPECT_EQ(Object(list.get("Item", {key.toLower()})), item);
        EXPECT_EQ(Object(list.get("Item", {qint16(1)})), item);
        EXPECT_TRUE(list.get("Item", {qint16(2)}).isNothing());
        EXPECT_TRUE(list.get("Item", {1.0}).isNothing());
        {
            const Object fresh = reloaded(pair, 7);
            const Object row(fresh.get("Item", {qint16(1)}));
            for (const Property &p : pair.properties)
                EXPECT_EQ(row.get(p.name), p.first) << p.name;
            fresh.call("Destroy");
        }

        // A change on the held item is in the row at once.
        for (const Property &p : pair.properties)
            item.let(p.name, p.second);
        {
            const Object fresh = reloaded(pair, 7);
            const Object row(fresh.get("Item", {qint16(1)}));
            for (const Property &p : pair.properties)
                EXPECT_EQ(row.get(p.name), p.second) << p.name;
            fresh.call("Destroy");
        }

        // The rows of another party are not the list's.
        execute(QStringLiteral("Insert Into ") + table + QStringLiteral(" (Id, PartyId) Values (50, 8)"));
        EXPECT_EQ(reloaded(pair, 7).get("Count"), Variant(qint32(1)));

        list.call("Remove", {item});
        EXPECT_EQ(rows(table, QStringLiteral("Id = 1")), 0);
        EXPECT_EQ(list.get("Count"), Variant(qint32(0)));
        {
            const testsupport::ExpectQuietFailures expect(1);
            list.call("Remove", {item}); // a second time: nothing, quietly
        }
        // Removed, the item is still its former list's, and writes nothing.
        {
            const testsupport::ExpectQuietFailures expect(1);
            item.let(pair.properties.front().name, pair.properties.front().first);
        }
        EXPECT_EQ(rows(table), 1);
        list.call("Destroy");
        EXPECT_EQ(list.get("Count"), Variant(qint32(0)));
        EXPECT_TRUE(list.get("Item", {qint16(1)}).isNothing());
    }
}

TEST_P(PartyListTest, ListsOfTwoPartiesHoldAndWriteTheirOwnRows)
{
    for (const Pair &pair : pairs()) {
        SCOPED_TRACE(pair.list);
        const QString table = QString::fromLatin1(pair.table);
        // Row 1 is party 7's, rows 2 and 3 party 8's.
        for (const qint32 party : {7, 8, 8}) {
            const Object list = reloaded(pair, party);
            const Object item = pair.makeItem();
            for (const Property &p : pair.properties)
                item.let(p.name, p.first);
            list.call("Add", {item});
            list.call("Destroy");
        }
        // One text with the party bound; the third load runs the statement
        // the connection kept from the first two.
        const Object mine = reloaded(pair, 7);
        const Object other = reloaded(pair, 8);
        EXPECT_EQ(reloaded(pair, 7).get("Count"), Variant(qint32(1)));
        EXPECT_EQ(mine.get("Count"), Variant(qint32(1)));
        EXPECT_EQ(other.get("Count"), Variant(qint32(2)));

        // Each list writes its own rows.
        const Property &p = pair.properties.front();
        Object(mine.get("Item", {qint32(1)})).let(p.name, p.second);
        Object(other.get("Item", {qint32(3)})).let(p.name, p.second);
        EXPECT_EQ(Object(reloaded(pair, 7).get("Item", {qint32(1)})).get(p.name), p.second);
        const Object reread = reloaded(pair, 8);
        EXPECT_EQ(Object(reread.get("Item", {qint32(2)})).get(p.name), p.first);
        EXPECT_EQ(Object(reread.get("Item", {qint32(3)})).get(p.name), p.second);
        other.call("Add", {pair.makeItem()});
        EXPECT_EQ(rows(table, QStringLiteral("PartyId = 8")), 3);
        EXPECT_EQ(rows(table, QStringLiteral("PartyId = 7")), 1);
        // A third party's list prepares nothing: its text is the one kept.
        const int prepared = service::testing::tracedCalls(gHearth::OpenConnection(), {"SQLPrepare"}, [&] {
            EXPECT_EQ(reloaded(pair, 9).get("Count"), Variant(qint32(0)));
        });
        EXPECT_EQ(prepared, 0);
        execute(QStringLiteral("Delete From ") + table);
    }
}

TEST_P(PartyListTest, LoadKeepsTheOrderOfEachPair)
{
    for (const Pair &pair : pairs()) {
        SCOPED_TRACE(pair.list);
        const Object list = pair.makeList();
        list.let("Party", qint32(3));
        list.call("Load");
        // Added high first; loaded in the pair's order (by id when the
        // pair's order is the id).
        const bool byId = !pair.low.isEmpty() ? false : true;
        for (const Variant &v : {pair.high, pair.low}) {
            const Object item = pair.makeItem();
            if (!byId)
                item.let(pair.orderedBy, v);
            list.call("Add", {item});
        }
        const Object fresh = reloaded(pair, 3);
        ASSERT_EQ(fresh.get("Count"), Variant(qint32(2)));
        const Object first(fresh.get("Item", {qint16(1)}));
        if (byId)
            EXPECT_EQ(first.get("Id"), Variant(qint32(1)));
        else
            EXPECT_EQ(first.get(pair.orderedBy), pair.low);
        QList<qint32> walked;
        const Variant enumerator = fresh.get("NewEnum");
        if (QByteArrayView(pair.list) == "clsSkillList") {
            // The standard hidden enumerator: a for-each over the list.
            automation::forEach(fresh.ref(), [&](const Variant &v) { walked << Object(v).get("Id").toInt32(); });
        } else {
            // An ordinary property: its enumerator walked by hand.
            const auto walker = std::dynamic_pointer_cast<automation::Enumerator>(enumerator.toObject());
            ASSERT_NE(walker, nullptr);
            for (Variant v; walker->next(v);)
                walked << Object(v).get("Id").toInt32();
        }
        EXPECT_EQ(walked.size(), 2);
        EXPECT_EQ(walked.front(), first.get("Id").toInt32());
    }
}

TEST_P(PartyListTest, TitlesAreLookedUpOnceAndKept)
{
    for (const Pair &pair : pairs()) {
        for (const Title &t : pair.titles) {
            SCOPED_TRACE(t.name);
            insertType(801, t.group, QStringLiteral("First %1").arg(t.group));
            insertType(802, t.group, QStringLiteral("Second %1").arg(t.group));
            const Object item = pair.makeItem();
            // An entry that does not exist reads empty, looked up again later.
            item.let(t.code, qint32(801));
            execute(QStringLiteral("Update Type Set Title = 'Renamed' Where Id = 801 And Grp = ?"), {t.group});
            EXPECT_EQ(item.get(t.name), Variant(QStringLiteral("Renamed")));
            item.let(t.code, qint32(802));
            // Kept: a later change of the code does not clear it.
            EXPECT_EQ(item.get(t.name), Variant(QStringLiteral("Renamed")));
            const Object other = pair.makeItem();
            other.let(t.code, qint32(999));
            EXPECT_EQ(other.get(t.name), Variant(QString()));
            insertType(999, t.group, QStringLiteral("Late"));
            EXPECT_EQ(other.get(t.name), Variant(QStringLiteral("Late")));
            execute(QStringLiteral("Delete From Type Where Id In (801, 802, 999) And Grp = ?"), {t.group});
        }
    }
}

TEST_P(PartyListTest, TheListsEdgesEndQuietly)
{
    const Object list = loadedList<clsPhoneList>(5);
    const Object first = newItem<clsPhone>();
    list.call("Add", {first});
    // A second Load without Destroy ends at the first row held.
    execute(QStringLiteral("Insert Into Phone (Id, PartyId, Type) Values (9, 5, 0)"));
    {
        const testsupport::ExpectQuietFailures expect(1);
        list.call("Load");
        EXPECT_EQ(list.get("Count"), Variant(qint32(1)));
    }

    // Add on a list not loaded: an id and the party, but no row and no entry.
    const Object unloaded(std::make_shared<clsPhoneList>());
    unloaded.call("Create");
    unloaded.let("Party", qint32(5));
    const Object loose = newItem<clsPhone>();
    {
        const testsupport::ExpectQuietFailures expect(1);
        unloaded.call("Add", {loose});
    }
    EXPECT_EQ(loose.get("Id"), Variant(qint32(10)));
    EXPECT_EQ(loose.get("Party"), Variant(qint32(5)));
    EXPECT_EQ(rows(QStringLiteral("Phone")), 2);
    EXPECT_EQ(unloaded.get("Count"), Variant(qint32(0)));

    // A row with a Null number ends the load there, the earlier rows kept.
    execute(QStringLiteral("Insert Into Phone (Id, PartyId, Type) Values (11, 6, 1)"));
    execute(QStringLiteral("Insert Into Phone (Id, PartyId) Values (12, 6)"));
    execute(QStringLiteral("Insert Into Phone (Id, PartyId, Type) Values (13, 6, 1)"));
    {
        const testsupport::ExpectQuietFailures expect(1);
        EXPECT_EQ(loadedList<clsPhoneList>(6).get("Count"), Variant(qint32(1)));
    }

    // A Null text loads as empty text, and is written back as empty text.
    const Object six = loadedList<clsPhoneList>(5);
    const Object nine(six.get("Item", {qint32(9)}));
    EXPECT_EQ(nine.get("AreaCode"), Variant(QString()));
    nine.let("LocalNumber", QStringLiteral("1"));
    EXPECT_EQ(rows(QStringLiteral("Phone"), QStringLiteral("Id = 9 And AreaCode = ''")), 1);

    // Destroy resets the items; Create again starts afresh.
    six.call("Destroy");
    EXPECT_EQ(nine.get("Id"), Variant(qint32(0)));
    EXPECT_EQ(six.get("Party"), Variant(qint32(5)));
    list.call("Create");
    EXPECT_EQ(list.get("Party"), Variant(qint32(-1)));
    {
        const testsupport::ExpectQuietFailures expect(1);
        first.let("AreaCode", QStringLiteral("999"));
    }
    EXPECT_EQ(rows(QStringLiteral("Phone"), QStringLiteral("AreaCode = '999'")), 0);
    EXPECT_TRUE(QDir(folder().path()).isEmpty());
}

TEST_P(PartyListTest, AnEmploymentTakesItsDatesFromCreate)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const Object list = loadedList<clsEmploymentList>(4);
    const Object job = newItem<clsEmployment>();
    EXPECT_GE(job.get("StartDate").toDateTime(), before);
    EXPECT_EQ(job.get("Salary"), Variant::currency(0));
    list.call("Add", {job});
    execute(QStringLiteral("Update Employment Set EndDate = Null Where Id = 1"));
    const Object fresh = loadedList<clsEmploymentList>(4);
    const Object row(fresh.get("Item", {qint16(1)}));
    EXPECT_GE(row.get("EndDate").toDateTime(), before);
}

TEST_P(PartyListTest, TheEarlyBoundInterfacesInTheirOrder)
{
    const auto list = std::make_shared<clsAccountList>();
    _clsAccountList &early = *list;
    early.Create();
    early.letParty(2);
    early.Load();
    const auto account = std::make_shared<clsAccount>();
    _clsAccount &item = *account;
    item.Create();
    item.letTitle(QStringLiteral("Joint"));
    item.letHeldWith(14);
    early.Add(account);
    EXPECT_EQ(early.Count(), 1);
    const std::shared_ptr<_clsAccount> found = early.Item(Variant(qint32(1)));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Title(), u"Joint");
    EXPECT_EQ(found->HeldWith(), 14);
    found->letSortcode(QStringLiteral("11-22-33"));
    EXPECT_EQ(rows(QStringLiteral("Account"), QStringLiteral("Sortcode = '11-22-33'")), 1);
    early.Remove(found);
    EXPECT_EQ(early.Count(), 0);
    early.Destroy();
}

// One pair's early-bound calls: a list and an item made, loaded and added
// on the test's thread, then a list member, the item's getter and its let
// called from another thread; what each raised there (0 for nothing).
struct EarlyBoundRefusals
{
    const char *list;
    std::function<void(qint32 party)> check;
};

template <typename List, typename ListInterface, typename Item, auto getter, auto letter>
EarlyBoundRefusals earlyBound(const char *name, auto home, auto away)
{
    return {name, [=](qint32 party) {
                const auto made = std::make_shared<List>();
                const std::shared_ptr<ListInterface> list = made;
                list->Create();
                list->letParty(party);
                list->Load();
                const auto added = std::make_shared<Item>();
                added->Create();
                (added.get()->*letter)(home);
                list->Add(added);
                const auto item = list->Item(Variant(qint16(1)));
                ASSERT_NE(item, nullptr);

                std::vector<qint32> numbers;
                std::thread([&] {
                    const auto numberOf = [&](auto &&call) {
                        try {
                            call();
                            numbers.push_back(0);
                        } catch (const automation::Error &e) {
                            numbers.push_back(e.number());
                        }
                    };
                    numberOf([&] { list->Count(); });
                    numberOf([&] { list->Load(); });
                    numberOf([&] { list->Item(Variant(qint16(1))); });
                    numberOf([&] { (item.get()->*getter)(); });
                    numberOf([&] { (item.get()->*letter)(away); });
                }).join();
                EXPECT_EQ(numbers, std::vector<qint32>(5, automation::Error::WrongThread));

                // At home both go on working, the refused let changed nothing.
                EXPECT_EQ(list->Count(), 1);
                EXPECT_EQ((item.get()->*getter)(), home);
                (item.get()->*letter)(away);
                EXPECT_EQ((item.get()->*getter)(), away);
                list->Destroy();
            }};
}

// An object answers only the thread that made it, early-bound too: the
// members of the C++ interfaces refuse another thread as dispatch does.
TEST_P(PartyListTest, EarlyBoundCallsFromAnotherThreadFail)
{
    const std::vector<EarlyBoundRefusals> table{
        earlyBound<clsAccountList, _clsAccountList, clsAccount, &_clsAccount::Title,
                   &_clsAccount::letTitle>("clsAccountList", QStringLiteral("Joint"), QStringLiteral("elsewhere")),
        earlyBound<clsPhoneList, _clsPhoneList, clsPhone, &_clsPhone::AreaCode,
                   &_clsPhone::letAreaCode>("clsPhoneList", QStringLiteral("020"), QStringLiteral("0161")),
        earlyBound<clsCommPathList, _clsCommPathList, clsCommPath, &_clsCommPath::CommPathType,
                   &_clsCommPath::letCommPathType>("clsCommPathList", qint32(1), qint32(2)),
        earlyBound<clsEmploymentList, _clsEmploymentList, clsEmployment, &_clsEmployment::Grade,
                   &_clsEmployment::letGrade>("clsEmploymentList", qint32(7), qint32(8)),
        earlyBound<clsAddressList, _clsAddressList, clsAddress, &_clsAddress::PostCode,
                   &_clsAddress::letPostCode>("clsAddressList", QStringLiteral("AB1 2CD"), QStringLiteral("EF3 4GH")),
        earlyBound<clsSkillList, _clsSkillList, clsSkill, &_clsSkill::SkillList,
                   &_clsSkill::letSkillList>("clsSkillList", QStringLiteral("1,2"), QStringLiteral("2")),
    };
    qint32 party = 20;
    for (const EarlyBoundRefusals &pair : table) {
        SCOPED_TRACE(pair.list);
        pair.check(party++);
    }
}

SERVICE_ON_EVERY_ENGINE(PartyListTest);

} // namespace
} // namespace hearth

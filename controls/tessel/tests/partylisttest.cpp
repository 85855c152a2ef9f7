// The party drop-down as hosts use it: lists by type or by relationship, a
// typed name that becomes one party, against the Party rows of a real data
// source.
#include "controls/tessel/partylist/_ctlpartylist.h"
#include "controls/tessel/tests/tesseltest.h"

#include "testsupport/automation/expecterror.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace tessel {
namespace {

using automation::Variant;
namespace pl = partylist;

class PartyListTest : public testing::TesselTest
{
protected:
    void SetUp() override
    {
        TesselTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertParty(10, 3, "Ann Lee");
        insertParty(11, 3, "Bob Ray");
        insertParty(20, 1, "Sample Trading Ltd");
        insertParty(21, 1, "Sales", 8);
        insertRelationship(21, 20, 8);
        m_other = new QLineEdit(window());
        m_other->move(8, 160);
        m_other->show();
    }
    ControlSite &partyList(const PropertyBag *bag = nullptr)
    {
        ControlSite &site = host(clsid::ctlPartyList, bag);
        recordEvents(site, iid::__ctlPartyList);
        return site;
    }
    QComboBox *combo(ControlSite &site) { return part<QComboBox>(site, "cboPartyList"); }
    QStringList shown(ControlSite &site)
    {
        QStringList names;
        for (int i = 0; i < combo(site)->count(); ++i)
            names << combo(site)->itemText(i);
        return names;
    }
    // The user types into the box and then leaves it.
    void typeAndLeave(ControlSite &site, const QString &text)
    {
        combo(site)->setFocus(Qt::TabFocusReason);
        combo(site)->lineEdit()->clear();
        QTest::keyClicks(combo(site)->lineEdit(), text);
        m_other->setFocus(Qt::TabFocusReason);
    }

    QLineEdit *m_other = nullptr;
};

TEST_P(PartyListTest, AnIdWriteBuildsTheListOfTheTypeInForceAndSelectsWithoutAnEvent)
{
    ControlSite &site = partyList();
    EXPECT_EQ(site.get(pl::PartyType), Variant(qint32(3)));
    site.let(pl::Id, qint32(11));
    EXPECT_EQ(shown(site), (QStringList{"Ann Lee", "Bob Ray"}));
    EXPECT_EQ(combo(site)->currentText(), u"Bob Ray");
    EXPECT_EQ(site.get(pl::Text), Variant("Bob Ray"));
    EXPECT_TRUE(takeEvents().isEmpty());

    // A later type does not rebuild; Id 0 selects nothing and keeps Text.
    site.let(pl::PartyType, qint32(1));
    site.let(pl::Id, qint32(0));
    EXPECT_EQ(shown(site), (QStringList{"Ann Lee", "Bob Ray"}));
    EXPECT_EQ(combo(site)->currentIndex(), -1);
    EXPECT_EQ(site.get(pl::Text), Variant("Bob Ray"));

    combo(site)->setFocus();
    QTest::keyClick(combo(site), Qt::Key_Down);
    EXPECT_EQ(takeEvents(), QStringList{"ItemSelected(10,Ann Lee)"});
    EXPECT_EQ(site.get(pl::Id), Variant(qint32(10)));
    m_other->setFocus(Qt::TabFocusReason); // a pick is no typed name
    EXPECT_EQ(rows("Party", "1 = 1"), 4);
    screenshot(window(), "ctlPartyList");

    // Saved: only what differs from the defaults.
    PropertyBag saved;
    site.hosted().save(saved);
    EXPECT_EQ(saved.keys(), QStringList{"PartyType"});
}

TEST_P(PartyListTest, TheBoxCompletesNothingAndItsPopupListsTheRows)
{
    ControlSite &site = partyList();
    site.let(pl::Id, qint32(0));
    EXPECT_EQ(combo(site)->completer(), nullptr);
    // The start of a listed name stays as typed and becomes a party of its own.
    typeAndLeave(site, "Ann");
    EXPECT_EQ(combo(site)->currentText(), u"Ann");
    EXPECT_EQ(rows("Party", "Name = 'Ann' And Type = 3"), 1);
    EXPECT_EQ(shown(site), (QStringList{"Ann Lee", "Bob Ray", "Ann"}));

    // The popup, built when first opened, shows the rows.
    combo(site)->showPopup();
    EXPECT_TRUE(combo(site)->view()->isVisible());
    EXPECT_EQ(combo(site)->view()->model()->rowCount(), 3);
    EXPECT_EQ(combo(site)->view()->model()->index(1, 0).data().toString(), u"Bob Ray");
    screenshot(combo(site)->view()->window(), "ctlPartyList-popup");
    combo(site)->hidePopup();
}

TEST_P(PartyListTest, ATypedNameBecomesOnePartyWhenTheBoxIsLeft)
{
    ControlSite &site = partyList();
    site.let(pl::Id, qint32(0));
    typeAndLeave(site, "Carl Mint");
    const qint32 carl = scalar("Select Id From Party Where Name = 'Carl Mint'")->toInt32();
    EXPECT_EQ(rows("Party", "Name = 'Carl Mint' And Type = 3"), 1);
    EXPECT_EQ(rows("Individual", QStringLiteral("Id = %1 And FirstName = 'Carl' And LastName = 'Mint'").arg(carl)), 1);
    EXPECT_EQ(takeEvents(), QStringList{QStringLiteral("ItemSelected(%1,Carl Mint)").arg(carl)});
    EXPECT_EQ(site.get(pl::Id), Variant(carl));
    EXPECT_EQ(combo(site)->currentText(), u"Carl Mint");
    EXPECT_EQ(shown(site).size(), 3);

    // Leaving again, a typed name erased, Enter: nothing more is made.
    combo(site)->setFocus(Qt::TabFocusReason);
    m_other->setFocus(Qt::TabFocusReason);
    typeAndLeave(site, "");
    combo(site)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(combo(site)->lineEdit(), "Dan");
    QTest::keyClick(combo(site)->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(shown(site).size(), 3);
    EXPECT_EQ(rows("Party", "1 = 1"), 5);
    EXPECT_EQ(site.get(pl::Text), Variant("Dan"));
    EXPECT_TRUE(takeEvents().isEmpty());

    // The window goes with "Dan" typed: committed as the box's loss would.
    closeWindow();
    EXPECT_EQ(rows("Party", "Name = 'Dan' And Type = 3"), 1);
}

TEST_P(PartyListTest, ARelatedListMakesItsTypedPartyARelationOfTheSameDirection)
{
    ControlSite &site = partyList();
    site.let(pl::PartyType, qint32(1));
    site.let(pl::First, true);
    site.let(pl::Relationship, qint32(8));
    site.let(pl::RelatedParty, qint32(20));
    EXPECT_EQ(shown(site), QStringList{"Sales"});
    typeAndLeave(site, "Support Desk");
    const qint32 support = scalar("Select Id From Party Where Name = 'Support Desk'")->toInt32();
    EXPECT_EQ(rows("PartyRelationShip",
                   QStringLiteral("PartyId1 = %1 And PartyId2 = 20 And Relationship = 8").arg(support)),
              1);
    EXPECT_EQ(shown(site), (QStringList{"Sales", "Support Desk"}));
    // An organisation: no split into names.
    EXPECT_EQ(rows("Individual", QStringLiteral("Id = %1").arg(support)), 0);

    // A related party without a relationship: no list; a pick gives Id 0.
    site.let(pl::Relationship, qint32(0));
    site.let(pl::RelatedParty, qint32(21));
    EXPECT_EQ(shown(site), (QStringList{"Sales", "Support Desk"}));
    combo(site)->setFocus();
    QTest::keyClick(combo(site), Qt::Key_Up);
    EXPECT_EQ(site.get(pl::Id), Variant(qint32(0)));
    typeAndLeave(site, "Nowhere");
    EXPECT_EQ(site.get(pl::Text), Variant(""));
    EXPECT_EQ(rows("Party", "Name = 'Nowhere'"), 0);
}

TEST_P(PartyListTest, ABranchListMakesABranchAndARefusedInsertIsNeverUsed)
{
    PropertyBag bag;
    bag.put("partytype", qint32(1));
    bag.put("PARTYSUBTYPE", qint32(9));
    ControlSite &site = partyList(&bag);
    site.let(pl::Id, qint32(0));
    typeAndLeave(site, "North Branch");
    EXPECT_EQ(rows("Organisation", "Type = 9 And Id = (Select Id From Party Where Name = 'North Branch')"), 1);
    takeEvents();

    // Another writer's row stands where the new party would go: the
    // service's insert is refused, and the control reports it instead of
    // relating or selecting a party that is not there.
    execute("Create Trigger refuse Before Insert On Party When New.Name = 'Clash' Begin "
            "Select Raise(Abort, 'refused'); End");
    {
        const testsupport::ExpectQuietFailures expect(1);
        typeAndLeave(site, "Clash");
    }
    EXPECT_EQ(rows("Party", "Name = 'Clash'"), 0);
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.shown().front().icon, frame::MessageIcon::Error);
    EXPECT_TRUE(m_boxes.texts().front().contains("Clash"));
    EXPECT_TRUE(takeEvents().isEmpty());
    EXPECT_NE(site.get(pl::Text), Variant("North Branch"));
}

TEST_P(PartyListTest, AServiceFailureInsideAPropertyWriteIsThatWritesError)
{
    ControlSite &site = partyList();
    automation::unregisterServerLibrary(automation::LibraryLoader::programsFolder() + QStringLiteral("/libhearth.so"));
    const automation::Error e = testsupport::expectError([&] { site.let(pl::Id, qint32(10)); });
    EXPECT_EQ(e.number(), automation::Error::ClassNotRegistered);
    EXPECT_EQ(site.get(pl::Id), Variant(qint32(10)));
    EXPECT_EQ(combo(site)->count(), 0);
    EXPECT_TRUE(m_boxes.texts().isEmpty()); // the host's to report
}

SERVICE_ON_SQLITE(PartyListTest);

} // namespace
} // namespace tessel

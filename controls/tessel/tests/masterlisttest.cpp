// The master-list drop-down and its editor as hosts use them: made by class
// id on a host window, reached by dispatch id, driven with QTest, checked
// against the Type rows of a real data source.
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "controls/tessel/tests/tesseltest.h"

#include "testsupport/automation/expecterror.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tessel {
namespace {

using automation::Variant;
namespace ml = masterlist;

class MasterListTest : public testing::TesselTest
{
protected:
    void SetUp() override
    {
        TesselTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertType(3, 1001, "Miss");
        insertType(1, 1001, "Mr");
    }
    ControlSite &masterList(const PropertyBag *bag = nullptr)
    {
        ControlSite &site = host(clsid::ctlMasterList, bag);
        recordEvents(site, iid::__ctlMasterList);
        return site;
    }
    QComboBox *combo(ControlSite &site) { return part<QComboBox>(site, "cboMasterList"); }
    QPushButton *editButton(ControlSite &site) { return part<QPushButton>(site, "cmdEdit"); }
};

TEST_P(MasterListTest, ANewlyPlacedOrEmptyBagGivesTheDefaultsAndSavesNothing)
{
    std::vector<automation::DispId> announced;
    PropertyBag empty;
    const PropertyBag *bags[] = {nullptr, &empty};
    for (const PropertyBag *bag : bags) {
        ControlSite &site = masterList(bag);
        EXPECT_EQ(site.get(ml::Group), Variant(qint32(-1)));
        EXPECT_EQ(site.get(ml::EnableEdit), Variant(true));
        EXPECT_EQ(site.get(ml::FormCaption), Variant("Master List"));
        EXPECT_EQ(site.get(ml::GroupDescription), Variant(""));
        EXPECT_EQ(site.get(ml::AllowRemove), Variant(false));
        EXPECT_EQ(combo(site)->count(), 0);
        PropertyBag saved;
        site.hosted().save(saved);
        EXPECT_TRUE(saved.isEmpty()) << saved.keys().join(u',').toStdString();
    }

    // Keys in another letter case are the same properties; what differs
    // from a default is written, under the key's own spelling.
    PropertyBag bag;
    bag.put("group", qint32(1001));
    bag.put("ENABLEEDIT", false);
    bag.put("formcaption", "Titles");
    ControlSite &site = masterList(&bag);
    site.onPropertyChanged([&](automation::DispId id) { announced.push_back(id); });
    EXPECT_EQ(site.get(ml::Group), Variant(qint32(1001)));
    EXPECT_EQ(site.get(ml::EnableEdit), Variant(false));
    EXPECT_FALSE(editButton(site)->isVisible());
    EXPECT_EQ(site.get(ml::GroupDescription), Variant("Titles"));
    EXPECT_EQ(site.get(ml::Id), Variant(qint32(0)));
    PropertyBag saved;
    site.hosted().save(saved);
    EXPECT_EQ(saved.keys(), (QStringList{"Group", "EnableEdit", "FormCaption", "GroupDescription"}));
    EXPECT_EQ(saved.read(u"enableEdit", true), Variant(false));

    // The announcements of the write accessors: Id's too, Text's none.
    site.let(ml::Id, qint32(1));
    site.let(ml::AllowRemove, true);
    site.let(DispIdEnabled, true);
    EXPECT_EQ(announced, (std::vector<automation::DispId>{ml::Id, ml::AllowRemove, DispIdEnabled}));
}

TEST_P(MasterListTest, EveryIdOrGroupWriteThatFindsItsEntryRaisesItemSelectedOnce)
{
    ControlSite &site = masterList();
    site.let(ml::Group, qint32(1001));
    EXPECT_EQ(site.get(ml::ListContents), Variant("<3>Miss#<1>Mr#"));
    EXPECT_EQ(site.get(ml::ListCount), Variant(qint32(2)));
    EXPECT_EQ(site.get(ml::GroupDescription), Variant("Titles"));
    EXPECT_TRUE(takeEvents().isEmpty()); // Id 0 finds nothing

    site.let(ml::Id, qint32(1));
    site.let(ml::Id, qint32(1)); // unchanged, raised again
    EXPECT_EQ(takeEvents(), (QStringList{"ItemSelected(1,Mr)", "ItemSelected(1,Mr)"}));
    EXPECT_EQ(site.get(ml::Text), Variant("Mr"));
    EXPECT_EQ(combo(site)->currentText(), u"Mr");

    // An id the group lacks: no row, Id stored, Text kept.
    site.let(ml::Id, qint32(99));
    EXPECT_TRUE(takeEvents().isEmpty());
    EXPECT_EQ(combo(site)->currentIndex(), -1);
    EXPECT_EQ(site.get(ml::Id), Variant(qint32(99)));
    EXPECT_EQ(site.get(ml::Text), Variant("Mr"));

    // A group below 1 keeps the list held; a Group write finds the Id.
    site.let(ml::Id, qint32(3));
    takeEvents();
    site.let(ml::Group, qint32(-1));
    EXPECT_EQ(takeEvents(), QStringList{"ItemSelected(3,Miss)"});
    EXPECT_EQ(combo(site)->count(), 2);

    // The user's pick arrives as the combo's activation.
    combo(site)->setFocus();
    QTest::keyClick(combo(site), Qt::Key_Down);
    EXPECT_EQ(takeEvents(), QStringList{"ItemSelected(1,Mr)"});
    EXPECT_EQ(site.get(ml::Id), Variant(qint32(1)));
    screenshot(window(), "ctlMasterList");
}

TEST_P(MasterListTest, ALoadedGroupIsBuiltWithTheLoadedEnableEdit)
{
    for (const bool enableEdit : {false, true}) {
        SCOPED_TRACE(enableEdit);
        PropertyBag bag;
        bag.put("Group", qint32(1001));
        bag.put("EnableEdit", enableEdit);
        bag.put("GroupDescription", "As saved");
        ControlSite &site = masterList(&bag);
        // The description is the group's own, as the build reads it.
        EXPECT_EQ(site.get(ml::GroupDescription), Variant("Titles"));
        EXPECT_EQ(site.get(ml::ListContents), Variant("<3>Miss#<1>Mr#"));
        EXPECT_EQ(editButton(site)->isEnabled(), enableEdit);
        EXPECT_EQ(editButton(site)->isVisibleTo(window()), enableEdit);
        if (!enableEdit)
            continue;
        // Writable: what the editor adds is stored.
        m_dialogs.next([](QDialog &d) {
            d.findChild<QLineEdit *>("txtValue")->setText("Dr");
            QTest::mouseClick(d.findChild<QPushButton *>("cmdAdd"), Qt::LeftButton);
            QTest::mouseClick(d.findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
        });
        QTest::mouseClick(editButton(site), Qt::LeftButton);
        EXPECT_EQ(count("Grp = 1001 And Title = 'Dr'"), 1);
    }
}

TEST_P(MasterListTest, AnEmptyGroupHasNoEntriesAndNoGroupHasNothingToCount)
{
    ControlSite &site = masterList();
    EXPECT_EQ(testsupport::expectError([&] { site.get(ml::ListCount); }).number(),
              automation::Error::ObjectVariableNotSet);
    site.let(ml::Group, qint32(1034));
    EXPECT_EQ(site.get(ml::ListCount), Variant(qint32(0)));
    EXPECT_EQ(site.get(ml::ListContents), Variant(""));
    EXPECT_EQ(combo(site)->count(), 0);
}

TEST_P(MasterListTest, OnExitWhenTheButtonLosesTheFocusOrTheDropDownWithoutAButton)
{
    ControlSite &site = masterList();
    site.let(ml::Group, qint32(1001));
    auto *other = new QLineEdit(window());
    other->move(8, 160);
    other->show();

    combo(site)->setFocus(Qt::TabFocusReason);
    editButton(site)->setFocus(Qt::TabFocusReason); // to the enabled button: no exit
    EXPECT_TRUE(takeEvents().isEmpty());
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(takeEvents(), QStringList{"OnExit()"});
    combo(site)->setFocus(Qt::TabFocusReason);
    other->setFocus(Qt::TabFocusReason); // the button is there to take it
    EXPECT_TRUE(takeEvents().isEmpty());

    // Built without the edit button, the drop-down's exit is the control's.
    PropertyBag bag;
    bag.put("Group", qint32(1001));
    bag.put("EnableEdit", false);
    ControlSite &plain = masterList(&bag);
    combo(plain)->setFocus(Qt::TabFocusReason);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(takeEvents(), QStringList{"OnExit()"});

    // The window going takes the focus too: a host still listening hears it.
    QStringList heard;
    auto sink = std::make_shared<FunctionSink>(
        [&](const automation::EventDescription &event, auto args) { heard << testing::eventText(event, args); });
    site.object().as<automation::ConnectionPointContainer>()->findEvents(iid::__ctlMasterList)->advise(sink);
    editButton(site)->setFocus(Qt::TabFocusReason);
    closeWindow();
    EXPECT_EQ(heard, QStringList{"OnExit()"});
}

TEST_P(MasterListTest, TheEditorAddsAndRemovesEntriesWithItsOwnBoxes)
{
    ControlSite &site = masterList();
    site.let(ml::FormCaption, "Titles");
    site.let(ml::AllowRemove, true);
    site.let(ml::Group, qint32(1001));
    site.let(ml::Id, qint32(3));
    takeEvents();

    const auto type = [](QDialog &d, const QString &text) {
        auto *value = d.findChild<QLineEdit *>("txtValue");
        value->clear();
        QTest::keyClicks(value, text);
        QTest::mouseClick(d.findChild<QPushButton *>("cmdAdd"), Qt::LeftButton);
    };
    const auto removeRow = [](QDialog &d, const QString &title) {
        auto *types = d.findChild<QListWidget *>("lstTypes");
        const auto rows = types->findItems(title, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        types->setCurrentItem(rows.front());
        EXPECT_TRUE(d.findChild<QPushButton *>("cmdRemove")->isEnabled());
        QTest::mouseClick(d.findChild<QPushButton *>("cmdRemove"), Qt::LeftButton);
    };
    m_dialogs.next([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), u"Titles");
        EXPECT_EQ(d.findChild<QListWidget *>("lstTypes")->count(), 2);
        EXPECT_FALSE(d.findChild<QPushButton *>("cmdRemove")->isEnabled());
        auto *types = d.findChild<QListWidget *>("lstTypes");
        types->setCurrentRow(0);
        types->clearSelection();
        QTest::mouseClick(d.findChild<QPushButton *>("cmdRemove"), Qt::LeftButton);
        type(d, "");
        type(d, "Mr");
        type(d, "Mr "); // the blank counts
        type(d, "mr");  // so does the letter case
        screenshot(&d, "frmEdit");
        m_boxes.answerNext(frame::MessageButton::No);
        removeRow(d, "mr");
        m_boxes.answerNext(frame::MessageButton::Yes);
        removeRow(d, "mr");
        EXPECT_FALSE(d.findChild<QPushButton *>("cmdRemove")->isEnabled());
        QTest::mouseClick(d.findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
    });
    QTest::mouseClick(editButton(site), Qt::LeftButton);
    ASSERT_EQ(m_dialogs.count(), 1);

    EXPECT_EQ(m_boxes.texts(),
              (QStringList{" Select An Item To Remove From List ", " Please Enter a Value To Add ",
                           " Duplicate Values are Not Allowed ", "Are Yo sure you Wish to Remove Selected Item",
                           "Are Yo sure you Wish to Remove Selected Item"}));
    for (const frame::MessageRequest &box : m_boxes.shown()) {
        EXPECT_EQ(box.icon, frame::MessageIcon::None);
        EXPECT_EQ(box.caption, u"Titles");
    }
    EXPECT_EQ(m_boxes.shown().back().buttons, (QList{frame::MessageButton::Yes, frame::MessageButton::No}));
    // (The data source compares text as Jet does, without regard to case.)
    EXPECT_EQ(count("Grp = 1001 And Code = 'USR'"), 1);
    EXPECT_EQ(scalar("Select Title From Type Where Grp = 1001 And Code = 'USR'")->toString(), u"Mr ");
    // The entry added last was removed again: the control keeps its Id and
    // selects it as the refill finds it.
    EXPECT_EQ(site.get(ml::Id), Variant(qint32(3)));
    EXPECT_EQ(takeEvents(), QStringList{"ItemSelected(3,Miss)"});
    EXPECT_EQ(site.get(ml::ListContents), Variant("<3>Miss#<1>Mr#<4>Mr #"));

    // The next showing starts afresh; the entry it adds becomes the Id.
    m_dialogs.next([&](QDialog &d) {
        EXPECT_TRUE(d.findChild<QLineEdit *>("txtValue")->text().isEmpty());
        type(d, "Dr");
        d.close(); // the close box: the control reads the added id all the same
    });
    QTest::mouseClick(editButton(site), Qt::LeftButton);
    const qint32 added = scalar("Select Id From Type Where Grp = 1001 And Title = 'Dr'")->toInt32();
    EXPECT_EQ(site.get(ml::Id), Variant(added));
    EXPECT_EQ(site.get(ml::Text), Variant("Dr"));
    EXPECT_EQ(takeEvents(), QStringList{QStringLiteral("ItemSelected(%1,Dr)").arg(added)});
}

TEST_P(MasterListTest, RemovingTheFirstOfTwoAddedEntriesLeavesTheSecondAsTheId)
{
    ControlSite &site = masterList();
    site.let(ml::AllowRemove, true);
    site.let(ml::Group, qint32(1001));
    m_dialogs.next([&](QDialog &d) {
        for (const char *title : {"Dr", "Rev"}) {
            auto *value = d.findChild<QLineEdit *>("txtValue");
            value->setText(QString::fromLatin1(title));
            QTest::mouseClick(d.findChild<QPushButton *>("cmdAdd"), Qt::LeftButton);
        }
        auto *types = d.findChild<QListWidget *>("lstTypes");
        types->setCurrentItem(types->findItems("Dr", Qt::MatchExactly).front());
        m_boxes.answerNext(frame::MessageButton::Yes);
        QTest::mouseClick(d.findChild<QPushButton *>("cmdRemove"), Qt::LeftButton);
        QTest::mouseClick(d.findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
    });
    QTest::mouseClick(editButton(site), Qt::LeftButton);
    const qint32 rev = scalar("Select Id From Type Where Grp = 1001 And Title = 'Rev'")->toInt32();
    EXPECT_EQ(rows("Type", "Grp = 1001 And Title = 'Dr'"), 0);
    EXPECT_EQ(site.get(ml::Id), Variant(rev));
    EXPECT_EQ(takeEvents(), QStringList{QStringLiteral("ItemSelected(%1,Rev)").arg(rev)});
}

TEST_P(MasterListTest, TheWindowGoingDestroysTheControlOnceAndAKeptReferenceFailsCleanly)
{
    ControlSite &site = masterList();
    site.let(ml::Group, qint32(1001));
    const automation::Object kept = site.object();
    std::weak_ptr<automation::Dispatch> watch = kept.ref();
    closeWindow();
    const automation::Error e = testsupport::expectError([&] { kept->invoke(ml::Group, automation::MemberKind::Get); });
    EXPECT_EQ(e.number(), automation::Error::Unexpected);
    EXPECT_EQ(e.source(), u"Tessel.ctlMasterList");
    EXPECT_TRUE(kept.as<HostedControl>()->isDestroyed());
    EXPECT_EQ(kept.as<HostedControl>()->widget(), nullptr);
    EXPECT_THROW(kept.as<HostedControl>()->destroy(), automation::Error);
}

TEST_P(MasterListTest, AGroupPastSixteenBitPositionsShowsEveryEntry)
{
    constexpr qint32 entries = 32800;
    execute("Create Table Digit (D Integer)");
    for (qint32 digit = 0; digit < 10; ++digit)
        execute("Insert Into Digit (D) Values (?)", {digit});
    // Group 1015, the ids past the group's own.
    execute(QStringLiteral("Insert Into Type (Id, Grp, Title, Code) Select n + 1015, 1015, "
                           "'City ' || substr('0000' || n, -5), 'C' From (Select 1 + a.D + 10 * b.D + 100 * c.D + "
                           "1000 * d.D + 10000 * e.D As n From Digit a, Digit b, Digit c, Digit d, Digit e) "
                           "Where n <= %1")
                .arg(entries));
    ControlSite &site = masterList();
    site.let(ml::Id, qint32(entries + 1015));
    site.let(ml::Group, qint32(1015));
    EXPECT_EQ(site.get(ml::ListCount), Variant(entries));
    EXPECT_EQ(combo(site)->count(), entries);
    EXPECT_EQ(takeEvents(), QStringList{QStringLiteral("ItemSelected(%1,City 32800)").arg(entries + 1015)});
    EXPECT_TRUE(site.get(ml::ListContents).toString().endsWith(QStringLiteral("<%1>City 32800#").arg(entries + 1015)));
    // The data service's own Destroy counts its entries in 16 bits and
    // ends quietly on such a list when the control destroys it.
    const testsupport::ExpectQuietFailures expect(1);
    closeWindow();
}

TEST_P(MasterListTest, AnEntryTheServiceDidNotStoreIsNeverHandedBack)
{
    ControlSite &site = masterList();
    site.let(ml::Group, qint32(1001));
    site.let(ml::Id, qint32(3));
    takeEvents();
    execute("Create Trigger refuse Before Insert On Type When New.Title = 'Dr' Begin "
            "Select Raise(Abort, 'refused'); End");
    m_dialogs.next([&](QDialog &d) {
        QTest::keyClicks(d.findChild<QLineEdit *>("txtValue"), "Dr");
        const testsupport::ExpectQuietFailures expect(1);
        QTest::mouseClick(d.findChild<QPushButton *>("cmdAdd"), Qt::LeftButton);
        EXPECT_EQ(d.findChild<QListWidget *>("lstTypes")->count(), 2);
        QTest::mouseClick(d.findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
    });
    QTest::mouseClick(editButton(site), Qt::LeftButton);
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.shown().front().icon, frame::MessageIcon::Error);
    EXPECT_EQ(site.get(ml::Id), Variant(qint32(3)));
    EXPECT_EQ(site.get(ml::ListContents), Variant("<3>Miss#<1>Mr#"));
}

SERVICE_ON_SQLITE(MasterListTest);

} // namespace
} // namespace tessel

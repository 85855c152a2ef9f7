// The name control and its dialog as the contact editor and the appraisal
// editor use them: Id writes choosing the party, every attribute as a
// property with its refusals, relationships and employment records, the
// name box and frmName, against a real data source's rows.
#include "controls/tessel/core/twips.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "controls/tessel/name/_ctlname.h"
#include "controls/tessel/tests/tesseltest.h"

#include "testsupport/automation/expecterror.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace tessel {
namespace {

using automation::Currency;
using automation::Variant;

constexpr automation::DispId kId = dispId(29);
constexpr automation::DispId kFullName = dispId(28);
constexpr automation::DispId kFirstName = dispId(27);
constexpr automation::DispId kMiddleName = dispId(26);
constexpr automation::DispId kLastName = dispId(25);
constexpr automation::DispId kPartyType = dispId(24);
constexpr automation::DispId kSalary = dispId(9);

QDateTime zeroDate()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

class NameTest : public testing::TesselTest
{
protected:
    void SetUp() override
    {
        TesselTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertParty(10, 3, "Ann Lee");
        insertParty(11, 2, "Bob Ray");
        insertParty(20, 1, "Sample Trading Ltd");
        insertParty(21, 1, "Sales", 8);
        insertParty(22, 3, "Carl Head");
        insertType(1, 1001, "Mr");
        insertType(3, 1001, "Miss");
        m_other = new QLineEdit(window());
        m_other->move(8, 160);
        m_other->show();
    }
    // A name control with the party of that id (no write for -2).
    ControlSite &name(qint32 id = -2)
    {
        ControlSite &site = host(clsid::ctlName);
        recordEvents(site, iid::__ctlName);
        if (id != -2)
            site.let(kId, id);
        return site;
    }
    QLineEdit *box(ControlSite &site) { return part<QLineEdit>(site, "txtFullName"); }
    QPushButton *button(ControlSite &site) { return part<QPushButton>(site, "cmdFullName"); }
    void typeName(ControlSite &site, const QString &text)
    {
        box(site)->setFocus(Qt::TabFocusReason);
        box(site)->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box(site), Qt::Key_Delete);
        else
            QTest::keyClicks(box(site), text);
    }
    void leave() { m_other->setFocus(Qt::TabFocusReason); }
    QString stored(const QString &column, qint32 id, const QString &table = QStringLiteral("Individual"))
    {
        return scalar(QStringLiteral("Select %1 From %2 Where Id = %3").arg(column, table).arg(id))->toString();
    }
    qint64 relations(qint32 first, qint32 second, qint32 relationship)
    {
        return rows("PartyRelationShip", QStringLiteral("PartyId1 = %1 And PartyId2 = %2 And Relationship = %3")
                                             .arg(first)
                                             .arg(second)
                                             .arg(relationship));
    }

    QLineEdit *m_other = nullptr;
};

TEST_P(NameTest, IdWritesLoadMakeOrRemoveThePartyAndLayTheControlOut)
{
    // Id 0 with no type: a new employee with an empty name.
    ControlSite &made = name(0);
    const qint32 madeId = made.get(kId).toInt32();
    EXPECT_GE(madeId, 23);
    EXPECT_EQ(rows("Party", QStringLiteral("Id = %1 And Type = 3").arg(madeId)), 1);
    EXPECT_EQ(made.get(kFullName), Variant(""));
    EXPECT_EQ(made.get(kPartyType), Variant(qint32(3)));

    // An existing individual: its type from the stored one, its name shown.
    ControlSite &bob = name(11);
    EXPECT_EQ(bob.get(kPartyType), Variant(qint32(2)));
    EXPECT_EQ(box(bob)->text(), u"Bob Ray");
    EXPECT_TRUE(button(bob)->isVisible());
    EXPECT_EQ(box(bob)->x(), px(1305 + 100));
    bob.hosted().resizeTwips(1000, 900); // back to its minimum and its height
    EXPECT_EQ(bob.hosted().extentTwips(), QSize(2440, 300));
    screenshot(window(), "ctlName");

    // An organisation: the box over the whole width, no button.
    ControlSite &org = name();
    org.let(kPartyType, qint32(1));
    org.let(kId, qint32(0));
    const qint32 orgId = org.get(kId).toInt32();
    EXPECT_EQ(rows("Party", QStringLiteral("Id = %1 And Type = 1").arg(orgId)), 1);
    EXPECT_FALSE(button(org)->isVisible());
    EXPECT_EQ(box(org)->geometry(), QRect(0, 0, px(2540), px(300)));

    // A party of another type is not in the list: nothing in hand.
    org.let(kId, qint32(10));
    EXPECT_TRUE(box(org)->text().isEmpty());
    EXPECT_EQ(org.get(dispId(5)), Variant("")); // TradingName
    EXPECT_TRUE(takeEvents().isEmpty());

    // -1 removes the party in hand; Id and the box keep what they had.
    bob.let(kId, qint32(-1));
    EXPECT_EQ(rows("Party", "Id = 11"), 0);
    EXPECT_EQ(bob.get(kId), Variant(qint32(11)));
    EXPECT_EQ(box(bob)->text(), u"Bob Ray");
    EXPECT_EQ(bob.get(kFirstName), Variant(""));
}

TEST_P(NameTest, PropertiesThatDoNotFitThePartyTypeRaiseInvalidPropertyAndChangeNothing)
{
    ControlSite &org = name(20);
    ControlSite &employee = name(10);
    ControlSite &person = name(11);
    ControlSite &none = name();
    takeEvents();
    struct Case
    {
        ControlSite &site;
        const char *property;
        std::optional<Variant> written; // a read without
        const char *event;              // "" for none
    };
    const Case cases[] = {
        {org, "Gender", {}, "InvalidProperty(Organisation,Gender)"},
        {org, "Salary", {}, "InvalidProperty(Organisation,Salary)"},
        {org, "Company", {}, "InvalidProperty(Organisation,Company)"},
        {org, "EUStatus", {}, "InvalidProperty(Organisation,EUStatus)"},
        {employee, "TradingName", Variant("Trading"), "InvalidProperty(Organisation,TradingName)"},
        {person, "StartDate", Variant(QDateTime(QDate(2020, 1, 1), QTime())), "InvalidProperty(Employee,StartDate)"},
        {employee, "Salary", Variant(Currency()), "InvalidProperty(Employee,Salary)"},
        {employee, "PayFrequency", Variant(qint32(0)), "InvalidProperty(Employee,PayFrequency)"},
        {employee, "DrivingLicence", Variant(qint32(0)), ""},
        {none, "Salary", Variant(Currency()), "InvalidProperty(Employee,Salary)"},
        {none, "Gender", {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.property);
        if (c.written) {
            c.site.object().let(c.property, *c.written);
        } else {
            const Variant read = c.site.object().get(c.property);
            EXPECT_FALSE(read.toBool());
        }
        EXPECT_EQ(takeEvents(), c.event[0] ? QStringList{c.event} : QStringList{});
    }
    EXPECT_EQ(rows("Employment", "1 = 1"), 0);
    EXPECT_EQ(stored("TradingName", 20, "Organisation"), u"");
    // A host reads Salary by its dispatch id.
    EXPECT_EQ(employee.get(kSalary), Variant(Currency()));
}

TEST_P(NameTest, RelationshipsKeepOneRowEachInTheirDirection)
{
    ControlSite &ann = name(10);
    ann.object().let("DepartmentHead", qint32(22)); // no department: ignored
    EXPECT_EQ(rows("PartyRelationShip", "1 = 1"), 0);

    ann.object().let("Company", qint32(20));
    ann.object().let("Company", qint32(20));
    EXPECT_EQ(relations(20, 10, 1), 1);
    ann.object().let("Company", qint32(21));
    EXPECT_EQ(relations(20, 10, 1), 0);
    EXPECT_EQ(relations(21, 10, 1), 1);

    ann.object().let("NextOfKin", qint32(11));
    ann.object().let("Doctor", qint32(11));
    ann.object().let("Department", qint32(21));
    ann.object().let("Manager", qint32(22));
    EXPECT_EQ(relations(10, 11, 7), 1);
    EXPECT_EQ(relations(10, 11, 13), 1);
    EXPECT_EQ(relations(21, 10, 8), 1);
    EXPECT_EQ(relations(22, 10, 3), 1);

    // Read by another control, which loads the party afresh.
    ControlSite &again = name(10);
    EXPECT_EQ(again.object().get("Company"), Variant(qint32(21)));
    EXPECT_EQ(again.object().get("NextOfKin"), Variant(qint32(11)));
    EXPECT_EQ(again.object().get("Doctor"), Variant(qint32(11)));
    EXPECT_EQ(again.object().get("Department"), Variant(qint32(21)));
    EXPECT_EQ(again.object().get("Manager"), Variant(qint32(22)));
    again.object().let("DepartmentHead", qint32(22));
    EXPECT_EQ(relations(21, 22, 14), 1);
    EXPECT_EQ(name(10).object().get("DepartmentHead"), Variant(qint32(22)));
    EXPECT_TRUE(takeEvents().isEmpty());
}

TEST_P(NameTest, EmploymentAttributesWorkOnTheFirstRecordAndEndDateReadsTheLast)
{
    const QDateTime started(QDate(2020, 2, 3), QTime(0, 0));
    ControlSite &ann = name(10);
    ann.object().let("StartDate", started);
    ann.object().let("Salary", Currency::fromScaled(250000000));
    EXPECT_EQ(rows("Employment", "PartyId = 10"), 1);
    const auto first = connection()->Execute("Select StartDate, AppraisalDate, EndDate, Salary From Employment");
    EXPECT_EQ(first->Fields(0).Value().toDateTime(), started);
    EXPECT_EQ(first->Fields(1).Value().toDateTime(), started);
    EXPECT_EQ(first->Fields(2).Value().toDateTime(), zeroDate());
    EXPECT_EQ(first->Fields(3).Value().toCurrency(), 250000000);

    // A record made by Salary alone has no dates: not "ended today".
    ControlSite &bob = name(11);
    bob.object().let("Salary", Currency::fromScaled(10000));
    EXPECT_EQ(scalar("Select EndDate From Employment Where PartyId = 11")->toDateTime(), zeroDate());
    EXPECT_EQ(scalar("Select StartDate From Employment Where PartyId = 11")->toDateTime(), zeroDate());

    // A second record: EndDate reads the last, writes the first.
    const QDateTime ended(QDate(2022, 5, 6), QTime(0, 0));
    execute(
        "Insert Into Employment (Id, PartyId, Status, StartDate, EndDate, Salary, PayFrequency, Grade, "
        "Holidays, DrivingLicence, AppraisalFrequency, AppraisalDate) Values (99, 10, 0, ?, ?, 0, 0, 0, 0, 0, 0, ?)",
        {Variant(started), Variant(ended), Variant(started)});
    ControlSite &reloaded = name(10);
    EXPECT_EQ(reloaded.object().get("EndDate").toDateTime(), ended);
    const QDateTime left(QDate(2021, 1, 1), QTime(0, 0));
    reloaded.object().let("EndDate", left);
    EXPECT_EQ(scalar("Select EndDate From Employment Where Id <> 99 And PartyId = 10")->toDateTime(), left);
    EXPECT_EQ(scalar("Select EndDate From Employment Where Id = 99")->toDateTime(), ended);
    EXPECT_EQ(reloaded.object().get("EndDate").toDateTime(), ended);
}

TEST_P(NameTest, ATypedNameIsStoredAndSplitOnceWhenTheBoxIsLeft)
{
    ControlSite &ann = name(10);
    typeName(ann, "Ann Mary Lee");
    EXPECT_EQ(ann.get(kFullName), Variant("Ann Mary Lee")); // follows the typing
    leave();
    EXPECT_EQ(stored("Name", 10, "Party"), u"Ann Mary Lee");
    EXPECT_EQ(ann.get(kFirstName), Variant("Ann"));
    EXPECT_EQ(ann.get(kMiddleName), Variant("Mary"));
    EXPECT_EQ(ann.get(kLastName), Variant("Lee"));

    // An emptied box keeps the stored name.
    typeName(ann, "");
    leave();
    EXPECT_EQ(stored("Name", 10, "Party"), u"Ann Mary Lee");

    // A name typed and not left is committed before Id loads another party
    // and when the window goes, as menus take no focus.
    typeName(ann, "Zed Zulu");
    ann.let(kId, qint32(22));
    EXPECT_EQ(stored("Name", 10, "Party"), u"Zed Zulu");
    EXPECT_EQ(stored("LastName", 10), u"Zulu");
    typeName(ann, "Carl Heath");
    closeWindow();
    EXPECT_EQ(stored("Name", 22, "Party"), u"Carl Heath");
}

TEST_P(NameTest, TheNameDialogWritesTitleAndPartsAndAPassOfTheFocusKeepsThem)
{
    execute("Update Individual Set Title = 3, FirstName = 'Ann', MiddleName = 'Mary', LastName = 'Lee' Where Id = 10");
    ControlSite &ann = name(10);
    m_dialogs.next([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), u"Check Full Name");
        auto *title = d.findChild<QComboBox *>("cboMasterList");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->currentText(), u"Miss");
        EXPECT_EQ(d.findChild<QLineEdit *>("txtMiddleName")->text(), u"Mary");
        screenshot(&d, "frmName");
        // Cancel writes nothing.
        d.findChild<QLineEdit *>("txtFirstName")->setText("Nobody");
        QTest::mouseClick(d.findChild<QPushButton *>("cmdCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(button(ann), Qt::LeftButton);
    EXPECT_EQ(stored("FirstName", 10), u"Ann");

    m_dialogs.next([&](QDialog &d) {
        EXPECT_EQ(d.findChild<QLineEdit *>("txtFirstName")->text(), u"Ann");
        auto *title = d.findChild<QComboBox *>("cboMasterList");
        title->setFocus();
        QTest::keyClick(title, Qt::Key_Down); // Miss -> Mr
        d.findChild<QLineEdit *>("txtFirstName")->setText("Mary Ann");
        d.findChild<QLineEdit *>("txtMiddleName")->clear();
        QTest::mouseClick(d.findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    });
    QTest::mouseClick(button(ann), Qt::LeftButton);
    ASSERT_EQ(m_dialogs.count(), 2);
    EXPECT_EQ(stored("Title", 10), u"1");
    EXPECT_EQ(stored("FirstName", 10), u"Mary Ann");
    EXPECT_EQ(stored("MiddleName", 10), u""); // the emptied part is written
    EXPECT_EQ(stored("Name", 10, "Party"), u"Mary Ann Lee");
    EXPECT_EQ(box(ann)->text(), u"Mary Ann Lee");
    EXPECT_EQ(ann.get(kFullName), Variant("Mary Ann Lee"));

    // Passing through the box does not split the name the dialog set.
    box(ann)->setFocus(Qt::TabFocusReason);
    leave();
    EXPECT_EQ(stored("FirstName", 10), u"Mary Ann");
    EXPECT_TRUE(m_boxes.texts().isEmpty());
}

TEST_P(NameTest, ANewPartyTheServiceDidNotStoreFailsTheIdWrite)
{
    execute("Create Trigger refuse Before Insert On Party Begin Select Raise(Abort, 'refused'); End");
    ControlSite &site = name();
    {
        const testsupport::ExpectQuietFailures expect(1);
        EXPECT_EQ(testsupport::expectError([&] { site.let(kId, qint32(0)); }).number(), automation::Error::Failed);
    }
    EXPECT_EQ(site.get(kId), Variant(qint32(0)));
    EXPECT_EQ(site.get(kFirstName), Variant(""));
    EXPECT_EQ(rows("Party", "1 = 1"), 5);
}

SERVICE_ON_SQLITE(NameTest);

} // namespace
} // namespace tessel

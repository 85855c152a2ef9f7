// The editor's window on a real data source: the start steps, what is shown
// for each party type, every field's write read back from its row, the
// navigation, the commands and each way out with its change report.
#include "desktop/addrex/tests/addrextest.h"

#include "controls/tessel/address/_ctladdress.h"
#include "controls/tessel/bank/_ctlbank.h"
#include "controls/tessel/commpath/_ctlcommpath.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "controls/tessel/partylist/_ctlpartylist.h"
#include "controls/tessel/skilllist/_ctlskilllist.h"
#include "controls/tessel/telephone/_ctltelephone.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>

namespace addrex::testing {

void AddrexTest::typeAndLeave(QWidget *box, const QString &text)
{
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
    if (auto *edit = qobject_cast<QLineEdit *>(box)) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Leaving: the focus goes to the tab control.
    editor()->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setFocus();
    QTest::qWait(1);
}

void AddrexTest::choose(const char *site, const QString &text)
{
    tessel::ControlSite *s = editor()->site(QString::fromLatin1(site));
    ASSERT_NE(s, nullptr) << site;
    auto *combo = s->widget()->findChild<QComboBox *>();
    ASSERT_NE(combo, nullptr);
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << site << " has no " << text.toStdString();
    combo->setCurrentIndex(row);
    emit combo->activated(row);
}

QString AddrexTest::shown(const char *site) const
{
    tessel::ControlSite *s = editor()->site(QString::fromLatin1(site));
    return s ? s->widget()->findChild<QComboBox *>()->currentText() : QString();
}

void AddrexTest::screenshot(const QString &name)
{
    const QString folder = automation::LibraryLoader::programsFolder() + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    editor()->repaint();
    EXPECT_TRUE(editor()->grab().save(folder + QStringLiteral("/addrex-") + name + QStringLiteral(".png")));
}

namespace {

const QString notRunFromNavigator = QStringLiteral(" This program cannot be run from the command line.");
const QString noLongerExists = QStringLiteral("This item no longer exists.\r\nPlease refresh the view in the Lodestar");

using StartTest = AddrexTest;

TEST_P(StartTest, AMissingBlankAVerbOfAnotherProgramOrAPartyNotInTheListEndsWithItsMessage)
{
    insertParty(6, 2, "Gone Away", 3);
    const std::pair<const char *, QString> cases[] = {
        {"EditContact", notRunFromNavigator},     {"", notRunFromNavigator},
        {"EditAppraisal 2", notRunFromNavigator}, {"EditContact 42", noLongerExists},
        {"EditContact 3", noLongerExists},        {"EditEmployee 2", noLongerExists},
        {"EditOrganisation 2", noLongerExists},   {"EditContact 6", noLongerExists},
    };
    const qint32 parties = rows(QStringLiteral("Party"));
    for (const auto &[line, message] : cases) {
        SCOPED_TRACE(line);
        m_boxes.clear();
        FrmMain *window = start(QString::fromLatin1(line));
        EXPECT_TRUE(window->hasEnded());
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(m_boxes.texts(), QStringList{message});
    }
    EXPECT_EQ(rows(QStringLiteral("Party")), parties);
    EXPECT_EQ(rows(QStringLiteral("Employment")), 0);
    EXPECT_EQ(rows(QStringLiteral("Party"), QStringLiteral("Status = 3")), 1);
    EXPECT_TRUE(m_reports.isEmpty());
    EXPECT_TRUE(m_launches.texts().isEmpty());
}

TEST_P(StartTest, CaptionsTabsAndFieldsByType)
{
    struct Case
    {
        const char *line;
        const char *caption;
        bool tabs;
        bool person;
    };
    const Case cases[] = {
        {"EditOrganisation 1", "Tarvel Organisation Manager", false, false},
        {"EditContact 2", "Tarvel Contact Manager", false, true},
        {"EditEmployee 3", "Tarvel Employee Manager", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        FrmMain *window = start(QString::fromLatin1(c.line));
        ASSERT_FALSE(window->hasEnded());
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.caption));
        auto *tabs = field<QTabWidget>("SSTab1");
        EXPECT_TRUE(tabs->isTabVisible(0));
        EXPECT_EQ(tabs->isTabVisible(1), c.tabs);
        EXPECT_EQ(tabs->isTabVisible(2), c.tabs);
        for (const char *name : {"ctlCompanyList", "lblctlCompanyList", "DOB_Picker", "ctlGenderList", "ctlJobList"})
            EXPECT_EQ(field(name)->isVisible(), c.person) << name;
        for (const char *name : {"edtTradingName", "lbledtTradingName", "edtRegNum", "edtVatNum", "ctlCreditTerms"})
            EXPECT_EQ(field(name)->isVisible(), !c.person) << name;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->property("Tag").toString() == u"1") {
                EXPECT_EQ(!w->isHidden(), c.tabs) << w->objectName().toStdString();
            }
        }
        EXPECT_EQ(window->site(QStringLiteral("ctlName2"))->get(tessel::dispId(29)).toInt32(),
                  QString::fromLatin1(c.line).section(u' ', 1).toInt());
        // The party's addresses and numbers on every type, its account and
        // skills on employees only.
        const qint32 id = QString::fromLatin1(c.line).section(u' ', 1).toInt();
        const std::tuple<const char *, automation::DispId, bool> parts[] = {
            {"ctlAddress2", tessel::address::Party, true},       {"ctlTelephone1", tessel::telephone::Party, true},
            {"ctlCommPath1", tessel::commpath::Party, true},     {"ctlBank1", tessel::bank::Party, c.tabs},
            {"ctlSkillList1", tessel::skilllist::Party, c.tabs}, {"ctlSkillList2", tessel::skilllist::Party, c.tabs},
        };
        for (const auto &[name, party, shown] : parts) {
            tessel::ControlSite *s = window->site(QString::fromLatin1(name));
            ASSERT_NE(s, nullptr) << name;
            EXPECT_EQ(s->get(party).toInt32(), shown ? id : 0) << name;
        }
        EXPECT_EQ(window->site(QStringLiteral("ctlSkillList1"))->get(tessel::skilllist::group(2)).toInt32(), 1032);
        EXPECT_EQ(window->site(QStringLiteral("ctlSkillList2"))->get(tessel::skilllist::group(0)).toInt32(), 1033);
        // The master lists a user cannot edit here.
        for (const char *name : {"ctlGenderList", "ctlPayFreq", "ctlDrivingLicence", "ctlCreditTerms"})
            EXPECT_FALSE(window->site(QString::fromLatin1(name))->get(tessel::masterlist::EnableEdit).toBool()) << name;
        EXPECT_TRUE(window->site(QStringLiteral("ctlJobList"))->get(tessel::masterlist::EnableEdit).toBool());
        screenshot(QString::fromLatin1(c.line).section(u' ', 0, 0));
        if (c.tabs) {
            tabs->setCurrentIndex(1);
            screenshot(QStringLiteral("EditEmployee-Details"));
            tabs->setCurrentIndex(2);
            screenshot(QStringLiteral("EditEmployee-Other"));
        }
    }
}

TEST_P(StartTest, AnEmployeeShowsWhatIsStoredAndShowingWritesNothing)
{
    execute(QStringLiteral("Update Individual Set Gender = 2, JobTitle = 2, Nationality = 1, InsuranceNumber = "
                           "'AB123456C', DOB = ? Where Id = 3"),
            {Variant::fromDate(QDate(1971, 5, 17))});
    insertEmployment(1, 3, QDate(2019, 9, 2), QDate(), 25000, 25);
    insertRelationship(1, 3, 1);  // the company employs John
    insertRelationship(4, 3, 8);  // in the sales department
    insertRelationship(4, 5, 14); // headed by Mary
    insertRelationship(5, 3, 3);  // who is his manager
    const auto stamp = value(QStringLiteral("Select LastUpdated From Party Where Id = 3"));
    FrmMain *window = start(QStringLiteral("EditEmployee 3"));
    ASSERT_FALSE(window->hasEnded());
    EXPECT_EQ(shown("ctlGenderList"), u"Female");
    EXPECT_EQ(shown("ctlJobList"), u"Engineer");
    EXPECT_EQ(shown("ctlCompanyList"), u"Sample Trading Ltd");
    EXPECT_EQ(shown("ctlNationality"), u"British");
    EXPECT_EQ(shown("ctlDepartment"), u"Sales Department");
    // The drop-downs of every employee fill when their tab shows.
    EXPECT_EQ(shown("ctlDeptHead"), u"");
    field<QTabWidget>("SSTab1")->setCurrentIndex(1);
    EXPECT_EQ(shown("ctlDeptHead"), u"Mary Jones");
    EXPECT_EQ(shown("ctlManager"), u"Mary Jones");
    EXPECT_EQ(shown("ctlPayFreq"), u"Monthly");
    EXPECT_EQ(shown("ctlDrivingLicence"), u"Full");
    EXPECT_EQ(field<QDateEdit>("DOB_Picker")->date(), QDate(1971, 5, 17));
    EXPECT_EQ(field<QDateEdit>("DOB_Picker")->text(), u"17 May 1971");
    EXPECT_EQ(field<QDateEdit>("dtStartEmp")->date(), QDate(2019, 9, 2));
    // No end date: the box cleared, the picker disabled at today.
    EXPECT_FALSE(field<QCheckBox>("Check1")->isChecked());
    EXPECT_FALSE(field("dtEndEMp")->isEnabled());
    EXPECT_EQ(field<QDateEdit>("dtEndEMp")->date(), QDate::currentDate());
    EXPECT_EQ(field<QLineEdit>("edtNatInsNum")->text(), u"AB123456C");
    EXPECT_EQ(readAmount(field<QLineEdit>("edtSalary")->text(), window->locale()), 250000000);
    EXPECT_EQ(field<QLineEdit>("edtHolidays")->text(), u"25");
    // One employee of three types' lists: Previous and Next both off.
    EXPECT_EQ(rows(QStringLiteral("Party"), QStringLiteral("Type = 3")), 2);
    EXPECT_EQ(value(QStringLiteral("Select LastUpdated From Party Where Id = 3")), stamp);
    EXPECT_EQ(rows(QStringLiteral("PartyRelationShip")), 4);
    EXPECT_EQ(rows(QStringLiteral("Employment")), 1);
}

TEST_P(StartTest, AnEmployeeWithoutEmploymentGetsNoneByBeingShown)
{
    FrmMain *window = start(QStringLiteral("EditEmployee 3"));
    ASSERT_FALSE(window->hasEnded());
    EXPECT_EQ(field<QDateEdit>("dtStartEmp")->date(), QDate::currentDate());
    EXPECT_EQ(field<QDateEdit>("DOB_Picker")->date(), QDate(1960, 1, 1));
    // Next through the list writes nothing either.
    window->next();
    window->previous();
    EXPECT_EQ(rows(QStringLiteral("Employment")), 0);
    // Tabbing through the date of birth stores nothing.
    typeAndLeave(field("DOB_Picker"), QString());
    EXPECT_EQ(value(QStringLiteral("Select DOB From Individual Where Id = 3")).toDate(), 0.0);
    // A start date the user gives is written: one record starting then.
    field<QDateEdit>("dtStartEmp")->setDate(QDate(2024, 2, 1));
    EXPECT_EQ(value(QStringLiteral("Select StartDate From Employment Where PartyId = 3")).toDateTime().date(),
              QDate(2024, 2, 1));
    EXPECT_EQ(rows(QStringLiteral("Employment")), 1);
}

TEST_P(StartTest, NavigationStepsThroughThePartiesOfTheType)
{
    insertParty(7, 2, "Bea Cole");
    insertParty(8, 2, "Cy Dunn");
    FrmMain *window = start(QStringLiteral("EditContact 7"));
    ASSERT_FALSE(window->hasEnded());
    const auto state = [&] {
        QString s = QString::number(window->currentPartyId());
        for (const char *name : {"cmdPrevious", "cmdNext"})
            s += field(name)->isEnabled() ? u'+' : u'-';
        for (QAction *a : window->menuBar()->findChildren<QAction *>())
            if (a->text() == u"&Previous" || a->text() == u"&Next")
                s += a->isEnabled() ? u'+' : u'-';
        return s;
    };
    EXPECT_EQ(state(), u"7++++");
    window->next();
    EXPECT_EQ(state(), u"8+-+-");
    window->previous();
    window->previous();
    EXPECT_EQ(state(), u"2-+-+");
    EXPECT_EQ(window->site(QStringLiteral("ctlName2"))->get(tessel::dispId(28)).toString(), u"Ann Lee");
    // One party of the type, and a New verb: both off.
    execute(QStringLiteral("Update Party Set Status = 3 Where Id In (7, 8)"));
    window = start(QStringLiteral("EditContact 2"));
    EXPECT_EQ(state(), u"2----");
    window = start(QStringLiteral("NewEmployee 0"));
    EXPECT_EQ(state().right(4), u"----");
}

TEST_P(StartTest, EveryFieldWritesItsColumn)
{
    insertEmployment(1, 3, QDate(2019, 9, 2), QDate(), 25000, 25);
    FrmMain *window = start(QStringLiteral("EditEmployee 3"));
    ASSERT_FALSE(window->hasEnded());
    const auto individual = [&](const char *column) {
        return value(QStringLiteral("Select ") + QString::fromLatin1(column)
                     + QStringLiteral(" From Individual Where Id = 3"));
    };
    const auto employment = [&](const char *column) {
        return value(QStringLiteral("Select ") + QString::fromLatin1(column)
                     + QStringLiteral(" From Employment Where PartyId = 3"));
    };
    const auto related = [&](qint32 relationship, qint32 second) {
        return value(QStringLiteral("Select PartyId1 From PartyRelationShip Where Relationship = ? And PartyId2 = ?"),
                     {relationship, second})
            .toInt32();
    };

    choose("ctlGenderList", QStringLiteral("Male"));
    EXPECT_EQ(individual("Gender").toInt32(), 1);
    choose("ctlJobList", QStringLiteral("Clerk"));
    EXPECT_EQ(individual("JobTitle").toInt32(), 1);
    choose("ctlCompanyList", QStringLiteral("Sample Trading Ltd"));
    EXPECT_EQ(related(1, 3), 1);
    choose("ctlNationality", QStringLiteral("French"));
    EXPECT_EQ(individual("Nationality").toInt32(), 2);
    choose("ctlDepartment", QStringLiteral("Sales Department"));
    EXPECT_EQ(related(8, 3), 4);
    field<QTabWidget>("SSTab1")->setCurrentIndex(1);
    choose("ctlDeptHead", QStringLiteral("Mary Jones"));
    EXPECT_EQ(related(14, 5), 4);
    choose("ctlManager", QStringLiteral("Mary Jones"));
    EXPECT_EQ(related(3, 3), 5);
    choose("ctlPayFreq", QStringLiteral("Weekly"));
    EXPECT_EQ(employment("PayFrequency").toInt32(), 1);
    choose("ctlDrivingLicence", QStringLiteral("Provisional"));
    EXPECT_EQ(employment("DrivingLicence").toInt32(), 2);

    typeAndLeave(field("edtNatInsNum"), QStringLiteral("ZX998877A"));
    EXPECT_EQ(individual("InsuranceNumber").toString(), u"ZX998877A");
    // Amounts as the box shows them, group separators and all.
    const std::pair<const char *, qint64> salaries[] = {{"25,000", 25000}, {"31,500.50", 31500}, {"1.2.3", 31500}};
    for (const auto &[text, stored] : salaries) {
        typeAndLeave(field("edtSalary"), QString::fromLatin1(text));
        EXPECT_EQ(employment("Salary").toCurrency() / 10000, stored) << text;
        EXPECT_EQ(readAmount(field<QLineEdit>("edtSalary")->text(), window->locale()).value_or(-1) / 10000, stored);
    }
    const std::pair<const char *, qint32> holidays[] = {{"2.5", 2}, {"3.5", 4}, {"21", 21}};
    for (const auto &[text, stored] : holidays) {
        typeAndLeave(field("edtHolidays"), QString::fromLatin1(text));
        EXPECT_EQ(employment("Holidays").toInt32(), stored) << text;
    }

    auto *dob = field<QDateEdit>("DOB_Picker");
    dob->setFocus();
    dob->setDate(QDate(1980, 6, 30));
    EXPECT_EQ(individual("DOB").toDate(), 0.0) << "written on leaving";
    typeAndLeave(field("edtNatInsNum"), QStringLiteral("ZX998877A"));
    EXPECT_EQ(individual("DOB").toDateTime().date(), QDate(1980, 6, 30));

    field<QDateEdit>("dtStartEmp")->setDate(QDate(2020, 1, 6));
    EXPECT_EQ(employment("StartDate").toDateTime().date(), QDate(2020, 1, 6));
    // Ticking the box ends the employment today; a changed date is written;
    // clearing it stores no end date.
    field<QCheckBox>("Check1")->click();
    EXPECT_TRUE(field("dtEndEMp")->isEnabled());
    EXPECT_EQ(employment("EndDate").toDateTime().date(), QDate::currentDate());
    field<QDateEdit>("dtEndEMp")->setDate(QDate(2030, 3, 31));
    EXPECT_EQ(employment("EndDate").toDateTime().date(), QDate(2030, 3, 31));
    field<QCheckBox>("Check1")->click();
    EXPECT_FALSE(field("dtEndEMp")->isEnabled());
    EXPECT_EQ(employment("EndDate").toDate(), 0.0);
    EXPECT_EQ(rows(QStringLiteral("Employment")), 1);

    // The organisation's fields.
    start(QStringLiteral("EditOrganisation 1"));
    const auto organisation = [&](const char *column) {
        return value(QStringLiteral("Select ") + QString::fromLatin1(column)
                     + QStringLiteral(" From Organisation Where Id = 1"));
    };
    const std::pair<const char *, const char *> texts[] = {{"edtTradingName", "TradingName"},
                                                           {"edtRegNum", "RegNumber"},
                                                           {"edtVatNum", "VatNumber"}};
    for (const auto &[box, column] : texts) {
        typeAndLeave(field(box), QStringLiteral("New ") + QString::fromLatin1(column));
        EXPECT_EQ(organisation(column).toString(), QStringLiteral("New ") + QString::fromLatin1(column));
    }
    choose("ctlCreditTerms", QStringLiteral("60 Days"));
    EXPECT_EQ(organisation("CreditTerms").toInt32(), 2);
    // What was written shows again.
    start(QStringLiteral("EditOrganisation 1"));
    EXPECT_EQ(field<QLineEdit>("edtVatNum")->text(), u"New VatNumber");
    EXPECT_EQ(shown("ctlCreditTerms"), u"60 Days");
}

using WayOutTest = AddrexTest;

TEST_P(WayOutTest, ANewPartyLeftWithoutANameGoesAgainOnEveryWayOut)
{
    // The close box, the button, the menu items: each reports, Herald
    // starts from the close box and the button only.
    struct Case
    {
        const char *way;
        bool named;
        bool herald;
    };
    const Case cases[] = {
        {"close", false, true}, {"button", false, true}, {"menu", false, false},
        {"exit", false, false}, {"close", true, true},   {"exit", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.way) + (c.named ? " named" : ""));
        m_reports.clear();
        m_launches.clear();
        const qint32 before = rows(QStringLiteral("Party"));
        FrmMain *window = start(QStringLiteral("NewEmployee 0"));
        ASSERT_FALSE(window->hasEnded());
        const qint32 created = window->currentPartyId()
                                   ? window->currentPartyId()
                                   : window->site(QStringLiteral("ctlName2"))->get(tessel::dispId(29)).toInt32();
        EXPECT_EQ(rows(QStringLiteral("Party"), QStringLiteral("Id = %1 And Type = 3").arg(created)), 1);
        if (c.named)
            typeAndLeave(window->site(QStringLiteral("ctlName2"))->widget()->findChild<QLineEdit *>(),
                         QStringLiteral("Nina Ortiz"));
        const QString way = QString::fromLatin1(c.way);
        if (way == u"close")
            window->close();
        else if (way == u"button")
            QTest::mouseClick(field("cmdSaveClose"), Qt::LeftButton);
        else
            for (QAction *a : window->menuBar()->findChildren<QAction *>())
                if (a->text() == (way == u"menu" ? u"&Save && Close" : u"E&xit"))
                    a->trigger();
        EXPECT_TRUE(window->hasEnded());
        EXPECT_EQ(m_reports, QList<quint32>{frame::WM_CONTACTS_CHANGED});
        EXPECT_EQ(m_launches.texts(), c.herald ? QStringList{QStringLiteral("Herald.exe")} : QStringList());
        EXPECT_EQ(rows(QStringLiteral("Party")), before + (c.named ? 1 : 0));
        if (c.named) {
            EXPECT_EQ(value(QStringLiteral("Select Name From Party Where Id = ?"), {created}).toString(),
                      u"Nina Ortiz");
        }
    }
}

TEST_P(WayOutTest, AnExistingPartyWhoseNameIsClearedKeepsItsName)
{
    FrmMain *window = start(QStringLiteral("EditContact 2"));
    ASSERT_FALSE(window->hasEnded());
    typeAndLeave(window->site(QStringLiteral("ctlName2"))->widget()->findChild<QLineEdit *>(), QString());
    window->close();
    EXPECT_EQ(value(QStringLiteral("Select Name From Party Where Id = 2")).toString(), u"Ann Lee");
    EXPECT_EQ(rows(QStringLiteral("Party"), QStringLiteral("Id = 2 And Status = 1")), 1);
    EXPECT_EQ(m_reports.size(), 1);
}

TEST_P(WayOutTest, DeleteAsksAndSoftDeletesAPartyThatWasThereAndRemovesANewOne)
{
    insertEmployment(1, 3, QDate(2019, 9, 2), QDate(), 25000, 25);
    // No: nothing happens and the window stays.
    m_boxes.answerNext(frame::MessageButton::No);
    FrmMain *window = start(QStringLiteral("EditEmployee 3"));
    window->deleteParty();
    EXPECT_FALSE(window->hasEnded());
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.shown().first().text, u"Are you sure you want to delete John Smith ?");
    EXPECT_EQ(m_boxes.shown().first().icon, frame::MessageIcon::Warning);
    EXPECT_TRUE(m_reports.isEmpty());
    // Yes: status 3, the details kept for a restore, the navigator told.
    m_boxes.answerNext(frame::MessageButton::Yes);
    QTest::mouseClick(field("cmdDelete"), Qt::LeftButton);
    EXPECT_TRUE(window->hasEnded());
    EXPECT_EQ(value(QStringLiteral("Select Status From Party Where Id = 3")).toInt32(), 3);
    EXPECT_EQ(rows(QStringLiteral("Employment"), QStringLiteral("PartyId = 3")), 1);
    EXPECT_EQ(m_reports, QList<quint32>{frame::WM_CONTACTS_CHANGED});
    EXPECT_TRUE(m_launches.texts().isEmpty());

    // A party this run made goes for good.
    const qint32 before = rows(QStringLiteral("Party"));
    window = start(QStringLiteral("NewOrganisation 0"));
    typeAndLeave(window->site(QStringLiteral("ctlName2"))->widget()->findChild<QLineEdit *>(),
                 QStringLiteral("Short Lived Ltd"));
    EXPECT_EQ(rows(QStringLiteral("Party")), before + 1);
    m_boxes.answerNext(frame::MessageButton::Yes);
    window->deleteParty();
    EXPECT_EQ(m_boxes.texts().last(), u"Are you sure you want to delete Short Lived Ltd ?");
    EXPECT_EQ(rows(QStringLiteral("Party")), before);
    EXPECT_EQ(rows(QStringLiteral("Party"), QStringLiteral("Name = 'Short Lived Ltd'")), 0);
}

TEST_P(WayOutTest, AnErrorShowsTheFramesBoxAndEndsWithoutTheClosingSteps)
{
    FrmMain *window = start(QStringLiteral("NewContact 0"));
    ASSERT_FALSE(window->hasEnded());
    // Stepping past the list is the run-time error of a step.
    for (QAction *a : window->menuBar()->findChildren<QAction *>())
        if (a->text() == u"&Next") {
            a->setEnabled(true);
            a->trigger();
        }
    EXPECT_TRUE(window->hasEnded());
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_TRUE(m_reports.isEmpty());
    EXPECT_TRUE(m_launches.texts().isEmpty());
}

TEST_P(WayOutTest, HelpAndAboutStartNothingAndLeaveTheWindowOpen)
{
    FrmMain *window = start(QStringLiteral("EditContact 2"));
    window->showContents();
    window->showIndex();
    int abouts = 0;
    m_dialogs.next([&](QDialog &dialog) {
        ++abouts;
        EXPECT_TRUE(dialog.isModal());
        dialog.reject();
    });
    window->showAbout();
    EXPECT_EQ(abouts, 1);
    EXPECT_FALSE(window->hasEnded());
    EXPECT_TRUE(m_reports.isEmpty());
}

SERVICE_ON_SQLITE(StartTest);
SERVICE_ON_SQLITE(WayOutTest);

} // namespace
} // namespace addrex::testing

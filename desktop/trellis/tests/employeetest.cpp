// The employee appraisal window as the start makes it for the appraisal
// and party verbs, on the sample data: the binding table row by row, the
// tab rules, rating, preview, editing, putting on hold, completing,
// printing and the closing; rows read back from the data source and
// documents through the word engine.
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "controls/tessel/name/_ctlname.h"
#include "controls/tessel/partylist/_ctlpartylist.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/messaging/windowreceiver.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/frame/windows/taboutform.h"
#include "desktop/trellis/programstart.h"
#include "desktop/trellis/tests/trellistest.h"
#include "desktop/trellis/tmainform.h"
#include "desktop/trellis/tratingform.h"
#include "desktop/trellis/twordform.h"
#include "platform/ado/field.h"
#include "platform/ado/recordset.h"
#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/view/embedding/documentcontainer.h"
#include "testsupport/core/tempruntimedir.h"
#include "testsupport/widgets/screenshot.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using automation::Variant;
using frame::MessageIcon;
using trellis::ProgramStart;
using trellis::TMainForm;
using trellistest::row;
using trellistest::TrellisTest;
using trellistest::words;

class EmployeeTest : public TrellisTest
{
protected:
    void SetUp() override
    {
        TrellisTest::SetUp();
        frame::WriteRegistryValue(QStringLiteral("Company"), QStringLiteral("Sample Trading Ltd"));
    }

    void TearDown() override
    {
        m_start.reset();
        TrellisTest::TearDown();
    }

    TMainForm &open(const char *line, const char *documentClass = "Word.Document.8")
    {
        wordhelpers::WordInstallation::reset();
        registerWord(QString::fromLatin1(documentClass));
        m_start.reset();
        m_start = std::make_unique<ProgramStart>();
        const bool started = m_start->start(words(line));
        EXPECT_TRUE(started) << line << " " << m_boxes.shown().value(0).text.toStdString();
        TMainForm *w = m_start->employeeForm();
        if (!w)
            throw std::runtime_error("no employee window");
        w->show();
        return *w;
    }

    Variant scalar(const QString &sql) { return m_source->open()->Execute(sql, {})->Fields(0).Value(); }

    // A party drop-down's row chosen as a user chooses it.
    static void choose(TMainForm &w, const char *site, const QString &text)
    {
        auto *box = w.site(QString::fromLatin1(site))->widget()->findChild<QComboBox *>();
        ASSERT_NE(box, nullptr);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    static qint32 idOf(TMainForm &w, const char *site, automation::DispId id)
    {
        return w.site(QString::fromLatin1(site))->get(id).toInt32();
    }

    // Rates the competency of the list's row through the dialog: the bars
    // moved to the ratings given.
    void rateRow(TMainForm &w, int index, const std::vector<int> &ratings)
    {
        w.competencyList()->setCurrentItem(w.competencyList()->topLevelItem(index));
        m_dialogs.next([ratings](QDialog &d) {
            auto &dialog = dynamic_cast<trellis::TCompetencyRating &>(d);
            for (std::size_t n = 0; n < ratings.size(); ++n)
                dialog.bar(int(n) + 1)->setValue(ratings[n]);
            dialog.okButton()->click();
        });
        w.rateButton()->click();
    }

    static std::unique_ptr<word::Document> readDocument(const QByteArray &bytes)
    {
        word::RtfReader reader;
        auto doc = reader.read(bytes);
        EXPECT_TRUE(doc) << reader.errorString().toStdString();
        return doc ? std::move(doc) : std::make_unique<word::Document>();
    }

    testsupport::TempRuntimeDir m_runtime;
    frametest::ScriptedDialogs m_dialogs;
    testsupport::TempDir m_print;
    testsupport::ScopedEnv m_printEnv{"TARVEL_PRINT_PDF_DIR", m_print.path()};
    std::unique_ptr<ProgramStart> m_start;
};

TEST_F(EmployeeTest, TheBindingTableRowByRow)
{
    TMainForm &w = open("EditAppraisal 9 3");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Edit APpraisal"));
    EXPECT_TRUE(m_boxes.shown().isEmpty()) << m_boxes.shown().value(0).text.toStdString();
    for (int page = 0; page < w.tabs()->count(); ++page)
        EXPECT_TRUE(w.tabs()->isTabVisible(page)) << page;
    EXPECT_EQ(w.tabs()->currentIndex(), TMainForm::General);
    namespace pl = tessel::partylist;
    namespace ml = tessel::masterlist;
    const auto date = [&w](const char *name) { return w.findChild<QDateEdit *>(QString::fromLatin1(name))->date(); };
    const auto text = [&w](const char *name) { return w.findChild<QLineEdit *>(QString::fromLatin1(name))->text(); };
    const auto nameControl = w.site(QStringLiteral("ctlName1"))->object().as<tessel::_ctlName>();
    EXPECT_EQ(nameControl->Id(), 3);
    EXPECT_EQ(nameControl->FullName(), QStringLiteral("John Smith"));
    for (const char *site :
         {"ctlAddress1", "ctlTelephone1", "ctlCommPath1", "ctlBank1", "ctlSkillList1", "ctlMedicalList"})
        EXPECT_EQ(w.site(QString::fromLatin1(site))->object().get("Party").toInt32(), 3) << site;
    struct Shown
    {
        const char *what;
        QVariant shown;
        QVariant stored;
    };
    const Shown shown[] = {
        {"DateTimePicker1", date("DateTimePicker1"), QDate(1960, 1, 1)},
        // Gender 0: nothing chosen.
        {"cboGender", w.genderBox()->currentIndex(), -1},
        {"ctlCompanyList", idOf(w, "ctlCompanyList", pl::Id), 1},
        {"ctlJobTitle", idOf(w, "ctlJobTitle", ml::Id), 0},
        {"dtStartDate", date("dtStartDate"), QDate(2019, 9, 2)},
        // No end date: today.
        {"dtEndDate", date("dtEndDate"), QDate::currentDate()},
        {"edtNInumber", text("edtNInumber"), QString()},
        {"ctlDeptList", idOf(w, "ctlDeptList", pl::Id), 4},
        {"ctlDeptHeadList", idOf(w, "ctlDeptHeadList", pl::Id), 5},
        {"ctlManagerList", idOf(w, "ctlManagerList", pl::Id), 5},
        {"edtSalary", text("edtSalary"), w.locale().toCurrencyString(25000.0)},
        {"ctlPayFrequency", idOf(w, "ctlPayFrequency", ml::Id), 2},
        {"ctlDrivingLicence", idOf(w, "ctlDrivingLicence", ml::Id), 1},
        {"edtHolidays", text("edtHolidays"), QStringLiteral("25")},
        // The appraisal's author and review period.
        {"ctlAppraiserList", idOf(w, "ctlAppraiserList", pl::Id), 5},
        {"ctlAppraiserList text", w.site(QStringLiteral("ctlAppraiserList"))->get(pl::Text).toString(),
         QStringLiteral("Mary Jones")},
        {"PeriodStartDate", w.periodStart()->date(), QDate(2026, 1, 1)},
        {"PeriodEndDate", w.periodEnd()->date(), QDate(2026, 12, 31)},
    };
    for (const Shown &s : shown)
        EXPECT_EQ(s.shown, s.stored) << s.what;

    // What a change writes, read back from the data source.
    struct Change
    {
        const char *what;
        std::function<void()> change;
        const char *sql;
        QVariant stored;
    };
    const Change changes[] = {
        {"Male", [&] { w.genderBox()->setCurrentIndex(1); }, "SELECT Gender FROM Individual WHERE Id = 3", 1},
        {"Female", [&] { w.genderBox()->setCurrentIndex(0); }, "SELECT Gender FROM Individual WHERE Id = 3", 2},
        {"insurance number, as typed", [&] { w.findChild<QLineEdit *>("edtNInumber")->setText("AB 12"); },
         "SELECT InsuranceNumber FROM Individual WHERE Id = 3", QStringLiteral("AB 12")},
        {"date of birth", [&] { w.findChild<QDateEdit *>("DateTimePicker1")->setDate(QDate(1971, 5, 6)); },
         "SELECT DOB FROM Individual WHERE Id = 3", QDate(1971, 5, 6)},
        {"start date", [&] { w.findChild<QDateEdit *>("dtStartDate")->setDate(QDate(2020, 2, 3)); },
         "SELECT StartDate FROM Employment WHERE PartyId = 3", QDate(2020, 2, 3)},
        {"salary",
         [&] {
             w.salaryBox()->setText(QStringLiteral("31000"));
             emit w.salaryBox()->editingFinished();
         },
         "SELECT Salary FROM Employment WHERE PartyId = 3", 31000.0},
        // An empty salary shows 0; the name control keeps no salary of 0.
        {"an empty salary",
         [&] {
             w.salaryBox()->setText(QString());
             emit w.salaryBox()->editingFinished();
         },
         "SELECT Salary FROM Employment WHERE PartyId = 3", 31000.0},
        {"appraiser", [&] { choose(w, "ctlAppraiserList", QStringLiteral("John Smith")); },
         "SELECT Author FROM Appraisal WHERE Id = 9", 3},
        {"review period, on leaving",
         [&] {
             w.periodStart()->setDate(QDate(2026, 2, 1));
             emit w.periodStart()->editingFinished();
         },
         "SELECT AppraisalFrom FROM Appraisal WHERE Id = 9", QDate(2026, 2, 1)},
    };
    for (const Change &c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        const Variant stored = scalar(QString::fromLatin1(c.sql));
        switch (c.stored.typeId()) {
        case QMetaType::QDate:
            EXPECT_EQ(stored.toDateTime().date(), c.stored.toDate());
            break;
        case QMetaType::Double:
            EXPECT_DOUBLE_EQ(stored.toDouble(), c.stored.toDouble());
            break;
        case QMetaType::Int:
            EXPECT_EQ(stored.toInt32(), c.stored.toInt());
            break;
        default:
            EXPECT_EQ(stored.toString(), c.stored.toString());
        }
    }
    EXPECT_EQ(w.salaryBox()->text(), QStringLiteral("0"));
    EXPECT_TRUE(m_boxes.shown().isEmpty()) << m_boxes.shown().value(0).text.toStdString();
}

TEST_F(EmployeeTest, EveryTabAndDialogPictured)
{
    TMainForm &w = open("EditAppraisal 9 3");
    for (int page = 0; page < w.tabs()->count(); ++page) {
        w.tabs()->setCurrentIndex(page);
        testsupport::saveScreenshot(&w, QStringLiteral("trellis-employee-%1").arg(page));
    }
    w.tabs()->setCurrentIndex(TMainForm::Competencies);
    w.competencyList()->setCurrentItem(w.competencyList()->topLevelItem(1));
    m_dialogs.next([](QDialog &d) {
        testsupport::saveScreenshot(&d, QStringLiteral("trellis-rating"));
        d.accept();
    });
    w.rateButton()->click();
    w.tabs()->setCurrentIndex(TMainForm::Preview);
    m_dialogs.next([](QDialog &d) {
        testsupport::saveScreenshot(&d, QStringLiteral("trellis-wordview"));
        d.reject();
    });
    w.editButton()->click();
    EXPECT_EQ(m_dialogs.captions(), (QStringList{"CompetencyRating", trellis::TWordForm::Caption}));
}

TEST_F(EmployeeTest, TheCompetenciesListAndTheRatingDialog)
{
    TMainForm &w = open("EditAppraisal 9 3");
    // The stored scores as ratings: 4 and 3; 5, 2 and 0; 3 and 4.
    ASSERT_EQ(w.competencyList()->topLevelItemCount(), 3);
    EXPECT_EQ(row(w.competencyList(), 0), (QStringList{"Communication", "7/10  70.00/100", "Section Complete", "1"}));
    EXPECT_EQ(row(w.competencyList(), 1), (QStringList{"Planning", "7/10  70.00/100", "Section Complete", "2"}));
    EXPECT_EQ(row(w.competencyList(), 2), (QStringList{"Customer care", "7/10  70.00/100", "Section Complete", "3"}));
    EXPECT_TRUE(w.competencyList()->isColumnHidden(3));
    EXPECT_TRUE(w.rateButton()->isEnabled());
    w.genderBox()->setCurrentIndex(1);
    w.tabs()->setCurrentIndex(TMainForm::Competencies);
    ASSERT_EQ(w.tabs()->currentIndex(), TMainForm::Competencies);

    w.competencyList()->setCurrentItem(w.competencyList()->topLevelItem(1));
    m_dialogs.next([](QDialog &d) {
        auto &dialog = dynamic_cast<trellis::TCompetencyRating &>(d);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("CompetencyRating"));
        EXPECT_EQ(dialog.titleLabel()->text(), QStringLiteral("Planning"));
        const QStringList questions{"Plans work ahead", "Meets deadlines", "Uses time well", "", ""};
        const int ratings[] = {5, 2, 0};
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(dialog.questionLabel(n)->text(), questions[n - 1]) << n;
            EXPECT_EQ(dialog.bar(n)->isVisible(), n <= 3) << n;
            if (n <= 3) {
                EXPECT_EQ(dialog.bar(n)->value(), ratings[n - 1]);
                EXPECT_EQ(dialog.bar(n)->maximum(), 5);
            }
        }
        EXPECT_EQ(dialog.scoreLabel()->text(), QStringLiteral("7/10  70.00/100"));
        EXPECT_EQ(dialog.narrative()->toPlainText(),
                  QStringLiteral("John always plans work ahead; others follow his example and ask him for advice, "
                                 "but John meets deadlines only when reminded."));
        // A move rates the question at once.
        dialog.bar(3)->setValue(4);
        EXPECT_EQ(dialog.scoreLabel()->text(), QStringLiteral("11/15  73.33/100"));
        EXPECT_TRUE(dialog.narrative()->toPlainText().endsWith(
            QStringLiteral(" John uses time well well and he helps colleagues do the same.")))
            << dialog.narrative()->toPlainText().toStdString();
        dialog.okButton()->click();
    });
    w.rateButton()->click();
    EXPECT_EQ(m_dialogs.count(), 1);
    EXPECT_EQ(row(w.competencyList(), 1).value(1), QStringLiteral("11/15  73.33/100"));
    // Rated in the model only: the data source keeps the stored score until put on hold.
    EXPECT_EQ(scalar("SELECT Score FROM AppraisalDetail WHERE Appraisal = 9 AND Source = "
                     "(SELECT Id FROM AppraisalSource WHERE Content = 'Uses time well')")
                  .toInt32(),
              0);
}

TEST_F(EmployeeTest, TabRulesOfANewAppraisal)
{
    TMainForm &w = open("NewAppraisal 3 4");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("New Appraisal"));
    // Made from the template for the employee, new, with author 1.
    const qint32 id = w.currentAppraisal().get("Id").toInt32();
    EXPECT_NE(id, 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Type FROM Appraisal WHERE Id = %1").arg(id)).toInt32(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PartyId FROM Appraisal WHERE Id = %1").arg(id)).toInt32(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM Appraisal WHERE Id = %1").arg(id)).toInt32(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Author FROM Appraisal WHERE Id = %1").arg(id)).toInt32(), 1);
    ASSERT_EQ(w.competencyList()->topLevelItemCount(), 3);
    EXPECT_EQ(row(w.competencyList(), 0), (QStringList{"Communication", "", "", "1"}));

    // Author 1 is the organisation, which the appraisers' list does not hold.
    w.tabs()->setCurrentIndex(TMainForm::Competencies);
    EXPECT_EQ(w.tabs()->currentIndex(), TMainForm::AppraisalDetails);
    ASSERT_EQ(m_boxes.shown().size(), 1);
    EXPECT_EQ(m_boxes.shown().front().text, TMainForm::NoAppraiser);
    EXPECT_EQ(m_boxes.shown().front().icon, MessageIcon::Information);
    choose(w, "ctlAppraiserList", QStringLiteral("Mary Jones"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Author FROM Appraisal WHERE Id = %1").arg(id)).toInt32(), 5);
    w.tabs()->setCurrentIndex(TMainForm::Competencies);
    EXPECT_EQ(w.tabs()->currentIndex(), TMainForm::Competencies);

    // Preview builds the document into a temporary file and shows it.
    QToolButton *edit = w.toolButton(QStringLiteral("Edit appraisal"));
    EXPECT_FALSE(edit->isEnabled());
    w.tabs()->setCurrentIndex(TMainForm::Preview);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(QFileInfo(w.tempDocument()).fileName().startsWith(QStringLiteral("Appraisal")));
    EXPECT_TRUE(edit->isEnabled());
    ASSERT_TRUE(w.preview()->hasObject());
    const QString shown = w.preview()->document()->plainText();
    for (const char *text : {"Sample Trading Ltd", "John Smith", "Mary Jones", "Staff Appraisal",
                             "Overall Competencies Score: 0/0 - 0.00%"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(text))) << text;
    // Back on the details, the preview's object is closed.
    w.tabs()->setCurrentIndex(TMainForm::AppraisalDetails);
    EXPECT_NE(w.preview()->state(), word::DocumentContainer::State::Active);
    EXPECT_EQ(m_boxes.shown().size(), 1);
}

TEST_F(EmployeeTest, PutOnHoldWritesEveryScoreAndLeavesTheContent)
{
    TMainForm &w = open("EditAppraisal 9 3");
    w.tabs()->setCurrentIndex(TMainForm::Competencies);
    rateRow(w, 0, {1, 2});
    rateRow(w, 2, {5, 0});
    w.action(QStringLiteral("&Put Appraisal On Hold"))->trigger();
    const auto scores = m_source->open()->Execute(
        "SELECT d.Score FROM AppraisalDetail d, AppraisalDetail s WHERE d.Appraisal = 9 AND d.Parent = s.Id AND "
        "s.Parent = 0 ORDER BY s.Ordering, d.Ordering",
        {});
    QList<qint32> stored;
    for (; !scores->Eof(); scores->MoveNext())
        stored << scores->Fields(0).Value().toInt32();
    EXPECT_EQ(stored, (QList<qint32>{1, 2, 5, 2, 0, 5, 0}));
    EXPECT_EQ(scalar("SELECT Status FROM Appraisal WHERE Id = 9").toInt32(), 1);
    EXPECT_TRUE(scalar("SELECT Content FROM Appraisal WHERE Id = 9").isEmptyOrNull());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(m_boxes.shown().isEmpty());
}

TEST_F(EmployeeTest, AReadOnlyAppraisalIsNeitherPutOnHoldNorCompleted)
{
    execute("UPDATE Appraisal SET ReadOnly = 1, Status = 0 WHERE Id = 9");
    TMainForm &w = open("EditAppraisal 9 3");
    w.tabs()->setCurrentIndex(TMainForm::Competencies);
    rateRow(w, 0, {1, 1});
    w.tabs()->setCurrentIndex(TMainForm::Preview);
    for (const char *command : {"&Put Appraisal On Hold", "&Save Appraisal As Complete"}) {
        SCOPED_TRACE(command);
        m_boxes.clear();
        w.action(QString::fromLatin1(command))->trigger();
        ASSERT_EQ(m_boxes.shown().size(), 1);
        EXPECT_EQ(m_boxes.shown().front().text, QStringLiteral("This is a READ-ONLY Template."));
        EXPECT_EQ(scalar("SELECT Status FROM Appraisal WHERE Id = 9").toInt32(), 0);
        EXPECT_EQ(scalar("SELECT Score FROM AppraisalDetail WHERE Id = 247").toInt32(), 4);
    }
}

TEST_F(EmployeeTest, BeyondFiveQuestionsTheRestIsLeftAsStored)
{
    // Communication (line 246 of the employee's appraisal) made outside the
    // builder with six questions: two of the template and four more.
    for (qint32 i = 0; i < 4; ++i)
        m_source->open()->Execute(
            "INSERT INTO AppraisalDetail (Id, Appraisal, Source, Parent, Ordering, Weighting, Score, Comment) "
            "VALUES (?, 9, 212, 246, ?, 0, 3, '')",
            {Variant(400 + i), Variant(3 + i)});
    TMainForm &w = open("EditAppraisal 9 3");
    ASSERT_NE(w.model(), nullptr);
    EXPECT_EQ(w.model()->item(1)->questionCount, 5);
    EXPECT_EQ(row(w.competencyList(), 0).value(1), QStringLiteral("16/25  64.00/100"));
    w.tabs()->setCurrentIndex(TMainForm::Competencies);
    rateRow(w, 0, {1, 1, 1, 1, 1});
    w.action(QStringLiteral("&Put Appraisal On Hold"))->trigger();
    const auto scores = m_source->open()->Execute(
        "SELECT Score FROM AppraisalDetail WHERE Appraisal = 9 AND Parent = 246 ORDER BY Ordering", {});
    QList<qint32> stored;
    for (; !scores->Eof(); scores->MoveNext())
        stored << scores->Fields(0).Value().toInt32();
    EXPECT_EQ(stored, (QList<qint32>{1, 1, 1, 1, 1, 3}));
}

TEST_F(EmployeeTest, SaveAsCompleteStoresTheDocumentOfTheRatingsStored)
{
    TMainForm &w = open("EditAppraisal 9 3");
    QAction *complete = w.action(QStringLiteral("&Save Appraisal As Complete"));
    // Before any preview: the instruction, nothing saved.
    complete->trigger();
    ASSERT_EQ(m_boxes.shown().size(), 1);
    EXPECT_EQ(m_boxes.shown().front().text,
              QStringLiteral("To save an appraisal as complete, you must first \rselect the \"preview\" tab to "
                             "generate the appraisal \rdocument."));
    w.tabs()->setCurrentIndex(TMainForm::Preview);
    // A rating changed after the preview: the document would contradict it.
    w.tabs()->setCurrentIndex(TMainForm::Competencies);
    rateRow(w, 0, {2, 2});
    complete->trigger();
    ASSERT_EQ(m_boxes.shown().size(), 2);
    EXPECT_EQ(m_boxes.shown().back().text, TMainForm::PreviewFirst);
    EXPECT_EQ(scalar("SELECT Status FROM Appraisal WHERE Id = 9").toInt32(), 1);
    EXPECT_EQ(scalar("SELECT Score FROM AppraisalDetail WHERE Id = (SELECT MIN(Id) + 1 FROM AppraisalDetail WHERE "
                     "Appraisal = 9)")
                  .toInt32(),
              4);

    w.tabs()->setCurrentIndex(TMainForm::Preview);
    complete->trigger();
    EXPECT_EQ(m_boxes.shown().size(), 2);
    EXPECT_EQ(scalar("SELECT Status FROM Appraisal WHERE Id = 9").toInt32(), 2);
    EXPECT_EQ(scalar("SELECT Score FROM AppraisalDetail WHERE Id = (SELECT MIN(Id) + 1 FROM AppraisalDetail WHERE "
                     "Appraisal = 9)")
                  .toInt32(),
              2);
    QFile file(w.tempDocument());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QByteArray stored = scalar("SELECT Content FROM Appraisal WHERE Id = 9").toBytes();
    EXPECT_EQ(stored, bytes);
    EXPECT_TRUE(readDocument(stored)->plainText().contains(QStringLiteral("Score: 4/10  40.00/100")));
    EXPECT_FALSE(w.rateButton()->isEnabled());
    // Rating is refused now, by the button and by its handler.
    w.competencyList()->setCurrentItem(w.competencyList()->topLevelItem(0));
    w.rate();
    EXPECT_EQ(m_dialogs.count(), 1);
}

TEST_F(EmployeeTest, ACompleteAppraisalShowsItsStoredDocument)
{
    const QByteArray stored = "{\\rtf1\\ansi Stored appraisal of John.\\par}";
    m_source->open()->Execute("UPDATE Appraisal SET Status = 2, Content = ? WHERE Id = 9", {Variant(stored)});
    TMainForm &w = open("EditAppraisal 9 3");
    EXPECT_FALSE(w.rateButton()->isEnabled());
    EXPECT_FALSE(w.action(QStringLiteral("&Put Appraisal On Hold"))->isEnabled());
    EXPECT_FALSE(w.action(QStringLiteral("&Save Appraisal As Complete"))->isEnabled());
    w.tabs()->setCurrentIndex(TMainForm::Preview);
    EXPECT_FALSE(w.toolButton(QStringLiteral("Edit appraisal"))->isEnabled());
    EXPECT_TRUE(m_boxes.shown().isEmpty());
    ASSERT_TRUE(w.preview()->hasObject());
    EXPECT_TRUE(w.preview()->document()->plainText().contains(QStringLiteral("Stored appraisal of John.")));
    // Its document is not written back after editing.
    m_dialogs.next([](QDialog &d) {
        auto &view = dynamic_cast<trellis::TWordForm &>(d);
        view.container()->selection()->insertText(QStringLiteral("Changed. "));
        view.closeAction()->trigger();
    });
    w.editButton()->click();
    QFile file(w.tempDocument());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), stored);
}

TEST_F(EmployeeTest, EditOpensTheWordViewAndTakesTheEditsBack)
{
    TMainForm &w = open("EditAppraisal 9 3");
    w.tabs()->setCurrentIndex(TMainForm::Preview);
    m_dialogs.next([](QDialog &d) {
        auto &view = dynamic_cast<trellis::TWordForm &>(d);
        EXPECT_EQ(view.windowTitle(), QStringLiteral("Microsoft Word View of Appraisal"));
        // Opened in the word processor's own window at once.
        EXPECT_FALSE(view.openAction()->isEnabled());
        EXPECT_FALSE(view.returnAction()->isEnabled());
        EXPECT_TRUE(view.closeAction()->isEnabled());
        EXPECT_EQ(view.container()->state(), word::DocumentContainer::State::Open);
        ASSERT_NE(view.container()->selection(), nullptr);
        view.container()->selection()->insertText(QStringLiteral("Edited by Mary. "));
        view.closeAction()->trigger();
        EXPECT_TRUE(view.openAction()->isEnabled());
        EXPECT_TRUE(view.returnAction()->isEnabled());
        EXPECT_FALSE(view.closeAction()->isEnabled());
    });
    w.editButton()->click();
    EXPECT_EQ(m_dialogs.count(), 1);
    QFile file(w.tempDocument());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(readDocument(file.readAll())->plainText().contains(QStringLiteral("Edited by Mary. ")));
    // The preview shows the file again.
    ASSERT_TRUE(w.preview()->hasObject());
    EXPECT_TRUE(w.preview()->document()->plainText().contains(QStringLiteral("Edited by Mary. ")));
}

TEST_F(EmployeeTest, PrintingToPdfAndExit)
{
    TMainForm &w = open("EditAppraisal 9 3", "Word.Document.6");
    w.action(QStringLiteral("&Print Appraisal"))->trigger();
    ASSERT_EQ(m_boxes.shown().size(), 1);
    EXPECT_EQ(m_boxes.shown().front().text, QStringLiteral("Appraisal Sent to Default Printer..."));
    const QStringList pdfs = QDir(m_print.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    QFile pdf(QDir(m_print.path()).filePath(pdfs.front()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.read(5), QByteArray("%PDF-"));
    EXPECT_TRUE(w.isEnabled());
    // The printed document is the Word 95 path's.
    QFile file(w.tempDocument());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(readDocument(file.readAll())->plainText().contains(QStringLiteral("Overall Competency Score: ")));
    file.close();
    w.action(QStringLiteral("E&xit"))->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(QFile::exists(w.tempDocument()));
}

TEST_F(EmployeeTest, HelpAboutShowsTheEditorsBoxModallyOverTheWindowAndLeavesItOpen)
{
    TMainForm &w = open("EditAppraisal 9 3");
    bool seen = false;
    m_dialogs.next([&](QDialog &dialog) {
        auto *about = qobject_cast<frame::TAboutForm *>(&dialog);
        ASSERT_NE(about, nullptr);
        seen = true;
        EXPECT_TRUE(about->isModal());
        EXPECT_EQ(about->parentWidget(), &w);
        EXPECT_EQ(about->lblProductTitle()->text(), QStringLiteral("Trellis"));
        EXPECT_EQ(about->lblCompany()->text(), QStringLiteral("Sample Trading Ltd"));
        about->Button1()->click();
    });
    w.action(QStringLiteral("&About"))->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(m_dialogs.captions(), QStringList{QStringLiteral("About Trellis")});
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(EmployeeTest, TheEmployeeVerbsAndTheClosing)
{
    const auto parties = [this] { return scalar("SELECT COUNT(*) FROM Party").toInt32(); };
    const qint32 before = parties();
    {
        TMainForm &w = open("NewEmployee 0");
        EXPECT_EQ(w.windowTitle(), QStringLiteral("New Employee"));
        for (int page : {TMainForm::AppraisalDetails, TMainForm::Competencies, TMainForm::Preview})
            EXPECT_FALSE(w.tabs()->isTabVisible(page)) << page;
        for (const char *text : {"&Put Appraisal On Hold", "&Save Appraisal As Complete", "&Print Appraisal"})
            EXPECT_FALSE(w.action(QString::fromLatin1(text))->isVisible()) << text;
        EXPECT_FALSE(w.findChild<QToolBar *>()->isVisible());
        EXPECT_EQ(w.site(QStringLiteral("ctlName1"))->object().get("PartyType").toInt32(), 3);
        EXPECT_EQ(parties(), before + 1);
        // Never named: the party this run made goes with the window.
        w.close();
        EXPECT_EQ(parties(), before);
    }
    // A party of the database whose name is empty stays: only this run's party goes.
    execute("INSERT INTO Party (Id, Type, Name, Status, CreatedBy, LastUpdatedBy) VALUES (40, 3, '', 1, 3, 3)");
    execute("INSERT INTO Individual (Id, Type, FirstName, LastName, Gender) VALUES (40, 0, '', '', 0)");
    TMainForm &w = open("EditEmployee 40");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Edit Employee"));
    EXPECT_TRUE(w.site(QStringLiteral("ctlName1"))->object().get("FullName").toString().isEmpty());
    w.close();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Party WHERE Id = 40").toInt32(), 1);
}

TEST_F(EmployeeTest, TheWindowsEndTellsTheNavigator)
{
    const trellistest::RecordingNavigator navigator;
    ASSERT_TRUE(navigator.receiver->isRegistered());
    const QList<quint32> &received = navigator.received;
    open("EditAppraisal 9 3");
    EXPECT_TRUE(received.isEmpty());
    m_start.reset();
    EXPECT_EQ(received, QList<quint32>{frame::WM_APPRAISALS_CHANGED});
}

} // namespace

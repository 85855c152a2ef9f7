// The development field menu's New.. and Delete, on the sample supply
// contract: a definition chosen or written in "Insert an available field",
// the prompt, generated bookmark and kind in "Field Properties" with their
// checks, the field added and its form field inserted at the view's cursor,
// the document stored back; Delete with its refusals, its confirmation and
// its form field cleared through a WordBasic object of either kind.
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/vellum/fieldcommands.h"
#include "desktop/vellum/tests/viewertest.h"
#include "desktop/vellum/tfrmfieldproperties.h"
#include "desktop/vellum/tfrmfields.h"
#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"
#include "platform/word/model/formfield.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/rtf/rtfwriter.h"
#include "platform/word/view/embedding/documentcontainer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace vellumtest {
namespace {

using automation::Variant;
using vellum::FieldCommands;
using vellum::TfrmFieldProperties;
using vellum::TfrmFields;
using vellum::TfrmMain;

// The sample contract: template 8 in folder 3, its document 9.
constexpr qint32 Template = 8;
const QString Contact = QStringLiteral("b000000000008");
const QString StartDate = QStringLiteral("b000000000012");
const QString ContractNo = QStringLiteral("b000000000011");
const QDateTime Moment(QDate(2026, 12, 27), QTime(3, 4, 5));
const QString Generated = QStringLiteral("b002712030405");

// The helpers of the new-field cases; NewFieldTest and DeleteFieldTest run
// them on each engine.
class NewFieldFixture : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FieldCommands::setClock([] { return Moment; });
    }
    void TearDown() override
    {
        FieldCommands::setClock({});
        ViewerTest::TearDown();
    }

    // The template in development mode, open for edit, the cursor before
    // "a month.".
    TfrmMain &editing()
    {
        TfrmMain &w = open({QString::number(Template), "3", "TEMPLATE", "DEVELOPER"});
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.openForEdit();
        word::Document *doc = w.olcDocument()->document();
        const int at = int(doc->text().indexOf("a month."));
        EXPECT_GT(at, 0);
        w.olcDocument()->selection()->setPosition(at);
        return w;
    }
    std::unique_ptr<word::Document> stored(qint32 id = Template)
    {
        word::RtfReader reader;
        return reader.read(scalar("SELECT Content FROM Document WHERE Id = ?", {id}).toBytes());
    }
    QTreeWidgetItem *definitionRow(TfrmFields &f, const QString &display)
    {
        const QList<QTreeWidgetItem *> found = f.lvwFields()->findItems(display, Qt::MatchExactly, 0);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Select the definition shown as display.
    void chooseDefinition(const QString &display)
    {
        m_steps.next([this, display](QDialog &d) {
            auto &f = static_cast<TfrmFields &>(d);
            QTreeWidgetItem *row = definitionRow(f, display);
            ASSERT_NE(row, nullptr) << display.toStdString();
            f.lvwFields()->setCurrentItem(row);
            f.btnSelect()->click();
        });
    }
    qint32 rows(const QString &where) { return scalar("SELECT count(*) FROM Field WHERE " + where).toInt32(); }

    frametest::ScriptedDialogs m_steps;
};

class NewFieldTest : public EngineCases<NewFieldFixture>
{};

TEST_P(NewFieldTest, AChosenDefinitionBecomesAFieldAndAFormFieldAtTheCursor)
{
    TfrmMain &w = editing();
    ASSERT_TRUE(w.action("mnuNewDocField")->isEnabled());
    chooseDefinition("Contract number");
    bool checked = false;
    m_steps.next([&](QDialog &d) {
        auto &p = static_cast<TfrmFieldProperties &>(d);
        EXPECT_EQ(p.windowTitle(), "Field Properties");
        EXPECT_EQ(p.txtOldPrompt()->text(), "Contract number");
        EXPECT_EQ(p.txtNewPrompt()->text(), "Contract number");
        EXPECT_EQ(p.txtBookmark()->text(), Generated);
        EXPECT_TRUE(p.txtBookmark()->isReadOnly());
        EXPECT_TRUE(p.optStandAlone()->isChecked());
        // Typed values have no master and no lines.
        EXPECT_FALSE(p.grpFieldType()->isEnabled());
        EXPECT_FALSE(p.grpParent()->isEnabled());
        EXPECT_FALSE(p.chkMultiline()->isEnabled());
        EXPECT_TRUE(p.grab().save(QDir::current().filePath("vellum-fieldproperties.png")));
        // Emptied, the new prompt takes the old one back.
        p.txtNewPrompt()->clear();
        emit p.txtNewPrompt()->editingFinished();
        EXPECT_EQ(p.txtNewPrompt()->text(), "Contract number");
        p.txtNewPrompt()->setText("Order number");
        p.btnOK()->click();
        checked = true;
    });
    w.action("mnuNewDocField")->trigger();
    ASSERT_TRUE(checked);
    EXPECT_EQ(m_steps.captions(), (QStringList{"Insert an available field", "Field Properties"}));
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(" | ").toStdString();

    // The row, numbered after the template's six.
    EXPECT_EQ(rows("DocumentId = 8"), 7);
    EXPECT_EQ(scalar("SELECT Bookmark FROM Field WHERE DocumentId = 8 AND Id = 7").toString(), Generated);
    EXPECT_EQ(scalar("SELECT Prompt FROM Field WHERE DocumentId = 8 AND Id = 7").toString(), "Order number");
    EXPECT_EQ(scalar("SELECT AvailableFieldId FROM Field WHERE DocumentId = 8 AND Id = 7").toInt32(), 11);
    EXPECT_EQ(scalar("SELECT Parent FROM Field WHERE DocumentId = 8 AND Id = 7").toInt32(), 0);
    // The grid shows it, the window is back to viewing.
    EXPECT_EQ(w.sgrdFields()->rowCount(), 8);
    EXPECT_EQ(w.sgrdFields()->item(7, 1)->text(), "Order number");
    EXPECT_FALSE(w.editing());

    // The stored document has the form field where the cursor was.
    const auto doc = stored();
    ASSERT_TRUE(doc);
    const int id = doc->formFieldByName(Generated);
    ASSERT_GE(id, 0);
    EXPECT_EQ(doc->field(id).formField->defaultText, "Order number");
    EXPECT_EQ(doc->field(id).formField->helpText, Generated);
    EXPECT_TRUE(doc->plainText().contains("Order numbera month.")) << doc->plainText().toStdString();
}

TEST_P(NewFieldTest, ADependantRefersToAMasterOfTheItemAndSpansLines)
{
    TfrmMain &w = editing();
    chooseDefinition("Contact address");
    m_steps.next([](QDialog &d) {
        auto &p = static_cast<TfrmFieldProperties &>(d);
        EXPECT_TRUE(p.grpFieldType()->isEnabled());
        EXPECT_TRUE(p.chkMultiline()->isEnabled());
        p.optRefer()->setChecked(true);
        EXPECT_TRUE(p.grpParent()->isEnabled());
        // The masters of the item, by their definitions' display texts.
        ASSERT_EQ(p.cboParent()->count(), 1);
        EXPECT_EQ(p.cboParent()->itemText(0), "Contact");
        EXPECT_EQ(p.parentIds(), QList<qint32>{1});
        p.cboParent()->setCurrentIndex(0);
        p.chkMultiline()->setChecked(true);
        p.btnOK()->click();
    });
    w.action("mnuNewDocField")->trigger();
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(scalar("SELECT Parent FROM Field WHERE DocumentId = 8 AND Id = 7").toInt32(), 1);
    EXPECT_TRUE(scalar("SELECT IsMultiLine FROM Field WHERE DocumentId = 8 AND Id = 7").toBool());
    EXPECT_FALSE(scalar("SELECT IsMaster FROM Field WHERE DocumentId = 8 AND Id = 7").toBool());
}

TEST_P(NewFieldTest, ASecondFieldInTheSameSecondIsRefusedItsName)
{
    TfrmMain &w = editing();
    chooseDefinition("Start date");
    m_steps.next([](QDialog &d) { static_cast<TfrmFieldProperties &>(d).btnOK()->click(); });
    w.action("mnuNewDocField")->trigger();
    ASSERT_EQ(rows("DocumentId = 8"), 7);

    // The names in use are read again at this showing: the first field's counts.
    w.openForEdit();
    chooseDefinition("Start date");
    QStringList inUse;
    m_steps.next([&](QDialog &d) {
        auto &p = static_cast<TfrmFieldProperties &>(d);
        inUse = p.namesInUse();
        p.btnOK()->click();
        EXPECT_TRUE(p.isVisible()) << "the dialog stays open";
    });
    w.action("mnuNewDocField")->trigger();
    EXPECT_TRUE(inUse.contains(Generated));
    // Each bookmark text split at "#": a copy's name counts too.
    EXPECT_TRUE(inUse.contains("b010000000011"));
    EXPECT_EQ(m_boxes.texts(), QStringList{"EFP001: The bookmark \"" + Generated + "\" is already used!"});
    EXPECT_EQ(rows("DocumentId = 8"), 7);
}

struct CheckCase
{
    QString bookmark;
    bool refer;
    int parent; // the drop-down's entry chosen, -1 for none
    QStringList warnings;
    qint32 parentId;
};

TEST_P(NewFieldTest, TheChecksOfOkWarnForEachFailure)
{
    const QString none = "EFP001: You have set the field as refering to another Parent Field but you have not "
                         "selected a Master Parent Field.";
    const CheckCase cases[] = {
        {"b001111111111", false, -1, {}, 0},
        {"", false, -1, {"EFP001 You must set a unique bookmark within the document for this field."}, 0},
        {"b00 1", false, -1, {"EFP001: You may not have spaces within the bookmark name!"}, 0},
        {ContractNo, false, -1, {"EFP001: The bookmark \"" + ContractNo + "\" is already used!"}, 0},
        {"b001111111111", true, -1, {none}, 0},
        {"b001111111111", true, 0, {}, 1},
        // Every failure has its box.
        {ContractNo, true, -1, {"EFP001: The bookmark \"" + ContractNo + "\" is already used!", none}, 0},
    };
    TfrmMain &w = open({QString::number(Template), "3", "TEMPLATE", "DEVELOPER"});
    TfrmFieldProperties p(&w);
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(c.bookmark.toStdString());
        p.prepare(w.docFields(), "Contact address", true);
        p.show();
        p.txtBookmark()->setText(c.bookmark);
        (c.refer ? p.optRefer() : p.optStandAlone())->setChecked(true);
        p.cboParent()->setCurrentIndex(c.parent);
        m_boxes.clear();
        EXPECT_EQ(p.check(), c.warnings.isEmpty());
        EXPECT_EQ(m_boxes.texts(), c.warnings);
        for (const frame::MessageRequest &r : m_boxes.shown())
            EXPECT_EQ(r.icon, frame::MessageIcon::Warning);
        EXPECT_EQ(p.parentId(), c.parentId);
        p.hide();
    }
}

TEST_P(NewFieldTest, TheDefinitionsDialogSaysWhatIsMissing)
{
    TfrmMain &w = open({QString::number(Template), "3", "TEMPLATE", "DEVELOPER"});
    TfrmFields f(&w);
    EXPECT_EQ(f.windowTitle(), "Insert an available field");
    EXPECT_EQ(f.btnSelect()->text(), "&Select");
    EXPECT_EQ(f.btnProperties()->text(), "&Properties");
    // Sorted by display text, the id hidden.
    ASSERT_GE(f.lvwFields()->topLevelItemCount(), 13);
    EXPECT_EQ(f.lvwFields()->topLevelItem(0)->text(0), "Addressee");
    EXPECT_TRUE(f.lvwFields()->isColumnHidden(5));
    EXPECT_EQ(definitionRow(f, "Contact")->text(3), "Party");
    EXPECT_EQ(definitionRow(f, "Contact")->text(4), "Database");

    const struct
    {
        std::function<void()> act;
        QString text;
    } cases[] = {
        {[&] { f.select(); }, "WAF001: Please select an existing field."},
        {[&] { f.properties(); }, "WAF003: You must first select an item"},
        {[&] {
             f.lvwFields()->setCurrentItem(definitionRow(f, "Title"));
             f.lvwFields()->currentItem()->setText(5, "999");
             f.properties();
         },
         "Cant find it!"},
        {[&] {
             f.add();
             f.okNew();
         },
         "WAF002: Please enter an Initial Display for this field."},
        {[&] {
             f.cboTable()->setCurrentIndex(-1);
             f.tableChosen();
         },
         "WAF002: Table information not found..."},
    };
    f.lvwFields()->setCurrentItem(nullptr);
    for (const auto &c : cases) {
        m_boxes.clear();
        c.act();
        EXPECT_EQ(m_boxes.texts(), QStringList{c.text});
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM AvailableField").toInt32(), 13);
}

TEST_P(NewFieldTest, ANewDefinitionStoresItsColumnIdsJoinedByCommas)
{
    TfrmMain &w = open({QString::number(Template), "3", "TEMPLATE", "DEVELOPER"});
    TfrmFields f(&w);
    f.show();
    f.btnAdd()->click();
    ASSERT_EQ(f.pages()->currentWidget(), f.definitionPage());
    EXPECT_EQ(f.txtDelimiter()->text(), ",");
    EXPECT_EQ(f.txtSize()->text(), "100");
    EXPECT_TRUE(f.txtSize()->isReadOnly());
    EXPECT_EQ(f.memHelp()->toPlainText(), TfrmFields::DefaultHelp);
    // The table and its columns only for values from the database.
    f.ctlSource()->let(tessel::masterlist::Id, qint32(1));
    EXPECT_FALSE(f.cboTable()->isEnabled());
    f.ctlSource()->let(tessel::masterlist::Id, qint32(2));
    EXPECT_TRUE(f.cboTable()->isEnabled());
    EXPECT_TRUE(f.lstSelected()->isEnabled());
    // Type 9 is no type a definition keeps.
    f.ctlType()->let(tessel::masterlist::Id, qint32(9));
    f.txtInitialDisplay()->setText("Where delivered");
    f.txtDelimiter()->setText(" ");
    f.memHelp()->setPlainText("The delivery address.\nSecond line.");
    const int address = f.cboTable()->findText("Address");
    ASSERT_GE(address, 0);
    f.cboTable()->setCurrentIndex(address);
    emit f.cboTable()->activated(address);
    ASSERT_GT(f.lstFields()->count(), 5);
    for (const char *column : {"PostCode", "AddressText"}) {
        const auto found = f.lstFields()->findItems(column, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << column;
        emit f.lstFields()->itemDoubleClicked(found.first());
    }
    EXPECT_EQ(f.lstSelected()->count(), 2);
    // AddressText before PostCode.
    f.lstSelected()->setCurrentRow(1);
    f.btnUp()->click();
    EXPECT_EQ(f.lstSelected()->item(0)->text(), "AddressText");
    EXPECT_TRUE(f.grab().save(QDir::current().filePath("vellum-newdefinition.png")));
    f.btnOK()->click();
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(f.pages()->currentWidget(), f.listPage());

    const auto column = [&](const char *name) {
        return scalar(QString("SELECT %1 FROM AvailableField WHERE InitialDisplay = 'Where delivered'")
                          .arg(database::Schema::identifier(QString::fromLatin1(name), m_source->engine())));
    };
    const qint32 text = scalar("SELECT Id FROM Type WHERE Grp = 2001 AND Title = 'AddressText'").toInt32();
    const qint32 post = scalar("SELECT Id FROM Type WHERE Grp = 2001 AND Title = 'PostCode'").toInt32();
    EXPECT_EQ(column("Name").toString(), QString("%1,%2").arg(text).arg(post));
    EXPECT_EQ(column("Delimiter").toString(), " ");
    EXPECT_EQ(column("Table").toInt32(), 2001);
    EXPECT_EQ(column("Source").toInt32(), 2);
    EXPECT_EQ(column("Type").toInt32(), 1);
    EXPECT_EQ(column("Size").toInt32(), 100);
    EXPECT_EQ(column("Comment").toString(), "The delivery address.");
    QTreeWidgetItem *row = definitionRow(f, "Where delivered");
    ASSERT_NE(row, nullptr);

    // Its properties: the columns it uses in its order, the others beside.
    f.lvwFields()->setCurrentItem(row);
    f.btnProperties()->click();
    EXPECT_EQ(f.txtInitialDisplay()->text(), "Where delivered");
    EXPECT_EQ(f.cboTable()->currentText(), "Address");
    ASSERT_EQ(f.lstSelected()->count(), 2);
    EXPECT_EQ(f.lstSelected()->item(0)->text(), "AddressText");
    EXPECT_EQ(f.lstSelected()->item(1)->text(), "PostCode");
    EXPECT_TRUE(f.lstFields()->findItems("PostCode", Qt::MatchExactly).isEmpty());
    EXPECT_FALSE(f.lstFields()->findItems("City", Qt::MatchExactly).isEmpty());
    f.btnCancelNew()->click();
    EXPECT_EQ(f.pages()->currentWidget(), f.listPage());
    EXPECT_TRUE(f.grab().save(QDir::current().filePath("vellum-availablefields.png")));
}

class DeleteFieldTest : public EngineCases<NewFieldFixture, Path>
{
protected:
    void SetUp() override
    {
        NewFieldFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (testCase() == Path::WordBasic)
            registerWordBasicClass();
    }
    TfrmMain &viewing()
    {
        TfrmMain &w = open({QString::number(Template), "3", "TEMPLATE", "DEVELOPER"});
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
    // The field at a grid row, as the user picks it before the menu.
    void pick(TfrmMain &w, int row)
    {
        w.selectValueCell(row);
        emit w.fieldMenu()->aboutToShow();
    }
    std::unique_ptr<word::Document> shown(TfrmMain &w)
    {
        word::RtfReader reader;
        return reader.read(w.olcDocument()->documentBytes());
    }
};

TEST_P(DeleteFieldTest, CopiesAndDependantsMustGoFirst)
{
    TfrmMain &w = viewing();
    const struct
    {
        int row;
        QString text;
    } cases[] = {
        {4, "This field has copies. Please remove them first."},
        {1, "This field has dependent fields. Please remove them first."},
    };
    for (const auto &c : cases) {
        pick(w, c.row);
        ASSERT_TRUE(w.action("mnuDelDocField")->isEnabled());
        m_boxes.clear();
        w.action("mnuDelDocField")->trigger();
        EXPECT_EQ(m_boxes.texts(), QStringList{c.text});
    }
    EXPECT_EQ(rows("DocumentId = 8"), 6);
    // While the document is edited Delete is not offered: it works on the
    // stored file.
    w.openForEdit();
    pick(w, 5);
    EXPECT_FALSE(w.action("mnuDelDocField")->isEnabled());
    EXPECT_TRUE(w.action("mnuNewDocField")->isEnabled());
}

TEST_P(DeleteFieldTest, ConfirmedTheFieldGoesWithItsFormField)
{
    TfrmMain &w = viewing();
    pick(w, 5);
    ASSERT_EQ(w.sgrdFields()->item(5, 1)->text(), "Start date");
    // No: nothing changes.
    m_boxes.answerNext(frame::MessageButton::No);
    w.action("mnuDelDocField")->trigger();
    EXPECT_EQ(m_boxes.texts(), QStringList{"Are you sure you wish to delete the field with initial display of: "
                                           "Start date, and Bookmark named; "
                                           + StartDate});
    EXPECT_EQ(rows("DocumentId = 8"), 6);

    m_boxes.clear();
    QStringList statuses;
    QObject::connect(&w, &TfrmMain::statusChanged, [&](const QString &s) { statuses << s; });
    m_boxes.answerNext(frame::MessageButton::Yes);
    w.action("mnuDelDocField")->trigger();
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_TRUE(statuses.contains("Deleting Field Details...")) << statuses.join(" | ").toStdString();
    EXPECT_EQ(w.statusText(), QString());
    EXPECT_EQ(rows("DocumentId = 8"), 5);
    EXPECT_EQ(rows("DocumentId = 8 AND Id = 5"), 0);
    EXPECT_EQ(w.sgrdFields()->rowCount(), 6);
    // The view shows the file without it; the next store back keeps that.
    const auto now = shown(w);
    ASSERT_TRUE(now);
    EXPECT_LT(now->formFieldByName(StartDate), 0);
    EXPECT_FALSE(now->bookmark(StartDate).has_value());
    EXPECT_GE(now->formFieldByName(ContractNo), 0);
    w.storeBack();
    EXPECT_LT(stored()->formFieldByName(StartDate), 0);
}

TEST_P(DeleteFieldTest, AMissingBookmarkRemovesOnlyTheRow)
{
    // The document without the start date's form field, the user's text
    // around it kept.
    word::RtfReader reader;
    auto doc = reader.read(scalar("SELECT Content FROM Document WHERE Id = 8").toBytes());
    ASSERT_TRUE(doc);
    const int field = doc->formFieldByName(StartDate);
    ASSERT_GE(field, 0);
    word::FormField options = *doc->field(field).formField;
    options.name = "gone";
    ASSERT_TRUE(doc->setFormField(field, options));
    execute("UPDATE Document SET Content = ? WHERE Id = 8", {Variant(word::RtfWriter::write(*doc))});
    TfrmMain &w = viewing();
    const QString before = shown(w)->plainText();
    pick(w, 5);
    m_boxes.answerNext(frame::MessageButton::Yes);
    w.action("mnuDelDocField")->trigger();
    EXPECT_EQ(m_boxes.count(), 1) << m_boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(rows("DocumentId = 8 AND Id = 5"), 0);
    EXPECT_EQ(shown(w)->plainText(), before);
}

TARVEL_INSTANTIATE_ENGINES(NewFieldTest);
INSTANTIATE_TEST_SUITE_P(BothPaths, DeleteFieldTest, onEngines(bothPaths()), EngineCaseName<Path>{pathName});

TEST(BookmarkName, DayMonthHourMinuteSecond)
{
    EXPECT_EQ(FieldCommands::bookmarkName(QDateTime(QDate(2026, 3, 9), QTime(17, 5, 2))), "b000903170502");
    EXPECT_EQ(FieldCommands::bookmarkName(Moment).size(), 13);
}

} // namespace
} // namespace vellumtest

// The Fields page's value editors, driven as a user drives them: the
// editor per field source, the mask per field type, what a commit writes
// into the field (and through it into the database), Enter, Tab and
// Shift+Tab, and a master's choice reaching the rows of its dependants.
#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "database/schema/schema.h"
#include "desktop/vellum/tests/viewertest.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace vellumtest {
namespace {

using automation::Variant;
using vellum::TfrmMain;

// Definitions and rows of the cases, beside the sample data's.
enum : qint32 {
    PartyName = 90,  // a party's name, from the database
    PostCode = 91,   // the post code of the party's address
    TitleEntry = 92, // a title from the master list
    TypedMulti = 93, // typed, several lines
};
constexpr qint32 Ada = 942, Bob = 943;
constexpr qint32 Miss = 90003, Mr = 90001;

class FieldsGridTest : public EngineCases<ViewerTest>
{
protected:
    void insertRow(const QString &table, const QList<QPair<QString, Variant>> &row)
    {
        QStringList columns, marks;
        QList<Variant> values;
        for (const auto &[column, value] : row) {
            columns << database::Schema::identifier(column, m_source->engine());
            marks << QStringLiteral("?");
            values << value;
        }
        execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(u',')
                    + QStringLiteral(") VALUES (") + marks.join(u',') + u')',
                values);
    }
    qint32 columnEntry(qint32 group, const QString &column)
    {
        return scalar("SELECT Id FROM Type WHERE Grp = ? AND Title = ? AND Id <> Grp", {group, column}).toInt32();
    }
    void insertDefinition(qint32 id, qint32 type, qint32 source, qint32 table = 0, const QString &name = QString())
    {
        insertRow("AvailableField", {{"Id", id},
                                     {"Type", type},
                                     {"Source", source},
                                     {"Table", table},
                                     {"Delimiter", QString(" ")},
                                     {"Name", name},
                                     {"Size", 50},
                                     {"InitialDisplay", QString("Field %1").arg(id)},
                                     {"Comment", QString()}});
    }
    // A field of the sample document 4 after its own two.
    void insertField(qint32 id, qint32 definition, const QString &prompt, const QString &value, bool master = false,
                     qint32 parent = 0, bool multiLine = false)
    {
        insertRow("Field", {{"Id", id},
                            {"DocumentId", 4},
                            {"AvailableFieldId", definition},
                            {"IsMaster", master},
                            {"IsMultiLine", multiLine},
                            {"MasterRecordId", 0},
                            {"PartyId", 0},
                            {"Prompt", prompt},
                            {"Comment", QString()},
                            {"Bookmark", QString("b%1").arg(id)},
                            {"Value", value},
                            {"Parent", parent}});
    }
    // A contact with its address, a title list, and the fields on them.
    void insertMasterFields()
    {
        insertRow("Party", {{"Id", Ada}, {"Type", 2}, {"Name", QString("Ada Lovelace")}, {"Status", 1}});
        insertRow("Party", {{"Id", Bob}, {"Type", 2}, {"Name", QString("Bob Stone")}, {"Status", 1}});
        insertRow("Address", {{"Id", 901}, {"PartyId", Ada}, {"PostCode", QString("A1")}});
        insertRow("Address", {{"Id", 902}, {"PartyId", Bob}, {"PostCode", QString("B1")}});
        insertRow("Address", {{"Id", 903}, {"PartyId", Ada}, {"PostCode", QString("A2")}});
        insertRow("Type", {{"Id", Mr}, {"Grp", 1001}, {"Title", QString("Mr")}, {"Code", QString()}});
        insertRow("Type", {{"Id", Miss}, {"Grp", 1001}, {"Title", QString("Miss")}, {"Code", QString()}});
        insertDefinition(PartyName, 1, 2, 2012, QString::number(columnEntry(2012, "Name")));
        insertDefinition(PostCode, 1, 2, 2001, QString::number(columnEntry(2001, "PostCode")));
        insertDefinition(TitleEntry, 1, 4, 1001);
        insertField(3, PartyName, "Contact", QString(), true, 0);
        insertField(4, PostCode, "Post code", "old", false, 3);
        insertField(5, TitleEntry, "Title", "Miss");
    }

    TfrmMain &fieldsPage()
    {
        TfrmMain &w = open({"4", "1", "DOCUMENT"});
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.pages()->setCurrentWidget(w.fieldsPage());
        QCoreApplication::processEvents();
        return w;
    }
    QString cell(TfrmMain &w, int row) { return w.sgrdFields()->item(row, 2)->text(); }
    QString storedValue(qint32 id)
    {
        return scalar("SELECT Value FROM Field WHERE DocumentId = 4 AND Id = ?", {id}).toString();
    }
    qint32 storedMaster(qint32 id)
    {
        return scalar("SELECT MasterRecordId FROM Field WHERE DocumentId = 4 AND Id = ?", {id}).toInt32();
    }
    static void press(QWidget *editor, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(editor, key, modifiers);
        QCoreApplication::processEvents();
    }
    static void screenshot(TfrmMain &w, const QString &name)
    {
        QTest::qWait(20);
        EXPECT_TRUE(w.grab().save(QDir::current().filePath(name)));
    }
};

struct MaskCase
{
    qint32 fieldType;
    QString mask;
    bool warned;
    QString typed;
    QString value; // what the commit stores
};

TEST_P(FieldsGridTest, ATypedValueOpensAMaskedEditByTheFieldTypeAndCommitsWithEnter)
{
    const MaskCase cases[] = {
        {1, "", false, "Jo Bloggs", "Jo Bloggs"},
        {6, "", false, "x", "x"},
        {7, "", false, "y", "y"},
        {2, "00000000;_", false, "1234", "1234"},
        {3, "00000000;_", false, "", ""},
        {4, "00/00/0000;_", false, "31122026", "31/12/2026"},
        // Nothing typed: only the literals show, and no value is stored.
        {4, "00/00/0000;_", false, "", ""},
        {5, QStringLiteral("\u00a300000000.00;_"), false, "0001250099", QStringLiteral("\u00a300012500.99")},
        {8, "00%;_", false, "15", "15%"},
        {8, "00%;_", false, "", ""},
        {9, "00:00;_", false, "0930", "09:30"},
        {0, "", true, "free", "free"},
        {10, "", true, "free", "free"},
    };
    for (const MaskCase &c : cases) {
        SCOPED_TRACE(c.fieldType);
        execute("UPDATE AvailableField SET Type = ? WHERE Id = 1", {c.fieldType});
        execute("UPDATE Field SET Value = '' WHERE DocumentId = 4 AND Id = 1");
        m_boxes.clear();
        TfrmMain &w = fieldsPage();
        QLineEdit *edit = w.mskText();
        ASSERT_TRUE(edit->isVisible());
        EXPECT_EQ(edit->property("row").toInt(), 1);
        EXPECT_EQ(w.currentRow(), 1);
        EXPECT_EQ(edit->inputMask(), c.mask);
        EXPECT_EQ(m_boxes.texts(), c.warned ? QStringList{"Case not accounted for."} : QStringList{});
        EXPECT_TRUE(edit->hasFocus());
        QTest::keyClicks(edit, c.typed);
        press(edit, Qt::Key_Return);
        // Enter commits, closes the editor and goes no further.
        EXPECT_FALSE(edit->isVisible());
        EXPECT_EQ(w.sgrdFields()->currentRow(), 1);
        EXPECT_EQ(cell(w, 1), c.value);
        EXPECT_EQ(storedValue(1), c.value);
        m_window.reset();
        // The next case's definition is read afresh, not from this thread's cache.
        automation::ThreadSlots::clearCurrentThread();
    }
}

TEST_P(FieldsGridTest, TabAndShiftTabCommitAndWrapAround)
{
    TfrmMain &w = fieldsPage();
    QLineEdit *edit = w.mskText();
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), "Ann Lee");
    edit->setText("Ann Smith");
    press(edit, Qt::Key_Tab);
    EXPECT_EQ(storedValue(1), "Ann Smith");
    EXPECT_EQ(w.currentRow(), 2);
    EXPECT_EQ(edit->text(), "Sample Trading");
    // Past the last row: back to the first.
    press(edit, Qt::Key_Tab);
    EXPECT_EQ(w.currentRow(), 1);
    EXPECT_TRUE(edit->isVisible());
    // Before the first row: the last.
    press(edit, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(w.currentRow(), 2);
    edit->setText("Other Trading");
    press(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.currentRow(), 1);
    EXPECT_EQ(storedValue(2), "Other Trading");
    EXPECT_EQ(cell(w, 2), "Other Trading");

    // Leaving the editor for the document commits too.
    edit->setText("Ann Jones");
    w.pages()->setCurrentWidget(w.documentPage());
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(storedValue(1), "Ann Jones");
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(" | ").toStdString();
}

TEST_P(FieldsGridTest, AChosenContactStoresItsIdAndValueAndRefillsItsDependants)
{
    insertMasterFields();
    TfrmMain &w = fieldsPage();
    QTableWidget *grid = w.sgrdFields();
    ASSERT_EQ(grid->rowCount(), 6);
    // The bullet marks the master database field only.
    EXPECT_EQ(grid->item(3, 0)->text(), QStringLiteral("\u2022"));
    EXPECT_EQ(grid->item(4, 0)->text(), QString());
    EXPECT_EQ(grid->item(5, 0)->text(), QString());

    w.selectValueCell(3);
    QComboBox *box = w.cboGrid();
    ASSERT_TRUE(box->isVisible());
    EXPECT_FALSE(w.mskText()->isVisible());
    EXPECT_EQ(box->property("row").toInt(), 3);
    EXPECT_EQ(w.mskText()->property("row").toInt(), 3);
    const int bob = box->findText("Bob Stone");
    ASSERT_GE(bob, 0);
    ASSERT_GE(box->findText("Ada Lovelace"), 0);
    EXPECT_EQ(box->count(), w.gridKeys().size());
    EXPECT_EQ(w.gridKeys().value(bob), QString::number(Bob));
    screenshot(w, "vellum-grid-selection.png");

    box->setCurrentIndex(bob);
    press(box, Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(storedValue(3), "Bob Stone");
    EXPECT_EQ(storedMaster(3), Bob);
    // Bob has one address: the dependant's row shows it at once.
    EXPECT_EQ(cell(w, 3), "Bob Stone");
    EXPECT_EQ(cell(w, 4), "B1");
    EXPECT_EQ(storedValue(4), "B1");
    EXPECT_EQ(storedMaster(4), 902);
    EXPECT_EQ(w.statusText(), QString());

    // Ada has two: the dependant is emptied.
    w.selectValueCell(3);
    box->setCurrentIndex(box->findText("Ada Lovelace"));
    press(box, Qt::Key_Return);
    EXPECT_EQ(storedMaster(3), Ada);
    EXPECT_EQ(cell(w, 4), QString());

    // A typed text that is no entry is the value only.
    w.selectValueCell(3);
    box->setEditText("Somebody Else");
    press(box, Qt::Key_Return);
    EXPECT_EQ(storedValue(3), "Somebody Else");
    EXPECT_EQ(storedMaster(3), Ada);
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(" | ").toStdString();
}

TEST_P(FieldsGridTest, AMasterListFieldChoosesAmongItsGroupsEntries)
{
    insertMasterFields();
    TfrmMain &w = fieldsPage();
    w.selectValueCell(5);
    QComboBox *box = w.cboMasterList();
    ASSERT_TRUE(box->isVisible());
    ASSERT_NE(w.ctlMasterList(), nullptr);
    EXPECT_FALSE(w.ctlMasterList()->widget()->isVisible());
    EXPECT_EQ(w.ctlMasterList()->get(tessel::masterlist::Group), Variant(qint32(1001)));
    EXPECT_EQ(w.ctlMasterList()->get(tessel::masterlist::Id), Variant(Miss));
    EXPECT_EQ(box->currentText(), "Miss");
    ASSERT_EQ(box->count(), w.masterKeys().size());
    EXPECT_EQ(w.masterKeys().value(box->currentIndex()), QString::number(Miss));
    screenshot(w, "vellum-grid-masterlist.png");

    // Another entry: the control follows it, the commit writes the title.
    const int mr = box->findText("Mr");
    ASSERT_GE(mr, 0);
    box->setCurrentIndex(mr);
    emit box->activated(mr);
    EXPECT_EQ(w.masterKeyIndex(), mr);
    EXPECT_EQ(w.ctlMasterList()->get(tessel::masterlist::Id), Variant(Mr));
    press(box, Qt::Key_Tab);
    EXPECT_EQ(storedValue(5), "Mr");
    EXPECT_EQ(cell(w, 5), "Mr");
    EXPECT_EQ(w.currentRow(), 1);

    // An empty value opens with no entry chosen.
    execute("UPDATE Field SET Value = '' WHERE DocumentId = 4 AND Id = 5");
    m_window.reset();
    automation::ThreadSlots::clearCurrentThread();
    TfrmMain &again = fieldsPage();
    again.selectValueCell(5);
    EXPECT_EQ(again.cboMasterList()->currentIndex(), -1);
    EXPECT_EQ(again.ctlMasterList()->get(tessel::masterlist::Id), Variant(qint32(0)));
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(" | ").toStdString();
}

TEST_P(FieldsGridTest, FieldsWithoutAnEditorOrTableSayWhy)
{
    insertDefinition(TitleEntry, 1, 4, 0);
    insertDefinition(94, 1, 3);
    insertDefinition(95, 1, 7);
    insertField(3, TitleEntry, "No table", QString());
    insertField(4, 94, "System", "set by the system");
    insertField(5, 95, "Unknown", QString());
    TfrmMain &w = fieldsPage();
    m_boxes.clear();

    w.selectValueCell(3);
    EXPECT_EQ(m_boxes.texts(),
              QStringList{"The Field Table property is returning a value which is not greater than 0"});
    EXPECT_TRUE(w.cboMasterList()->isVisible());
    EXPECT_EQ(w.cboMasterList()->count(), 0);

    m_boxes.clear();
    w.selectValueCell(4);
    EXPECT_EQ(w.currentRow(), 4);
    for (QWidget *editor : {static_cast<QWidget *>(w.mskText()), static_cast<QWidget *>(w.cboGrid()),
                            static_cast<QWidget *>(w.cboMasterList())})
        EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(m_boxes.texts().isEmpty());

    w.selectValueCell(5);
    EXPECT_EQ(m_boxes.texts(), QStringList{"Invalid Field Source"});
}

struct LineCase
{
    QString value;
    bool multiLine;
    QString shown;
};

TEST_P(FieldsGridTest, ValuesShowAsOneLine)
{
    const LineCase cases[] = {
        {"a\r\nb", true, "a,b"},
        {"a\r\nb", false, "a b"},
        {"a\nb", true, "ab"},
        {"one line", false, "one line"},
    };
    qint32 id = 3;
    for (const LineCase &c : cases) {
        insertField(id, 1, QString("Line %1").arg(id), c.value, false, 0, c.multiLine);
        ++id;
    }
    TfrmMain &w = fieldsPage();
    for (int row = 3; row < 3 + int(std::size(cases)); ++row) {
        const LineCase &c = cases[row - 3];
        EXPECT_EQ(cell(w, row), c.shown) << c.value.toStdString();
        // The editor opens with the cell's text.
        w.selectValueCell(row);
        EXPECT_EQ(w.mskText()->text(), c.shown);
    }
    // The editors cover the value column.
    EXPECT_EQ(w.mskText()->x(), w.sgrdFields()->columnViewportPosition(2));
    EXPECT_EQ(w.mskText()->width(), w.sgrdFields()->columnWidth(2) + 2);
}

TEST_P(FieldsGridTest, DeleteIsOfferedForTheRowLastSelected)
{
    TfrmMain &w = open({"4", "1", "DOCUMENT", "DEVELOPER"});
    QAction *del = w.action("mnuDelDocField");
    emit w.fieldMenu()->aboutToShow();
    EXPECT_FALSE(del->isEnabled());
    w.show();
    w.pages()->setCurrentWidget(w.fieldsPage());
    emit w.fieldMenu()->aboutToShow();
    EXPECT_TRUE(del->isEnabled());
    screenshot(w, "vellum-grid-masked.png");
}

TARVEL_INSTANTIATE_ENGINES(FieldsGridTest);

} // namespace
} // namespace vellumtest

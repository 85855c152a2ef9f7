#include "desktop/frame/errors/reportederror.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "desktop/frame/translation/captiontranslator.h"
#include "desktop/frame/translation/stringtable.h"
#include "desktop/frame/widgets/panel.h"
#include "desktop/frame/widgets/spinedit.h"
#include "testsupport/core/casename.h"
#include "testsupport/core/qtprinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace frame;

namespace {

const QString conversionStep = QStringLiteral(
    "The converion from string to int failed as string in not made up of numeric characters");

} // namespace

struct Row
{
    quint16 id;
    const char *text;
};

void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.id;
}

class StringTableTest : public ::testing::TestWithParam<Row>
{};

TEST_P(StringTableTest, HoldsTheRowsTheWindowsUse)
{
    EXPECT_EQ(StringTable::text(GetParam().id), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StringTableTest,
    ::testing::Values(
        Row{20016, "&Index:"}, Row{20017, "Product Type:"}, Row{20020, "Type:"}, Row{20021, "Location:"},
        Row{20023, "Created:"}, Row{20024, "Modified:"}, Row{20025, "Version:"}, Row{20026, "Attributes:"},
        Row{20034, "&Name"}, Row{20035, "Folder"}, Row{20036, "&Type"}, Row{20037, "Product"}, Row{20038, "Name:"},
        Row{20039, "Index:"}, Row{20040, "&New"}, Row{20043, "&Edit"}, Row{20044, "&View"},
        Row{20045, "&Remove Current"}, Row{20046, "&Edit Current"}, Row{20047, "&Product"}, Row{20048, "&Help"},
        Row{20049, "&About..."}, Row{20054, "&Large Icons"}, Row{20055, "&Small Icons"}, Row{20056, "&Properties.."},
        Row{20057, "&Create Folder..."}, Row{20058, "&Properties"}, Row{20059, "Create &Subfolder..."},
        Row{20060, "Create &Template..."}, Row{20061, "&Deleted:"}, Row{20062, "&Complete:"},
        Row{20091, "Global Cross Reference Management"}, Row{20093, "&Associate"}, Row{20100, "OK"}, Row{20101, "&OK"},
        Row{20102, "Cancel"}, Row{20103, "&Cancel"}, Row{20117, "&Add..."}, Row{20118, "&Remove"}, Row{20120, "&Close"},
        Row{20158, "General"}, Row{20235, "&Username:"}, Row{20236, "&Password:"}, Row{20254, "&Add"},
        Row{20255, "&Select"}, Row{20256, "Insert an available field"}, Row{20260, ""},
        Row{20261, "Glossary Management"}, Row{20264, "&New Term"}, Row{20266, "&Accept"},
        Row{20270, "&Edit Document..."}, Row{20271, "&Close..."}, Row{20272, "Close && &Save..."}, Row{20275, "Field"},
        Row{20276, "Glossary"}, Row{20277, "References"}, Row{20278, "Highlight"}, Row{20279, "Update"},
        Row{20280, "References"}, Row{20281, "Please wait while system updates database."}, Row{20282, "Progress"},
        Row{20283, "Loading Tarvel\xc2\xae Document Viewer"}, Row{20286, "Searching for Microsoft\xc2\xae Word..."},
        Row{20287, "Please Wait..."}, Row{20300, "&File"}, Row{20303, "&Delete"}, Row{20313, "&Tools"},
        Row{20330, "// EOF RES"}, Row{30015, "&New"}, Row{30025, "&New"}, Row{30033, "E&xit"}, Row{30039, "&Delete"},
        Row{30041, "&Toolbars"}, Row{30042, "&Standard"}, Row{30043, "&Status Bar"}, Row{30044, "&Product Bar"},
        Row{30049, "&Contents and Index"}, Row{30073, "&Visible"}, Row{30079, "&Open"},
        // Missing ids read as empty text.
        Row{0, ""}, Row{20000 + 1, ""}, Row{30051, ""}, Row{30076, ""}, Row{65535, ""}));

struct NumericCase
{
    const char *text;
    bool numeric;
};

void PrintTo(const NumericCase &c, std::ostream *os)
{
    *os << testsupport::caseName(c.text);
}

class IsNumericTextTest : public ::testing::TestWithParam<NumericCase>
{};

TEST_P(IsNumericTextTest, DigitsAndBlanksOnly)
{
    EXPECT_EQ(IsNumericText(QString::fromUtf8(GetParam().text)), GetParam().numeric);
}

INSTANTIATE_TEST_SUITE_P(Texts, IsNumericTextTest,
                         ::testing::Values(NumericCase{"20235", true}, NumericCase{" 20235", true},
                                           NumericCase{"20235 ", true}, NumericCase{"20 235", true},
                                           NumericCase{"   ", true}, NumericCase{"", false},
                                           NumericCase{"Rena&me", false}, NumericCase{"-20235", false},
                                           NumericCase{"2023a", false}, NumericCase{"\xd9\xa3", false},
                                           NumericCase{"20235\t", false}));

class CaptionTest : public ::testing::Test
{
protected:
    frametest::ScriptedMessageBox boxes;
};

TEST_F(CaptionTest, LeadingBlanksAreAcceptedEmbeddedAndTrailingOnesAreNot)
{
    EXPECT_EQ(LoadResourceText(QStringLiteral(" 20235")), QStringLiteral("&Username:"));
    EXPECT_EQ(LoadResourceText(QStringLiteral("20236")), QStringLiteral("&Password:"));
    EXPECT_EQ(boxes.count(), 0);
    for (const QString &bad :
         {QStringLiteral("20235 "), QStringLiteral("20 235"), QStringLiteral("   "), QStringLiteral("99999999999")}) {
        boxes.clear();
        EXPECT_THROW(LoadResourceText(bad), ReportedError) << bad.toStdString();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.shown()[0].icon, MessageIcon::Error);
        EXPECT_EQ(boxes.texts()[0], QStringLiteral("'%1' is not a valid integer value\r%2").arg(bad, conversionStep));
    }
}

TEST_F(CaptionTest, AnIdTheTableLacksGivesEmptyTextWithoutAMessage)
{
    EXPECT_EQ(LoadResourceText(QStringLiteral("20001")), QString());
    EXPECT_EQ(LoadResourceText(QStringLiteral("70000")), QString());
    EXPECT_EQ(TranslateText(QStringLiteral("30076")), QString());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(CaptionTest, OtherTextsStayAsTheyAre)
{
    EXPECT_EQ(TranslateText(QString()), QString());
    EXPECT_EQ(TranslateText(QStringLiteral("Rena&me")), QStringLiteral("Rena&me"));
    EXPECT_EQ(TranslateText(QStringLiteral("20235")), QStringLiteral("&Username:"));
}

// A window with one control of every kind the translation knows, each
// given a numbered caption or some content to reset.
class TranslateFormTest : public CaptionTest
{
protected:
    QMainWindow window;
    QLabel *label = new QLabel(QStringLiteral("20235"), &window);
    QPushButton *button = new QPushButton(QStringLiteral("20101"), &window);
    QGroupBox *group = new QGroupBox(QStringLiteral("20158"), &window);
    QLabel *inGroup = new QLabel(QStringLiteral("20038"), group);
    QLineEdit *editInGroup = new QLineEdit(QStringLiteral("typed"), group);
    QTabWidget *pages = new QTabWidget(&window);
    QCheckBox *onPage = new QCheckBox(QStringLiteral("20061"));
    QWidget *secondPage = new QWidget;
    QLabel *onSecondPage = new QLabel(QStringLiteral("20039"), secondPage);
    QToolBar *toolBar = new QToolBar(QStringLiteral("30042"), &window);
    QAction *toolAction = toolBar->addAction(QStringLiteral("30079"));
    QToolButton *speedButton = new QToolButton(&window);
    Panel *panel = new Panel(QStringLiteral("pnlTreeAndList"), &window);
    QRadioButton *inPanel = new QRadioButton(QStringLiteral("20062"), panel);
    QComboBox *combo = new QComboBox(&window);
    SpinEdit *spinEdit = new SpinEdit(&window);
    QSpinBox *spinBox = new QSpinBox(&window);
    QLineEdit *masked = new QLineEdit(&window);
    QWidget *container = new QWidget(&window);
    QLabel *inContainer = new QLabel(QStringLiteral("20017"), container);
    QLabel *unchanged = new QLabel(QStringLiteral("Rena&me"), &window);
    QLabel *missing = new QLabel(QStringLiteral("20002"), &window);
    QMenu *popup = new QMenu(&window);
    QMenu *fileMenu = nullptr;
    QMenu *toolbarsMenu = nullptr;

    TranslateFormTest()
    {
        window.setWindowTitle(QStringLiteral("20037"));
        fileMenu = window.menuBar()->addMenu(QStringLiteral("20300"));
        fileMenu->addAction(QStringLiteral("30039"));
        fileMenu->addSeparator();
        toolbarsMenu = fileMenu->addMenu(QStringLiteral("30041"));
        toolbarsMenu->addAction(QStringLiteral("30043"));
        fileMenu->addAction(QStringLiteral("30033"));
        pages->addTab(onPage, QStringLiteral("20035"));
        pages->addTab(secondPage, QStringLiteral("20036"));
        speedButton->setText(QStringLiteral("20054"));
        combo->setEditable(true);
        combo->addItems({QStringLiteral("20016"), QStringLiteral("Second")});
        combo->setEditText(QStringLiteral("20016"));
        spinEdit->setRange(1, 10);
        spinEdit->setValue(5);
        spinBox->setRange(1, 10);
        spinBox->setValue(5);
        masked->setInputMask(QStringLiteral("99/99/9999"));
        masked->setText(QStringLiteral("01022024"));
        window.statusBar()->showMessage(QStringLiteral("20303"));
        popup->addAction(QStringLiteral("20303"));
        popup->addMenu(QStringLiteral("20044"))->addAction(QStringLiteral("20054"));
    }
};

TEST_F(TranslateFormTest, TranslatesCaptionsMenusAndControlsAndResetsTheEditableOnes)
{
    TranslateForm(&window);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Product"));
    EXPECT_EQ(fileMenu->title(), QStringLiteral("&File"));
    const QList<QAction *> fileItems = fileMenu->actions();
    EXPECT_EQ(fileItems[0]->text(), QStringLiteral("&Delete"));
    EXPECT_EQ(toolbarsMenu->title(), QStringLiteral("&Toolbars"));
    EXPECT_EQ(toolbarsMenu->actions()[0]->text(), QStringLiteral("&Status Bar"));
    EXPECT_EQ(fileItems.last()->text(), QStringLiteral("E&xit"));

    EXPECT_EQ(label->text(), QStringLiteral("&Username:"));
    EXPECT_EQ(button->text(), QStringLiteral("&OK"));
    EXPECT_EQ(group->title(), QStringLiteral("General"));
    EXPECT_EQ(inGroup->text(), QStringLiteral("Name:"));
    EXPECT_EQ(editInGroup->text(), QString());
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Folder"));
    EXPECT_EQ(onPage->text(), QStringLiteral("&Deleted:"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("&Type"));
    EXPECT_EQ(onSecondPage->text(), QStringLiteral("Index:"));
    EXPECT_EQ(toolBar->windowTitle(), QStringLiteral("&Standard"));
    EXPECT_EQ(toolAction->text(), QStringLiteral("&Open"));
    EXPECT_EQ(speedButton->text(), QStringLiteral("&Large Icons"));
    EXPECT_EQ(panel->caption(), QString());
    EXPECT_EQ(inPanel->text(), QStringLiteral("&Complete:"));
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("20016"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("20016"));
    EXPECT_EQ(spinEdit->minimum(), 0);
    EXPECT_EQ(spinEdit->maximum(), 0);
    EXPECT_EQ(spinEdit->value(), 0);
    EXPECT_TRUE(spinEdit->isTextEmpty());
    EXPECT_EQ(spinBox->minimum(), 0);
    EXPECT_EQ(spinBox->maximum(), 0);
    EXPECT_EQ(spinBox->value(), 0);
    EXPECT_EQ(masked->text(), QStringLiteral("//"));
    EXPECT_EQ(inContainer->text(), QStringLiteral("Product Type:"));
    EXPECT_EQ(unchanged->text(), QStringLiteral("Rena&me"));
    EXPECT_EQ(missing->text(), QString());
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("20303"));
    EXPECT_EQ(popup->actions()[0]->text(), QStringLiteral("&Delete"));
    EXPECT_EQ(popup->actions()[1]->text(), QStringLiteral("&View"));
    EXPECT_EQ(popup->actions()[1]->menu()->actions()[0]->text(), QStringLiteral("&Large Icons"));
}

TEST_F(TranslateFormTest, TranslatingTwiceChangesNothingMore)
{
    TranslateForm(&window);
    spinEdit->setRange(1, 10);
    spinEdit->setValue(4);
    panel->setCaption(QStringLiteral("again"));
    TranslateForm(&window);
    EXPECT_EQ(label->text(), QStringLiteral("&Username:"));
    EXPECT_EQ(fileMenu->title(), QStringLiteral("&File"));
    EXPECT_TRUE(spinEdit->isTextEmpty()) << "the reset is done on every pass";
    EXPECT_EQ(panel->caption(), QString());
}

TEST_F(CaptionTest, ABadNumericCaptionEndsTheTranslationWithTheConversionBox)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("20158"));
    auto *first = new QLabel(QStringLiteral("20235"), &dialog);
    auto *bad = new QLabel(QStringLiteral("20236 "), &dialog);
    auto *after = new QPushButton(QStringLiteral("20101"), &dialog);
    auto *edit = new QLineEdit(QStringLiteral("kept"), &dialog);
    EXPECT_THROW(TranslateForm(&dialog), ReportedError);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("General"));
    EXPECT_EQ(first->text(), QStringLiteral("&Username:"));
    EXPECT_EQ(bad->text(), QStringLiteral("20236 "));
    EXPECT_EQ(after->text(), QStringLiteral("20101"));
    EXPECT_EQ(edit->text(), QStringLiteral("kept"));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("'20236 ' is not a valid integer value\r") + conversionStep});
}

TEST_F(CaptionTest, ChildOrderIsTheOrderOfTranslation)
{
    // The second label fails: what comes before it in child order is done,
    // whatever the layout shows first.
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *later = new QLabel(QStringLiteral("20101"));
    auto *failing = new QLabel(QStringLiteral("1 2"));
    auto *earlier = new QLabel(QStringLiteral("20102"));
    layout->addWidget(earlier);
    layout->addWidget(failing);
    layout->addWidget(later);
    EXPECT_THROW(TranslateForm(&dialog), ReportedError);
    EXPECT_EQ(earlier->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(later->text(), QStringLiteral("20101"));
}

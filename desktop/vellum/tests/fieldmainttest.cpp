// Field Maintenance on the sample supply contract: the tree of fields and
// copies, its warnings, the copies' numbering, and the calls it queues to
// the main window (goto, clear, insert a form field) acting on the
// embedded document; the copy found by its own field's bookmark even where
// two fields share a prompt.
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/vellum/fieldcommands.h"
#include "desktop/vellum/tests/viewertest.h"
#include "desktop/vellum/tfrmfieldmaint.h"
#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/view/embedding/documentcontainer.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace vellumtest {
namespace {

using vellum::FieldCommands;
using vellum::TfrmFieldMaint;
using vellum::TfrmMain;

const QString Own = QStringLiteral("b000000000011");
const QString Copy1 = QStringLiteral("b010000000011");
const QString Copy2 = QStringLiteral("b020000000011");
const QString Copy3 = QStringLiteral("b030000000011");
const QString Price = QStringLiteral("b000000000013");

class FieldMaintTest : public EngineCases<ViewerTest>
{
protected:
    TfrmMain &editing()
    {
        TfrmMain &w = open({"8", "3", "TEMPLATE", "DEVELOPER"});
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.openForEdit();
        return w;
    }
    // The dialog shown once, a step run in it, then the queued calls.
    void maintain(TfrmMain &w, const std::function<void(TfrmFieldMaint &)> &step)
    {
        m_steps.next([&](QDialog &d) { step(static_cast<TfrmFieldMaint &>(d)); });
        w.action("mniFieldMaintenance")->trigger();
        QCoreApplication::processEvents();
    }
    static QTreeWidgetItem *node(TfrmFieldMaint &f, const QString &bookmark)
    {
        const auto found = f.tvwFields()->findItems("(" + bookmark + ")", Qt::MatchStartsWith | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    QString storedBookmark(qint32 id)
    {
        return scalar("SELECT Bookmark FROM Field WHERE DocumentId = 8 AND Id = ?", {id}).toString();
    }
    static QStringList texts(const QTreeWidgetItem *item)
    {
        QStringList t{item->text(0)};
        for (int i = 0; i < item->childCount(); ++i)
            t << texts(item->child(i));
        return t;
    }

    frametest::ScriptedDialogs m_steps;
};

TEST_P(FieldMaintTest, TheTreeShowsEachFieldWithItsCopies)
{
    TfrmMain &w = editing();
    ASSERT_TRUE(w.action("mniFieldMaintenance")->isEnabled());
    QStringList shown;
    maintain(w, [&](TfrmFieldMaint &f) {
        EXPECT_EQ(f.windowTitle(), "Field Maintenance");
        EXPECT_EQ(f.pages()->tabText(0), "Fields");
        ASSERT_EQ(f.tvwFields()->topLevelItemCount(), 1);
        shown = texts(f.tvwFields()->topLevelItem(0));
        EXPECT_TRUE(f.grab().save(QDir::current().filePath("vellum-fieldmaintenance.png")));
        f.btnFinish()->click();
    });
    EXPECT_EQ(shown,
              (QStringList{"Document Fields", "(b000000000008) Contact", "(b000000000009) Contact address",
                           "(b000000000010) Title", "(" + Own + ") Contract number", "(" + Copy1 + ") Contract number",
                           "(b000000000012) Start date", "(" + Price + ") Monthly price"}));
}

struct WarningCase
{
    QString node; // bookmark of the selected node; "root"; empty for none
    void (TfrmFieldMaint::*button)();
    QString text;
};

TEST_P(FieldMaintTest, EachButtonWarnsWhenTheNodeDoesNotFit)
{
    const WarningCase cases[] = {
        {"", &TfrmFieldMaint::goTo, "Please select a field to goto."},
        {"root", &TfrmFieldMaint::goTo, "Please select a field to GoTo."},
        {"", &TfrmFieldMaint::copy, "Please Select A Field To Copy."},
        {"root", &TfrmFieldMaint::copy, "You May Only Make A Copy Of A Parent Field."},
        {Copy1, &TfrmFieldMaint::copy, "You May Only Make A Copy Of A Parent Field."},
        {"", &TfrmFieldMaint::remove, "Please Select Something."},
        {"root", &TfrmFieldMaint::remove, "Please Select A Field To Remove."},
        {Own, &TfrmFieldMaint::remove, "You Cannot Remove Parent Fields On This Screen."},
    };
    TfrmMain &w = editing();
    const QByteArray before = w.olcDocument()->documentBytes();
    maintain(w, [&](TfrmFieldMaint &f) {
        for (const WarningCase &c : cases) {
            SCOPED_TRACE(c.text.toStdString());
            QTreeWidgetItem *selected = c.node.isEmpty()   ? nullptr
                                        : c.node == "root" ? f.tvwFields()->topLevelItem(0)
                                                           : node(f, c.node);
            f.tvwFields()->setCurrentItem(selected);
            m_boxes.clear();
            (f.*c.button)();
            EXPECT_EQ(m_boxes.texts(), QStringList{c.text});
            ASSERT_EQ(m_boxes.count(), 1);
            EXPECT_EQ(m_boxes.shown().first().icon, frame::MessageIcon::Warning);
        }
    });
    EXPECT_EQ(storedBookmark(4), Own + "#" + Copy1);
    EXPECT_EQ(w.olcDocument()->documentBytes(), before);
}

TEST_P(FieldMaintTest, CopiesAreNumberedAfterTheLastAndGoInAtTheCursor)
{
    TfrmMain &w = editing();
    word::Document *doc = w.olcDocument()->document();
    w.olcDocument()->selection()->setPosition(int(doc->text().indexOf("Please quote")));
    maintain(w, [&](TfrmFieldMaint &f) {
        // Copy: the prompt shows first, then the copy follows copy 1.
        f.tvwFields()->setCurrentItem(node(f, Own));
        m_boxes.clear();
        f.copy();
        EXPECT_EQ(m_boxes.texts(), QStringList{"Contract number"});
        ASSERT_NE(node(f, Copy2), nullptr);
        EXPECT_EQ(node(f, Copy2)->parent(), node(f, Own));
        EXPECT_EQ(node(f, Copy2)->text(0), "(" + Copy2 + ") Contract number");
        // Written at once.
        EXPECT_EQ(storedBookmark(4), Own + "#" + Copy1 + "#" + Copy2);
        // Remove copy 1: the next copy is 03.
        f.tvwFields()->setCurrentItem(node(f, Copy1));
        f.remove();
        EXPECT_EQ(node(f, Copy1), nullptr);
        EXPECT_EQ(storedBookmark(4), Own + "#" + Copy2);
        f.tvwFields()->setCurrentItem(node(f, Own));
        f.copy();
        EXPECT_EQ(storedBookmark(4), Own + "#" + Copy2 + "#" + Copy3);
        // A field without copies gets copy 01.
        f.tvwFields()->setCurrentItem(node(f, Price));
        f.copy();
        EXPECT_EQ(storedBookmark(6), Price + "#b010000000013");
    });
    // The queued calls have run on the embedded document.
    EXPECT_FALSE(doc->bookmark(Copy1).has_value());
    EXPECT_GE(doc->formFieldByName(Own), 0);
    for (const QString &name : {Copy2, Copy3, QStringLiteral("b010000000013")}) {
        const int id = doc->formFieldByName(name);
        ASSERT_GE(id, 0) << name.toStdString();
        EXPECT_EQ(doc->field(id).formField->helpText, name);
    }
    EXPECT_EQ(doc->field(doc->formFieldByName(Copy2)).formField->defaultText, "Contract number");
    // The first copy stands where the cursor was; the later ones where the
    // removed copy was, as clearing it left the cursor there.
    EXPECT_TRUE(
        doc->plainText().contains("Contract numberPlease quote contract Contract numberMonthly price in every letter."))
        << doc->plainText().toStdString();
    // The tree is built afresh at the next showing.
    QStringList shown;
    maintain(w, [&](TfrmFieldMaint &f) { shown = texts(f.tvwFields()->topLevelItem(0)); });
    EXPECT_TRUE(shown.contains("(" + Copy3 + ") Contract number"));
    EXPECT_FALSE(shown.contains("(" + Copy1 + ") Contract number"));
}

TEST_P(FieldMaintTest, TheCopyGoesToTheFieldOfTheNodeEvenWhenPromptsAreShared)
{
    // The price field shows the contract number's prompt too.
    execute("UPDATE Field SET Prompt = 'Contract number' WHERE DocumentId = 8 AND Id = 6");
    TfrmMain &w = editing();
    maintain(w, [&](TfrmFieldMaint &f) {
        f.tvwFields()->setCurrentItem(node(f, Price));
        f.copy();
        f.tvwFields()->setCurrentItem(node(f, "b010000000013"));
        EXPECT_EQ(node(f, "b010000000013")->parent(), node(f, Price));
    });
    EXPECT_EQ(storedBookmark(6), Price + "#b010000000013");
    EXPECT_EQ(storedBookmark(4), Own + "#" + Copy1);
    maintain(w, [&](TfrmFieldMaint &f) {
        f.tvwFields()->setCurrentItem(node(f, "b010000000013"));
        f.remove();
    });
    EXPECT_EQ(storedBookmark(6), Price);
    EXPECT_EQ(storedBookmark(4), Own + "#" + Copy1);
}

TEST_P(FieldMaintTest, TheNinetyNinthCopyIsStoredAfterEveryNameBeforeIt)
{
    // 98 copies: the list is far beyond short text, and the last copy still
    // reaches the field's row and the document.
    QStringList names{Own};
    for (int i = 1; i <= 98; ++i)
        names << QStringLiteral("b%1").arg(i, 2, 10, QLatin1Char('0')) + Own.mid(3);
    execute("UPDATE Field SET Bookmark = ? WHERE DocumentId = 8 AND Id = 4", {names.join('#')});
    TfrmMain &w = editing();
    const QString last = QStringLiteral("b99") + Own.mid(3);
    maintain(w, [&](TfrmFieldMaint &f) {
        f.tvwFields()->setCurrentItem(node(f, Own));
        m_boxes.clear();
        f.copy();
        EXPECT_EQ(m_boxes.texts(), QStringList{"Contract number"});
        EXPECT_NE(node(f, last), nullptr);
    });
    EXPECT_EQ(storedBookmark(4), names.join('#') + '#' + last);
    EXPECT_GE(w.olcDocument()->document()->formFieldByName(last), 0);
}

TEST_P(FieldMaintTest, AFieldGoneOrAHundredthCopyChangesNothing)
{
    QStringList names{Own};
    for (int i = 1; i <= 99; ++i)
        names << QStringLiteral("b%1").arg(i, 2, 10, QLatin1Char('0')) + Own.mid(3);
    execute("UPDATE Field SET Bookmark = ? WHERE DocumentId = 8 AND Id = 4", {names.join('#')});
    TfrmMain &w = editing();
    const QByteArray before = w.olcDocument()->documentBytes();
    maintain(w, [&](TfrmFieldMaint &f) {
        f.tvwFields()->setCurrentItem(node(f, Own));
        m_boxes.clear();
        f.copy();
        ASSERT_EQ(m_boxes.count(), 2);
        EXPECT_EQ(m_boxes.texts().at(1), "This field has 99 copies already; no more can be made.");
        // A field removed since the tree was built.
        f.tvwFields()->setCurrentItem(node(f, Price));
        w.docFields().call("Remove", {automation::Object(w.docFields().get("ItemWithIndex", {qint16(6)}))});
        m_boxes.clear();
        f.copy();
        EXPECT_EQ(m_boxes.texts().value(1),
                  "The field of bookmark " + Price + " is no longer there. Please close and reopen Field Maintenance.");
    });
    EXPECT_EQ(storedBookmark(4), names.join('#'));
    EXPECT_EQ(w.olcDocument()->documentBytes(), before);
}

TEST(CopyName, TwoDigitsAfterTheLastCopy)
{
    const struct
    {
        QStringList names;
        QString next;
    } cases[] = {
        {{Own}, Copy1},
        {{Own, Copy1}, Copy2},
        {{Own, Copy2}, Copy3},
        {{Own, "b090000000011"}, "b100000000011"},
        {{Own, "b990000000011"}, ""},
        {{}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TfrmFieldMaint::nextCopyName(c.names), c.next) << c.names.join('#').toStdString();
}

TEST_P(FieldMaintTest, TheQueuedCallsActOnTheEmbeddedDocument)
{
    TfrmMain &w = editing();
    FieldCommands *commands = w.fieldCommands();
    word::Selection *sel = w.olcDocument()->selection();
    word::Document *doc = w.olcDocument()->document();

    // Goto selects the bookmark, once the call has come through.
    commands->postGotoBookmark(Price);
    const auto price = doc->bookmark(Price);
    ASSERT_TRUE(price);
    EXPECT_NE(sel->start(), price->start);
    QCoreApplication::processEvents();
    EXPECT_EQ(sel->start(), price->start);
    EXPECT_EQ(sel->end(), price->end);

    // A bookmark not there: the cursor stays, the selection is not cleared,
    // and no box.
    sel->select(0, 8);
    const QString text = doc->plainText();
    commands->gotoBookmark("b000000000099");
    commands->clearBookmark("b000000000099");
    EXPECT_EQ(sel->start(), 0);
    EXPECT_EQ(sel->end(), 8);
    EXPECT_EQ(doc->plainText(), text);
    EXPECT_TRUE(m_boxes.texts().isEmpty()) << m_boxes.texts().join(" | ").toStdString();

    // Clear removes the copy's form field and its bookmark.
    commands->clearBookmark(Copy1);
    EXPECT_FALSE(doc->bookmark(Copy1).has_value());
    EXPECT_LT(doc->formFieldByName(Copy1), 0);
    EXPECT_GE(doc->formFieldByName(Own), 0);
}

TARVEL_INSTANTIATE_ENGINES(FieldMaintTest);

} // namespace
} // namespace vellumtest

// The template builder's window as the start makes it for "BuildTemplate":
// its caption and group lists from the sample data, the ends of its
// creation, the read-only template, OK only at a whole 100 and the change
// report when it goes.
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/messaging/windowreceiver.h"
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/trellis/programstart.h"
#include "desktop/trellis/tests/trellistest.h"
#include "desktop/trellis/tgrporderform.h"
#include "desktop/trellis/tnewtemplateform.h"
#include "desktop/trellis/ttemplateform.h"
#include "desktop/trellis/tweightingsform.h"
#include "platform/ado/field.h"
#include "platform/ado/recordset.h"
#include "testsupport/core/tempruntimedir.h"

#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

using frame::MessageIcon;
using trellis::ProgramStart;
using trellis::TTemplateForm;
using trellistest::row;
using trellistest::TrellisTest;
using trellistest::words;

class TemplateTest : public TrellisTest
{
protected:
    qint32 count(const QString &where)
    {
        return m_source->open()
            ->Execute(QStringLiteral("SELECT COUNT(*) FROM AppraisalDetail WHERE ") + where, {})
            ->Fields(0)
            .Value()
            .toInt32();
    }
    static void select(QTreeWidget *list, const QString &title, const QString &last)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = list->topLevelItem(i);
            if (item->text(0) == title && item->text(list->columnCount() - 1) == last) {
                list->setCurrentItem(item);
                return;
            }
        }
        ADD_FAILURE() << "no row " << title.toStdString() << " " << last.toStdString();
    }

    testsupport::TempRuntimeDir m_runtime;
    frametest::ScriptedDialogs m_dialogs;
};

TEST_F(TemplateTest, TheTemplateShowsItsGroupsAndTheOthersItCouldAttach)
{
    ProgramStart start;
    ASSERT_TRUE(start.start(words("BuildTemplate 1 0")));
    TTemplateForm *form = start.templateForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(m_boxes.shown().isEmpty());
    EXPECT_EQ(form->recordId(), 1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Appraisal Template [Annual Review]"));
    // Title, weight, then the hidden text and line ids.
    ASSERT_EQ(form->attachedGroups()->topLevelItemCount(), 1);
    EXPECT_EQ(row(form->attachedGroups(), 0), (QStringList{"Working with others", "1", "1", "1"}));
    EXPECT_TRUE(form->attachedGroups()->isColumnHidden(2) && form->attachedGroups()->isColumnHidden(3));
    // The other templates' groups, each with its template's title.
    ASSERT_EQ(form->availableGroups()->topLevelItemCount(), 4);
    EXPECT_EQ(row(form->availableGroups(), 0), (QStringList{"Working with others", "1", "4", "(End of Probation)"}));
    EXPECT_EQ(form->totalLabel()->text(), QStringLiteral("Total weighting for this template: 1%"));
    for (const char *caption : {"&New", "&Remove", "&Attach", "&Weightings", "&Questions", "&Delete", "&Set Order"})
        EXPECT_TRUE(form->button(QString::fromLatin1(caption))->isEnabled()) << caption;
    EXPECT_EQ(form->button(QStringLiteral("&OK"))->toolTip(), QStringLiteral("Exit program"));
    // A click shows the group with its questions, from either list.
    form->show();
    const auto clickRow = [](QTreeWidget *list, int index) {
        QTreeWidgetItem *item = list->topLevelItem(index);
        list->setCurrentItem(item);
        emit list->itemClicked(item, 0);
    };
    clickRow(form->availableGroups(), 0);
    EXPECT_EQ(form->panelTitle()->text(), QStringLiteral("Working with others"));
    EXPECT_EQ(form->panelQuestions()[0]->text(), QStringLiteral("Shares what they know with the team"));
    EXPECT_TRUE(form->panelQuestions()[1]->text().isEmpty());
    clickRow(form->attachedGroups(), 0);
    EXPECT_EQ(form->panelQuestions()[1]->text(), QStringLiteral("Keeps others informed of progress"));
    EXPECT_TRUE(form->panelQuestions()[2]->text().isEmpty());
    ASSERT_TRUE(form->grab().save(QDir::current().filePath(QStringLiteral("trellis-template.png"))));

    // OK keeps the window until the weightings make 100.
    form->button(QStringLiteral("&OK"))->click();
    ASSERT_EQ(m_boxes.shown().size(), 1);
    EXPECT_EQ(m_boxes.shown()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(m_boxes.shown()[0].text, TTemplateForm::NotAWhole);
    EXPECT_TRUE(form->isVisible());
    execute(QStringLiteral("UPDATE AppraisalDetail SET Weighting = 100 WHERE Id = 1"));
    start.lists()->appraisalList.call("Destroy");
    start.lists()->appraisalList.call("Create");
    start.lists()->appraisalList.let("ListType", 1);
    start.lists()->appraisalList.let("LoadAll", true);
    start.lists()->appraisalList.call("Load");
    TTemplateForm again(start.commandLine(), *start.lists());
    EXPECT_EQ(again.totalWeighting(), 100);
    again.show();
    again.button(QStringLiteral("&OK"))->click();
    EXPECT_EQ(m_boxes.shown().size(), 1);
    EXPECT_FALSE(again.isVisible());
}

TEST_F(TemplateTest, CreationEndsAndTheReadOnlyTemplate)
{
    struct Case
    {
        const char *line;
        MessageIcon icon;
        QString text;
        QString caption;
    };
    const Case cases[] = {
        {"BuildTemplate", MessageIcon::None, TTemplateForm::NoTemplateId, QString()},
        {"BuildTemplate 99 0", MessageIcon::Information, TTemplateForm::NoSuchTemplate,
         QStringLiteral("Appraisal Template [-EMPTY-]")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        m_boxes.clear();
        ProgramStart start;
        ASSERT_TRUE(start.start(words(c.line)));
        ASSERT_EQ(m_boxes.shown().size(), 1);
        EXPECT_EQ(m_boxes.shown()[0].icon, c.icon);
        EXPECT_EQ(m_boxes.shown()[0].text, c.text);
        EXPECT_EQ(start.templateForm()->windowTitle(), c.caption);
        EXPECT_EQ(start.templateForm()->attachedGroups()->topLevelItemCount(), 0);
    }

    execute(QStringLiteral("UPDATE Appraisal SET ReadOnly = 1 WHERE Id = 2"));
    m_boxes.clear();
    ProgramStart start;
    ASSERT_TRUE(start.start(words("BuildTemplate 2 0")));
    EXPECT_TRUE(m_boxes.shown().isEmpty());
    const TTemplateForm *form = start.templateForm();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Appraisal Template [End of Probation] READ ONLY "));
    EXPECT_EQ(form->attachedGroups()->topLevelItemCount(), 1);
    for (const char *caption : {"&New", "&Remove", "&Attach", "&Weightings", "&Questions", "&Delete", "&Set Order"})
        EXPECT_FALSE(form->button(QString::fromLatin1(caption))->isEnabled()) << caption;
    EXPECT_TRUE(form->button(QStringLiteral("&OK"))->isEnabled());
}

TEST_F(TemplateTest, NewAttachRemoveAndDeleteGroups)
{
    ProgramStart start;
    ASSERT_TRUE(start.start(words("BuildTemplate 1 0")));
    TTemplateForm &form = *start.templateForm();

    // "&New": OK only with a name; Cancel adds nothing.
    m_dialogs.next([](QDialog &dialog) {
        auto &names = static_cast<trellis::TNewTemplateForm &>(dialog);
        EXPECT_EQ(dialog.windowTitle(), TTemplateForm::NewGroupCaption);
        EXPECT_EQ(names.prompt()->text(), QStringLiteral("Please enter a name for this new competency..."));
        EXPECT_FALSE(names.okButton()->isEnabled());
        names.nameBox()->setText(QStringLiteral("Leadership"));
        EXPECT_TRUE(names.okButton()->isEnabled());
        names.okButton()->click();
    });
    m_dialogs.next([](QDialog &dialog) {
        static_cast<trellis::TNewTemplateForm &>(dialog).nameBox()->setText(QStringLiteral("Dropped"));
        static_cast<trellis::TNewTemplateForm &>(dialog).cancelButton()->click();
    });
    form.button(QStringLiteral("&New"))->click();
    form.button(QStringLiteral("&New"))->click();
    EXPECT_EQ(m_dialogs.count(), 2);
    ASSERT_EQ(form.attachedGroups()->topLevelItemCount(), 2);
    EXPECT_EQ(row(form.attachedGroups(), 1).mid(0, 2), (QStringList{"Leadership", "10"}));
    EXPECT_EQ(form.totalLabel()->text(), QStringLiteral("Total weighting for this template: 11%"));
    EXPECT_EQ(count(QStringLiteral("Appraisal = 1 AND Parent = 0 AND Weighting = 10")), 1);

    // "&Attach": a copy of the other template's group, its question too.
    select(form.availableGroups(), QStringLiteral("Working with others"), QStringLiteral("(End of Probation)"));
    form.button(QStringLiteral("&Attach"))->click();
    ASSERT_EQ(form.attachedGroups()->topLevelItemCount(), 3);
    const QString copy = row(form.attachedGroups(), 2).value(3);
    EXPECT_NE(copy, QStringLiteral("4"));
    EXPECT_EQ(count(QStringLiteral("Parent = ") + copy), 1);
    EXPECT_EQ(count(QStringLiteral("Appraisal = 2 AND Parent = 0")), 1) << "the other template keeps its group";

    // "&Remove": the new group leaves the template and is offered, unattached.
    select(form.attachedGroups(), QStringLiteral("Leadership"), row(form.attachedGroups(), 1).value(3));
    form.button(QStringLiteral("&Remove"))->click();
    EXPECT_EQ(form.attachedGroups()->topLevelItemCount(), 2);
    EXPECT_EQ(form.totalLabel()->text(), QStringLiteral("Total weighting for this template: 2%"));

    // "&Delete" asks first; No keeps the group, Yes deletes it.
    select(form.availableGroups(), QStringLiteral("Leadership"), QStringLiteral("(Unattached)"));
    m_boxes.clear();
    m_boxes.answerNext(frame::MessageButton::No);
    form.button(QStringLiteral("&Delete"))->click();
    ASSERT_EQ(m_boxes.shown().size(), 1);
    EXPECT_EQ(m_boxes.shown()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(m_boxes.shown()[0].text, QStringLiteral("Are you sure you want to delete Leadership (Unattached) ?"));
    EXPECT_EQ(count(QStringLiteral("Appraisal = 0 AND Parent = 0")), 1);
    select(form.availableGroups(), QStringLiteral("Leadership"), QStringLiteral("(Unattached)"));
    m_boxes.answerNext(frame::MessageButton::Yes);
    form.button(QStringLiteral("&Delete"))->click();
    EXPECT_EQ(count(QStringLiteral("Appraisal = 0 AND Parent = 0")), 0);
    for (int i = 0; i < form.availableGroups()->topLevelItemCount(); ++i)
        EXPECT_NE(row(form.availableGroups(), i).value(0), QStringLiteral("Leadership"));
}

TEST_F(TemplateTest, WeightingsAreWrittenOnlyAsAWholeHundred)
{
    ProgramStart start;
    ASSERT_TRUE(start.start(words("BuildTemplate 1 0")));
    TTemplateForm &form = *start.templateForm();
    using trellis::TWeightingsForm;
    const auto cells = [](const TWeightingsForm &w, int column) {
        QStringList texts;
        for (int r = 0; r < w.grid()->rowCount(); ++r)
            texts << w.grid()->item(r, column)->text();
        return texts;
    };
    m_dialogs.next([&](QDialog &dialog) {
        auto &w = static_cast<TWeightingsForm &>(dialog);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Competency Weightings"));
        EXPECT_EQ(cells(w, 1), (QStringList{"Competency Title", "Working with others", "Total"}));
        EXPECT_EQ(cells(w, 2), (QStringList{"Weighting", "1", "1"}));
        EXPECT_EQ(w.totalLabel()->text(), QStringLiteral("1%"));
        EXPECT_FALSE(w.okButton()->isEnabled());
        EXPECT_FALSE(w.changeBox()->isEnabled());
        w.selectGroup(2); // the total row
        EXPECT_FALSE(w.changeBox()->isEnabled());
        w.selectGroup(1);
        EXPECT_EQ(cells(w, 0), (QStringList{"\u00bb", "\u00bb", ""}));
        EXPECT_TRUE(w.changeBox()->isEnabled());
        EXPECT_EQ(w.percentField()->value(), 1);
        w.percentField()->setValue(250);
        EXPECT_EQ(w.percentField()->value(), 100) << "at most 100";
        w.acceptButton()->click();
        EXPECT_EQ(w.total(), 100);
        EXPECT_TRUE(w.okButton()->isEnabled());
        EXPECT_TRUE(w.grab().save(QDir::current().filePath(QStringLiteral("trellis-weightings.png"))));
        w.okButton()->click();
    });
    form.button(QStringLiteral("&Weightings"))->click();
    EXPECT_EQ(count(QStringLiteral("Id = 1 AND Weighting = 100")), 1);
    EXPECT_EQ(form.totalLabel()->text(), QStringLiteral("Total weighting for this template: 100%"));

    // Two new groups of 10; Auto Balance then Cancel writes nothing, then OK.
    for (int i = 0; i < 2; ++i) {
        m_dialogs.next([i](QDialog &dialog) {
            auto &names = static_cast<trellis::TNewTemplateForm &>(dialog);
            names.nameBox()->setText(QStringLiteral("Group %1").arg(i));
            names.okButton()->click();
        });
        form.button(QStringLiteral("&New"))->click();
    }
    EXPECT_EQ(form.totalWeighting(), 120);
    for (const bool ok : {false, true}) {
        m_dialogs.next([&, ok](QDialog &dialog) {
            auto &w = static_cast<TWeightingsForm &>(dialog);
            EXPECT_FALSE(w.okButton()->isEnabled());
            w.autoBalanceButton()->click();
            EXPECT_EQ(w.weightings(), (QList<qint32>{33, 33, 34}));
            EXPECT_TRUE(w.okButton()->isEnabled());
            (ok ? w.okButton() : w.cancelButton())->click();
        });
        form.button(QStringLiteral("&Weightings"))->click();
        EXPECT_EQ(form.totalWeighting(), ok ? 100 : 120);
    }
    EXPECT_EQ(count(QStringLiteral("Appraisal = 1 AND Parent = 0 AND Weighting = 33")), 2);
    EXPECT_EQ(count(QStringLiteral("Appraisal = 1 AND Parent = 0 AND Weighting = 34")), 1);
}

TEST_F(TemplateTest, SetOrderNumbersTheGroupsAsShown)
{
    ProgramStart start;
    ASSERT_TRUE(start.start(words("BuildTemplate 1 0")));
    TTemplateForm &form = *start.templateForm();
    for (const char *name : {"Second", "Third"}) {
        m_dialogs.next([name](QDialog &dialog) {
            auto &names = static_cast<trellis::TNewTemplateForm &>(dialog);
            names.nameBox()->setText(QString::fromLatin1(name));
            names.okButton()->click();
        });
        form.button(QStringLiteral("&New"))->click();
    }
    const auto titles = [](const QListWidget *list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    };
    for (const bool ok : {false, true}) {
        m_dialogs.next([&, ok](QDialog &dialog) {
            auto &order = static_cast<trellis::TGrpOrderForm &>(dialog);
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Competency Ordering: [Annual Review]"));
            EXPECT_EQ(order.label()->text(), QStringLiteral("Attached Competency Groups:"));
            EXPECT_EQ(titles(order.list()), (QStringList{"Working with others", "Second", "Third"}));
            order.list()->setCurrentRow(0);
            order.upButton()->click(); // the first stays first
            order.downButton()->click();
            order.downButton()->click();
            order.downButton()->click(); // the last stays last
            EXPECT_EQ(titles(order.list()), (QStringList{"Second", "Third", "Working with others"}));
            EXPECT_EQ(order.list()->currentRow(), 2) << "the moved entry stays selected";
            order.upButton()->click();
            EXPECT_EQ(titles(order.list()), (QStringList{"Second", "Working with others", "Third"}));
            if (ok) {
                EXPECT_TRUE(order.grab().save(QDir::current().filePath(QStringLiteral("trellis-order.png"))));
            }
            (ok ? order.okButton() : order.cancelButton())->click();
        });
        form.button(QStringLiteral("&Set Order"))->click();
        EXPECT_EQ(count(QStringLiteral("Id = 1 AND Ordering = ") + (ok ? QStringLiteral("2") : QStringLiteral("1"))), 1);
    }
    QStringList shown;
    for (int i = 0; i < form.attachedGroups()->topLevelItemCount(); ++i)
        shown << row(form.attachedGroups(), i).value(0);
    EXPECT_EQ(shown, (QStringList{"Second", "Working with others", "Third"}));
}

TEST_F(TemplateTest, TheWindowsEndTellsTheNavigator)
{
    const trellistest::RecordingNavigator navigator;
    ASSERT_TRUE(navigator.receiver->isRegistered());
    const QList<quint32> &received = navigator.received;
    {
        ProgramStart start;
        ASSERT_TRUE(start.start(words("BuildTemplate 1 0")));
        EXPECT_TRUE(received.isEmpty());
    }
    EXPECT_EQ(received, QList<quint32>{frame::WM_APPRAISALS_CHANGED});
}

} // namespace

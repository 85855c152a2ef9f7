// The template builder's group window and question dialog, opened through
// "&Questions" as a user opens them: both question lists from the sample
// data, Attach with the level lines, the five-question limit, New with its
// five level lines, Edit writing only on OK, Remove, Delete asking first,
// and the ordering.
#include "desktop/frame/tests/support/scripteddialogs.h"
#include "desktop/trellis/programstart.h"
#include "desktop/trellis/tests/trellistest.h"
#include "desktop/trellis/tgroupform.h"
#include "desktop/trellis/tgrporderform.h"
#include "desktop/trellis/tnewtemplateform.h"
#include "desktop/trellis/tquestionform.h"
#include "desktop/trellis/ttemplateform.h"
#include "platform/ado/field.h"
#include "platform/ado/recordset.h"
#include "testsupport/core/tempruntimedir.h"
#include "testsupport/widgets/screenshot.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using frame::MessageButton;
using frame::MessageIcon;
using trellis::ProgramStart;
using trellis::TGroupForm;
using trellis::TQuestionForm;
using trellis::TTemplateForm;
using trellistest::TrellisTest;

const QString Shares = QStringLiteral("Shares what they know with the team");
const QString Informs = QStringLiteral("Keeps others informed of progress");

QStringList titles(const QTreeWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(0);
    return texts;
}

QStringList texts(const QList<QLineEdit *> &boxes)
{
    QStringList all;
    for (const QLineEdit *box : boxes)
        all << box->text();
    return all;
}

void select(QTreeWidget *list, const QString &title)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(0) == title) {
            list->setCurrentItem(list->topLevelItem(i));
            return;
        }
    }
    ADD_FAILURE() << "no row " << title.toStdString();
}

class GroupFormTest : public TrellisTest
{
protected:
    void TearDown() override
    {
        // The program's lists go before the data service's connection.
        m_start.reset();
        TrellisTest::TearDown();
    }
    TTemplateForm &start(const char *line)
    {
        m_start = std::make_unique<ProgramStart>();
        EXPECT_TRUE(m_start->start(QString::fromLatin1(line).split(u' ')));
        return *m_start->templateForm();
    }
    // "&Questions" on the template's group of that title; the step drives
    // the group window.
    void openGroup(TTemplateForm &form, const QString &group, std::function<void(TGroupForm &)> step)
    {
        const int before = m_dialogs.count();
        m_dialogs.next([step](QDialog &dialog) { step(static_cast<TGroupForm &>(dialog)); });
        select(form.attachedGroups(), group);
        form.button(QStringLiteral("&Questions"))->click();
        EXPECT_GT(m_dialogs.count(), before) << "no group window";
    }
    void question(std::function<void(TQuestionForm &)> step)
    {
        m_dialogs.next([step](QDialog &dialog) { step(static_cast<TQuestionForm &>(dialog)); });
    }
    // "&New" on the template: a group of that name.
    void newGroup(TTemplateForm &form, const QString &name)
    {
        m_dialogs.next([name](QDialog &dialog) {
            auto &names = static_cast<trellis::TNewTemplateForm &>(dialog);
            names.nameBox()->setText(name);
            names.okButton()->click();
        });
        form.button(QStringLiteral("&New"))->click();
    }
    qint32 number(const QString &sql) { return m_source->open()->Execute(sql, {})->Fields(0).Value().toInt32(); }
    QString text(qint32 source)
    {
        return m_source->open()
            ->Execute(QStringLiteral("SELECT COALESCE(Content, '') FROM AppraisalSource WHERE Id = ?"), {source})
            ->Fields(0)
            .Value()
            .toString();
    }
    // The level texts under a line, in their order.
    QStringList levels(qint32 line)
    {
        QStringList all;
        const ado::RecordsetPtr rs = m_source->open()->Execute(
            QStringLiteral(
                "SELECT d.Ordering, COALESCE(s.Content, ''), s.Type FROM AppraisalDetail d JOIN AppraisalSource s ON "
                "s.Id = d.Source WHERE d.Parent = ? ORDER BY d.Ordering"),
            {line});
        for (; !rs->Eof(); rs->MoveNext()) {
            EXPECT_EQ(rs->Fields(2).Value().toInt32(), 3) << "a level text";
            all << QString::number(rs->Fields(0).Value().toInt32()) + u' ' + rs->Fields(1).Value().toString();
        }
        return all;
    }
    // Level lines 1 to n, with their texts, under a line of template 1.
    void insertLevels(qint32 line, const QStringList &texts, qint32 firstId)
    {
        for (qsizetype k = 0; k < texts.size(); ++k) {
            const qint32 id = firstId + qint32(k);
            m_source->open()
                ->Execute(QStringLiteral(
                              "INSERT INTO AppraisalSource (Id, Type, ReadOnly, Content) VALUES (?, 3, 0, ?)"),
                          {id, texts[k]});
            m_source->open()->Execute(QStringLiteral("INSERT INTO AppraisalDetail (Id, Appraisal, Source, Parent, "
                                                     "Ordering, Weighting, Score) VALUES (?, 1, ?, ?, ?, 0, 0)"),
                                      {id, id, line, qint32(k + 1)});
        }
    }

    testsupport::TempRuntimeDir m_runtime;
    frametest::ScriptedDialogs m_dialogs;
    std::unique_ptr<ProgramStart> m_start;
};

TEST_F(GroupFormTest, TheGroupsQuestionsAndEveryOtherTextOnce)
{
    // The second template's group holds the text the first template's
    // group uses too: it is attached here, so only the other is offered.
    TTemplateForm &probation = start("BuildTemplate 2 0");
    openGroup(probation, QStringLiteral("Working with others"), [](TGroupForm &group) {
        EXPECT_EQ(group.windowTitle(), QStringLiteral("Competency Group: [Working with others]"));
        EXPECT_EQ(titles(group.attachedQuestions()), QStringList{Shares});
        // Other templates' questions may be offered too: these two are told.
        EXPECT_EQ(titles(group.availableQuestions()).count(Informs), 1);
        EXPECT_EQ(titles(group.availableQuestions()).count(Shares), 0);
        // The text and line ids are kept, not shown.
        const QTreeWidgetItem *attached = group.attachedQuestions()->topLevelItem(0);
        EXPECT_EQ(attached->text(1), QStringLiteral("2"));
        EXPECT_EQ(attached->text(2), QStringLiteral("5"));
        EXPECT_TRUE(group.attachedQuestions()->isColumnHidden(1) && group.attachedQuestions()->isColumnHidden(2));
        QStringList labels;
        for (const QLabel *label : group.findChildren<QLabel *>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(QStringLiteral("Available Questions:")));
        EXPECT_TRUE(labels.contains(QStringLiteral("Currently Attached Questions:")));
        testsupport::saveScreenshot(&group, QStringLiteral("trellis-group"));
        group.button(QStringLiteral("&OK"))->click();
    });

    // A new group of the first template: the text both templates use once.
    TTemplateForm &annual = start("BuildTemplate 1 0");
    newGroup(annual, QStringLiteral("Leadership"));
    openGroup(annual, QStringLiteral("Leadership"), [](TGroupForm &group) {
        EXPECT_EQ(group.windowTitle(), QStringLiteral("Competency Group: [Leadership]"));
        EXPECT_TRUE(titles(group.attachedQuestions()).isEmpty());
        EXPECT_EQ(titles(group.availableQuestions()).count(Shares), 1);
        EXPECT_EQ(titles(group.availableQuestions()).count(Informs), 1);
        group.button(QStringLiteral("&Cancel"))->click();
    });
}

TEST_F(GroupFormTest, AttachAndNewUpToFiveQuestionsEachWithFiveLevels)
{
    insertLevels(3,
                 {"#N never informs.", "#N seldom informs.", "#N informs.", "#N informs well.", "#N always informs."},
                 10);
    TTemplateForm &form = start("BuildTemplate 1 0");
    newGroup(form, QStringLiteral("Leadership"));
    const qint32 group = number(QStringLiteral("SELECT Id FROM AppraisalDetail WHERE Appraisal = 1 AND Parent = 0 "
                                               "AND Weighting = 10"));
    openGroup(form, QStringLiteral("Leadership"), [&](TGroupForm &g) {
        // A copy of the offered question with its level lines; the text is shared.
        select(g.availableQuestions(), Informs);
        g.button(QStringLiteral("&Attach"))->click();
        EXPECT_EQ(titles(g.attachedQuestions()), QStringList{Informs});
        EXPECT_EQ(titles(g.availableQuestions()).count(Informs), 0);
        EXPECT_EQ(titles(g.availableQuestions()).count(Shares), 1);
        // The first "&OK" without a question is refused; the dialog stays.
        question([&](TQuestionForm &dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Competency Question"));
            EXPECT_EQ(dialog.mode(), TQuestionForm::Mode::New);
            EXPECT_EQ(texts(dialog.levelBoxes()), QStringList(5, QString()));
            dialog.levelBoxes()[0]->setText(QStringLiteral("#N rarely plans."));
            m_boxes.clear();
            dialog.okButton()->click();
            ASSERT_EQ(m_boxes.shown().size(), 1);
            EXPECT_EQ(m_boxes.shown()[0].icon, MessageIcon::Question);
            EXPECT_EQ(m_boxes.shown()[0].text, TQuestionForm::NoQuestion);
            EXPECT_EQ(m_boxes.shown()[0].buttons, QList<MessageButton>{MessageButton::Ok});
            EXPECT_TRUE(dialog.isVisible());
            dialog.questionBox()->setText(QStringLiteral("Plans ahead"));
            dialog.levelBoxes()[2]->setText(QStringLiteral("#H plans for #G team."));
            testsupport::saveScreenshot(&dialog, QStringLiteral("trellis-question"));
            dialog.okButton()->click();
            EXPECT_FALSE(dialog.isVisible());
        });
        for (const char *name : {"Q3", "Q4", "Q5"})
            question([name](TQuestionForm &dialog) {
                EXPECT_TRUE(dialog.questionBox()->text().isEmpty());
                dialog.questionBox()->setText(QString::fromLatin1(name));
                dialog.okButton()->click();
            });
        for (int i = 0; i < 4; ++i)
            g.button(QStringLiteral("&New"))->click();
        EXPECT_EQ(titles(g.attachedQuestions()), (QStringList{Informs, "Plans ahead", "Q3", "Q4", "Q5"}));
        // A sixth is refused either way.
        m_boxes.clear();
        select(g.availableQuestions(), Shares);
        g.button(QStringLiteral("&Attach"))->click();
        ASSERT_EQ(m_boxes.shown().size(), 1);
        EXPECT_EQ(m_boxes.shown()[0].icon, MessageIcon::None);
        EXPECT_EQ(m_boxes.shown()[0].text, QStringLiteral("You already have 5 Questions attached."));
        const int dialogs = m_dialogs.count();
        g.button(QStringLiteral("&New"))->click();
        EXPECT_EQ(m_dialogs.count(), dialogs) << "New with five questions opens nothing";
        EXPECT_EQ(g.attachedQuestions()->topLevelItemCount(), 5);
        g.button(QStringLiteral("&OK"))->click();
    });
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM AppraisalDetail WHERE Parent = %1").arg(group)), 5);
    const qint32 copy = number(
        QStringLiteral("SELECT Id FROM AppraisalDetail WHERE Parent = %1 AND Source = 3").arg(group));
    EXPECT_NE(copy, 3);
    EXPECT_EQ(levels(copy), (QStringList{"1 #N never informs.", "2 #N seldom informs.", "3 #N informs.",
                                         "4 #N informs well.", "5 #N always informs."}));
    EXPECT_EQ(levels(3).size(), 5) << "the offered question keeps its levels";
    // Five level lines even where the boxes were empty.
    const qint32 plans = number(QStringLiteral("SELECT d.Id FROM AppraisalDetail d JOIN AppraisalSource s ON s.Id = "
                                               "d.Source WHERE d.Parent = %1 AND s.Type = 2 AND s.Content = "
                                               "'Plans ahead'")
                                    .arg(group));
    EXPECT_EQ(levels(plans), (QStringList{"1 #N rarely plans.", "2 ", "3 #H plans for #G team.", "4 ", "5 "}));
    const qint32 q5 = number(QStringLiteral("SELECT d.Id FROM AppraisalDetail d JOIN AppraisalSource s ON s.Id = "
                                            "d.Source WHERE d.Parent = %1 AND s.Content = 'Q5'")
                                 .arg(group));
    EXPECT_EQ(levels(q5), (QStringList{"1 ", "2 ", "3 ", "4 ", "5 "}));
}

TEST_F(GroupFormTest, EditWritesOnlyOnOkAndNewStartsEmpty)
{
    // The sample's question with two level lines of the five.
    insertLevels(2, {"#N rarely shares.", "#N sometimes shares."}, 10);
    TTemplateForm &form = start("BuildTemplate 1 0");
    const auto change = [](TQuestionForm &dialog) {
        dialog.questionBox()->setText(QStringLiteral("Shares knowledge freely"));
        dialog.levelBoxes()[0]->setText(QStringLiteral("#N hoards what #H knows."));
        dialog.levelBoxes()[3]->setText(QStringLiteral("#N often shares."));
    };
    openGroup(form, QStringLiteral("Working with others"), [&](TGroupForm &g) {
        question([&](TQuestionForm &dialog) {
            EXPECT_EQ(dialog.mode(), TQuestionForm::Mode::Edit);
            EXPECT_EQ(dialog.questionBox()->text(), Shares);
            EXPECT_EQ(texts(dialog.levelBoxes()),
                      (QStringList{"#N rarely shares.", "#N sometimes shares.", QString(), QString(), QString()}));
            change(dialog);
            dialog.cancelButton()->click();
        });
        question([&](TQuestionForm &dialog) {
            EXPECT_EQ(dialog.questionBox()->text(), Shares) << "Cancel kept nothing";
            // An emptied question is refused as a new one is.
            dialog.questionBox()->clear();
            m_boxes.clear();
            dialog.okButton()->click();
            EXPECT_EQ(m_boxes.texts(), QStringList{TQuestionForm::NoQuestion});
            EXPECT_TRUE(dialog.isVisible());
            change(dialog);
            dialog.okButton()->click();
        });
        // Opened again it shows what was written, though the lines read their
        // texts before.
        question([&](TQuestionForm &dialog) {
            EXPECT_EQ(dialog.questionBox()->text(), QStringLiteral("Shares knowledge freely"));
            EXPECT_EQ(texts(dialog.levelBoxes()), (QStringList{"#N hoards what #H knows.", "#N sometimes shares.",
                                                               QString(), "#N often shares.", QString()}));
            dialog.cancelButton()->click();
        });
        question([&](TQuestionForm &dialog) {
            EXPECT_EQ(dialog.mode(), TQuestionForm::Mode::New);
            EXPECT_TRUE(dialog.questionBox()->text().isEmpty());
            EXPECT_EQ(texts(dialog.levelBoxes()), QStringList(5, QString()));
            dialog.questionBox()->setText(QStringLiteral("Keeps to agreements"));
            dialog.okButton()->click();
        });
        select(g.attachedQuestions(), Shares);
        g.button(QStringLiteral("&Edit"))->click();
        EXPECT_EQ(text(2), Shares);
        EXPECT_EQ(levels(2), (QStringList{"1 #N rarely shares.", "2 #N sometimes shares."}));
        select(g.attachedQuestions(), Shares);
        g.button(QStringLiteral("&Edit"))->click();
        EXPECT_EQ(titles(g.attachedQuestions()), (QStringList{"Shares knowledge freely", Informs}));
        select(g.attachedQuestions(), QStringLiteral("Shares knowledge freely"));
        g.button(QStringLiteral("&Edit"))->click();
        g.button(QStringLiteral("&New"))->click();
        EXPECT_EQ(titles(g.attachedQuestions()),
                  (QStringList{"Shares knowledge freely", Informs, "Keeps to agreements"}));
        g.button(QStringLiteral("&OK"))->click();
    });
    EXPECT_EQ(m_dialogs.count(), 5);
    // The text is shared: the other template's question reads it too.
    EXPECT_EQ(text(2), QStringLiteral("Shares knowledge freely"));
    // The question had two level lines: the other three were added, so
    // the typed fourth text is kept.
    EXPECT_EQ(levels(2),
              (QStringList{"1 #N hoards what #H knows.", "2 #N sometimes shares.", "3 ", "4 #N often shares.", "5 "}));
}

TEST_F(GroupFormTest, OrderRemoveAndDeleteAskingFirst)
{
    TTemplateForm &form = start("BuildTemplate 1 0");
    openGroup(form, QStringLiteral("Working with others"), [&](TGroupForm &g) {
        for (const bool ok : {false, true}) {
            m_dialogs.next([ok](QDialog &dialog) {
                auto &order = static_cast<trellis::TGrpOrderForm &>(dialog);
                EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Question Ordering: [Working with others]"));
                EXPECT_EQ(order.label()->text(), QStringLiteral("Attached Question Items:"));
                ASSERT_EQ(order.list()->count(), 2);
                EXPECT_EQ(order.list()->item(1)->text(), Informs);
                order.list()->setCurrentRow(1);
                order.upButton()->click();
                if (ok)
                    testsupport::saveScreenshot(&order, QStringLiteral("trellis-question-order"));
                (ok ? order.okButton() : order.cancelButton())->click();
            });
            g.button(QStringLiteral("Set &Order"))->click();
            EXPECT_EQ(titles(g.attachedQuestions()),
                      ok ? (QStringList{Informs, Shares}) : (QStringList{Shares, Informs}));
        }
        EXPECT_EQ(number(QStringLiteral("SELECT Ordering FROM AppraisalDetail WHERE Id = 3")), 1);
        EXPECT_EQ(number(QStringLiteral("SELECT Ordering FROM AppraisalDetail WHERE Id = 2")), 2);

        // Removed, the question stays on offer, now of no template.
        select(g.attachedQuestions(), Informs);
        g.button(QStringLiteral("&Remove"))->click();
        EXPECT_EQ(titles(g.attachedQuestions()), QStringList{Shares});
        EXPECT_EQ(titles(g.availableQuestions()).count(Informs), 1);
        EXPECT_EQ(number(QStringLiteral("SELECT Appraisal FROM AppraisalDetail WHERE Id = 3")), 0);

        // "&Delete" names the question's template and asks; No keeps it.
        m_boxes.clear();
        for (const MessageButton answer : {MessageButton::No, MessageButton::Yes}) {
            m_boxes.answerNext(answer);
            select(g.availableQuestions(), Informs);
            g.button(QStringLiteral("&Delete"))->click();
        }
        ASSERT_EQ(m_boxes.shown().size(), 2);
        EXPECT_EQ(m_boxes.shown()[0].icon, MessageIcon::Warning);
        EXPECT_EQ(m_boxes.shown()[0].text,
                  QStringLiteral("Are you sure you want to delete Keeps others informed of progress (Unattached) ?"));
        EXPECT_EQ(titles(g.availableQuestions()).count(Informs), 0);
        g.button(QStringLiteral("&OK"))->click();
    });
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM AppraisalDetail WHERE Source = 3")), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM AppraisalDetail WHERE Parent = 1")), 1);
}

} // namespace

// Editing: what SaveTask writes (the memo's lines CR LF, dates of 0 as the
// time of saving, an emptied text emptied), CanLeaveTask's answers on
// closing and browsing, Delete with its question and its neighbour, and the
// date checks.
#include "desktop/companions/rotafel/tests/rotafeltest.h"

#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "desktop/frame/globals/constants.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace rotafel::testing {
namespace {

using automation::Variant;
using frame::MessageButton;
namespace ml = tessel::masterlist;

using TaskEditing = RotafelTest;

const QString saveQuestion = QStringLiteral("Do you want to save changes?");

void typeSubject(TfrmMain &window, const QString &text)
{
    window.edtSubject->selectAll();
    QTest::keyClicks(window.edtSubject, text);
}

TEST_P(TaskEditing, SaveWritesEveryFieldTheMemoWithCrLfAndAnEmptiedTextEmpty)
{
    insertThreeTasks();
    {
        const auto window = start({"3"});
        typeSubject(*window, "Order more paper");
        window->rdbDue->click();
        EXPECT_TRUE(window->dtpStart->isEnabled());
        window->dtpStart->setDateTime(QDateTime(QDate(2027, 2, 1), QTime(8, 30)));
        window->dtpDue->setDateTime(QDateTime(QDate(2027, 2, 5), QTime(12, 0)));
        window->ctlTaskStatus().let(ml::Id, qint32(2));
        window->ctlTaskPriority().let(ml::Id, qint32(1));
        window->memText->setPlainText("First line\nSecond line\n\nAfter a blank");
        EXPECT_TRUE(window->isChanged());
        window->mnuSave->trigger();
        EXPECT_FALSE(window->isChanged());
        EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    }
    std::optional<TaskRow> row = storedTask(3);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->title, u"Order more paper");
    EXPECT_EQ(row->start, QDateTime(QDate(2027, 2, 1), QTime(8, 30)));
    EXPECT_EQ(row->due, QDateTime(QDate(2027, 2, 5), QTime(12, 0)));
    EXPECT_EQ(row->status, 2);
    EXPECT_EQ(row->priority, 1);
    EXPECT_TRUE(row->useDate);
    EXPECT_EQ(row->comment, u"First line\r\nSecond line\r\n\r\nAfter a blank");

    // A text the user cleared and saved stays cleared.
    {
        const auto window = start({"3"});
        EXPECT_EQ(window->memText->toPlainText(), u"First line\nSecond line\n\nAfter a blank");
        window->memText->clear();
        window->mnuSave->trigger();
    }
    EXPECT_EQ(storedTask(3)->comment.value_or(QString()), u"");
    const auto window = start({"3"});
    EXPECT_EQ(window->memText->toPlainText(), u"");
    EXPECT_FALSE(window->isChanged());
}

TEST_P(TaskEditing, DatesOfZeroAreSavedAsTheTimeOfSaving)
{
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    insertTask({1, "Undated", zero, zero, 1, 1, false, std::nullopt});
    const auto window = start({"1"});
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    typeSubject(*window, "Dated now");
    window->mnuSave->trigger();
    const std::optional<TaskRow> row = storedTask(1);
    EXPECT_GE(row->start, before);
    EXPECT_GE(row->due, before);
    EXPECT_LE(row->due, QDateTime::currentDateTime().addSecs(1));
}

TEST_P(TaskEditing, ClosingAsksOnlyAfterAnEditAndEachAnswerDoesItsOwn)
{
    insertThreeTasks();
    struct Case
    {
        const char *name;
        QString id;
        bool edit;
        MessageButton answer;
        bool closes;
        qint64 rows;
        QString storedTitle; // of the edited task
    };
    const Case cases[] = {
        {"new, untouched", "0", false, MessageButton::None, true, 3, "<no row>"},
        {"new, No", "0", true, MessageButton::No, true, 3, "<no row>"},
        {"new, Cancel", "0", true, MessageButton::Cancel, false, 4, ""},
        {"new, Yes", "0", true, MessageButton::Yes, true, 4, "Typed"},
        {"listed, No", "2", true, MessageButton::No, true, 3, "Renew the lease"},
        {"listed, Yes", "2", true, MessageButton::Yes, true, 3, "Typed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        navigator->messages.clear();
        auto window = start({c.id});
        const qint32 id = window->currentTask().get("Id").toInt32();
        if (c.edit)
            typeSubject(*window, "Typed");
        if (c.answer != MessageButton::None)
            boxes.answerNext(c.answer);
        window->close();
        EXPECT_EQ(window->isVisible(), !c.closes);
        if (c.edit) {
            ASSERT_EQ(boxes.count(), 1);
            const frame::MessageRequest &box = boxes.shown().first();
            EXPECT_EQ(box.text, saveQuestion);
            EXPECT_EQ(box.icon, frame::MessageIcon::Warning);
            EXPECT_EQ(box.buttons, (QList<MessageButton>{MessageButton::Yes, MessageButton::No, MessageButton::Cancel}));
        } else {
            EXPECT_EQ(boxes.count(), 0);
        }
        EXPECT_EQ(taskRows(), c.rows);
        const std::optional<TaskRow> row = storedTask(id);
        EXPECT_EQ(row ? row->title : QStringLiteral("<no row>"), c.storedTitle);
        window.reset();
        EXPECT_EQ(navigator->messages, QList<quint32>{frame::WM_TASKS_CHANGED});
        // What a case added goes, for the next.
        if (c.rows == 4)
            execute(QStringLiteral("Delete From Task Where Id = ?"), {id});
        execute(QStringLiteral("Update Task Set Title = 'Renew the lease' Where Id = 2"));
    }
}

TEST_P(TaskEditing, BrowsingStepsThroughTheListAndAsksBeforeLeavingAnEdit)
{
    insertThreeTasks();
    const auto window = start({"1"});
    const auto title = [&] { return window->edtSubject->text(); };
    window->tbrForward->trigger();
    EXPECT_EQ(title(), u"Renew the lease");
    EXPECT_EQ(window->position(), 2);
    window->mnuNext->trigger();
    EXPECT_EQ(title(), u"Order paper");
    EXPECT_FALSE(window->tbrForward->isEnabled());
    window->BrowseTask(true); // at the last: nothing
    EXPECT_EQ(window->position(), 3);
    EXPECT_EQ(window->windowTitle(), u"Task - Order paper");

    typeSubject(*window, "Changed");
    boxes.answerNext(MessageButton::Cancel);
    window->mnuPrevious->trigger();
    EXPECT_EQ(title(), u"Changed");
    EXPECT_TRUE(window->isChanged());
    boxes.answerNext(MessageButton::No);
    window->tbrBack->trigger();
    EXPECT_EQ(title(), u"Renew the lease");
    EXPECT_EQ(storedTask(3)->title, u"Order paper");
    EXPECT_EQ(boxes.texts(), QStringList(2, saveQuestion));

    typeSubject(*window, "Renewed");
    boxes.answerNext(MessageButton::Yes);
    window->tbrBack->trigger();
    EXPECT_EQ(title(), u"Call the bank");
    EXPECT_FALSE(window->tbrBack->isEnabled());
    EXPECT_FALSE(window->mnuPrevious->isEnabled());
    EXPECT_EQ(storedTask(2)->title, u"Renewed");
}

TEST_P(TaskEditing, DeleteAsksOnlyAfterAnEditThenShowsANeighbourOrCloses)
{
    insertThreeTasks();
    {
        const auto window = start({"2"});
        window->tbrDelete->trigger();
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_FALSE(storedTask(2));
        // The one that followed took its place.
        EXPECT_EQ(window->edtSubject->text(), u"Order paper");
        EXPECT_EQ(window->position(), 2);
        EXPECT_FALSE(window->tbrForward->isEnabled());

        typeSubject(*window, "Changed");
        boxes.answerNext(MessageButton::No);
        window->mnuDelete->trigger();
        EXPECT_EQ(boxes.texts(), QStringList{"This item has been changed. Are you sure you want to delete it?"});
        EXPECT_EQ(boxes.shown().first().buttons, (QList<MessageButton>{MessageButton::Yes, MessageButton::No}));
        EXPECT_TRUE(storedTask(3));
        boxes.answerNext(MessageButton::Yes);
        window->mnuDelete->trigger();
        EXPECT_FALSE(storedTask(3));
        // The last went: the one before it.
        EXPECT_EQ(window->edtSubject->text(), u"Call the bank");
        EXPECT_EQ(window->position(), 1);
        EXPECT_FALSE(window->isChanged());

        // The only one left: the window closes.
        navigator->messages.clear();
        window->mnuDelete->trigger();
        EXPECT_EQ(taskRows(), 0);
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_EQ(navigator->messages, QList<quint32>{frame::WM_TASKS_CHANGED});

    // A new task deleted: gone, the window closes, the navigator is told.
    insertThreeTasks();
    navigator->messages.clear();
    boxes.clear();
    {
        const auto window = start({"0"});
        EXPECT_EQ(taskRows(), 4);
        window->tbrDelete->trigger();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(taskRows(), 3);
        EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    }
    EXPECT_EQ(navigator->messages, QList<quint32>{frame::WM_TASKS_CHANGED});
}

TEST_P(TaskEditing, ACommittedDateOnTheWrongSideOfTheOtherIsWarnedAndSetToIt)
{
    insertThreeTasks();
    const auto window = start({"1"});
    const QDateTime start(QDate(2027, 1, 2), QTime(9, 0));
    const QDateTime due(QDate(2027, 1, 5), QTime(9, 0));
    struct Case
    {
        const char *name;
        QDateTimeEdit *picker;
        QDateTime value;
        bool byCalendar; // committed by a pick in the calendar, else by typing
        QString warning;
        QDateTime expected;
    };
    const Case cases[] = {
        {"due before start, typed", window->dtpDue, start.addDays(-1), false,
         "The due date of a task cannot occur before its start date.", start},
        {"due before start, picked", window->dtpDue, start.addDays(-2), true,
         "The due date of a task cannot occur before its start date.", start},
        {"start after due, typed", window->dtpStart, due.addDays(1), false,
         "The start date of a task cannot occur after its due date.", due},
        {"start after due, picked", window->dtpStart, due.addDays(2), true,
         "The start date of a task cannot occur after its due date.", due},
        {"in order", window->dtpDue, due.addDays(1), false, QString(), due.addDays(1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window->dtpStart->setDateTime(start);
        window->dtpDue->setDateTime(due);
        boxes.clear();
        c.picker->setDateTime(c.value);
        if (c.byCalendar) {
            emit c.picker->calendarWidget()->clicked(c.value.date());
            QCoreApplication::processEvents();
        } else {
            emit c.picker->editingFinished();
        }
        EXPECT_EQ(boxes.texts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        if (!c.warning.isEmpty()) {
            EXPECT_EQ(boxes.shown().first().icon, frame::MessageIcon::Warning);
        }
        EXPECT_EQ(c.picker->dateTime(), c.expected);
    }
    EXPECT_TRUE(window->isChanged());
}

SERVICE_ON_EVERY_ENGINE(TaskEditing);

} // namespace
} // namespace rotafel::testing

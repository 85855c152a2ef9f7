// The start: LoadTask's failures in their order and texts, a listed task
// shown, a new task with its defaults, the caption, the navigation states,
// and the change report to the navigator when the window goes.
#include "desktop/companions/rotafel/tests/rotafeltest.h"

#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/frame/windows/taboutform.h"
#include "platform/automation/guid.h"
#include "services/quarry/core/identifiers.h"

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace rotafel::testing {
namespace {

using automation::Variant;
using frame::MessageIcon;
namespace ml = tessel::masterlist;

using TaskEditorStart = RotafelTest;

TEST_P(TaskEditorStart, WithoutAListedTaskTheWindowSaysWhyClosesAndStillReports)
{
    insertThreeTasks();
    struct Case
    {
        const char *name;
        QStringList arguments;
        bool unregisterTaskList;
        MessageIcon icon;
        QString text; // the box's text, or its end when the message comes first
    };
    const Case cases[] = {
        {"no parameter", {}, false, MessageIcon::Information, "Program must be called with Parameters"},
        {"empty parameter", {QString()}, false, MessageIcon::Information, "Program must be called with Parameters"},
        {"no such task",
         {"99"},
         false,
         MessageIcon::Warning,
         "This task no longer exists. Please refresh the view in the Lodestar."},
        {"no task list", {"1"}, true, MessageIcon::Error, "The task or tasklist failed to create"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.unregisterTaskList)
            tempRegistry().registry().deleteKey(registry::Hive::ClassesRoot,
                                                QStringLiteral("CLSID\\")
                                                    + automation::guidText(quarry::clsid::clsTaskList));
        boxes.clear();
        navigator->messages.clear();
        auto window = start(c.arguments);
        QTest::qWait(20);
        EXPECT_FALSE(window->isVisible());
        ASSERT_EQ(boxes.count(), 1) << boxes.texts().join(u'|').toStdString();
        const frame::MessageRequest &box = boxes.shown().first();
        EXPECT_EQ(box.icon, c.icon);
        if (c.unregisterTaskList) {
            // The error's own message, the step's text straight after it.
            EXPECT_TRUE(box.text.endsWith(c.text)) << box.text.toStdString();
            EXPECT_GT(box.text.size(), c.text.size());
            EXPECT_FALSE(box.text.contains(u'\r'));
            EXPECT_FALSE(box.text.chopped(c.text.size()).endsWith(u' ')) << box.text.toStdString();
        } else {
            EXPECT_EQ(box.text, c.text);
        }
        EXPECT_TRUE(navigator->messages.isEmpty());
        window.reset();
        EXPECT_EQ(navigator->messages, QList<quint32>{frame::WM_TASKS_CHANGED});
    }
    EXPECT_EQ(taskRows(), 3);
}

TEST_P(TaskEditorStart, AListedTaskIsShownAtItsPlaceInTheList)
{
    insertThreeTasks();
    const auto window = start({"2"});
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(window->windowTitle(), u"Task - Renew the lease");
    EXPECT_EQ(window->edtSubject->text(), u"Renew the lease");
    EXPECT_EQ(window->dtpStart->dateTime(), QDateTime(QDate(2027, 1, 3), QTime(10, 0)));
    EXPECT_EQ(window->dtpDue->dateTime(), QDateTime(QDate(2027, 1, 31), QTime(17, 0)));
    EXPECT_EQ(window->memText->toPlainText(), u"Call the landlord first.\nThen the bank.");
    EXPECT_EQ(window->ctlTaskStatus().get(ml::Id), Variant(qint32(4)));
    EXPECT_EQ(window->ctlTaskStatus().get(ml::Text), Variant("In Progress"));
    EXPECT_EQ(window->ctlTaskPriority().get(ml::Text), Variant("High"));
    EXPECT_EQ(window->ctlTaskStatus().get(ml::GroupDescription), Variant("Task Status"));
    EXPECT_EQ(window->ctlTaskPriority().get(ml::GroupDescription), Variant("Task Priority"));
    EXPECT_EQ(window->ctlTaskStatus().get(ml::EnableEdit), Variant(false));
    EXPECT_TRUE(window->rdbDue->isChecked());
    EXPECT_TRUE(window->dtpDue->isEnabled());
    EXPECT_TRUE(window->lblStart->isEnabled());
    EXPECT_EQ(window->dtpDue->minimumDateTime(), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    EXPECT_EQ(window->dtpDue->maximumDateTime(), QDateTime(QDate(2100, 1, 1), QTime(0, 0)));
    EXPECT_EQ(window->position(), 2);
    EXPECT_FALSE(window->isChanged());
    EXPECT_FALSE(window->isNewTask());
    EXPECT_TRUE(window->tbrBack->isEnabled());
    EXPECT_TRUE(window->tbrForward->isEnabled());
    saveScreenshot(window.get(), QStringLiteral("rotafel-task"));

    // Help, About...: the About window, modal, as this program's, with the
    // organisation it reads.
    frame::WriteRegistryValue(QStringLiteral("Company"), QStringLiteral("Acme Ltd"));
    QString aboutCaption;
    QString aboutTitle;
    dialogs.next([&](QDialog &dialog) {
        aboutCaption = dialog.windowTitle();
        if (auto *about = qobject_cast<frame::TAboutForm *>(&dialog))
            aboutTitle = about->lblProductTitle()->text();
        saveScreenshot(&dialog, QStringLiteral("rotafel-about"));
        dialog.accept();
    });
    window->AboutRotafel1->trigger();
    EXPECT_EQ(aboutCaption, u"About Rotafel");
    EXPECT_EQ(aboutTitle, u"Rotafel");
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();

    // The first and the last: one way out each. "None" disables the pickers.
    const struct
    {
        const char *id;
        bool back, forward, due;
    } ends[] = {{"1", false, true, true}, {"3", true, false, false}};
    for (const auto &e : ends) {
        SCOPED_TRACE(e.id);
        const auto other = start({QString::fromLatin1(e.id)});
        EXPECT_EQ(other->tbrBack->isEnabled(), e.back);
        EXPECT_EQ(other->mnuPrevious->isEnabled(), e.back);
        EXPECT_EQ(other->tbrForward->isEnabled(), e.forward);
        EXPECT_EQ(other->mnuNext->isEnabled(), e.forward);
        EXPECT_EQ(other->rdbNone->isChecked(), !e.due);
        EXPECT_EQ(other->dtpStart->isEnabled(), e.due);
        EXPECT_EQ(other->lblStart->isEnabled(), e.due);
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_P(TaskEditorStart, ANewTaskIsAddedWithItsDefaultsAndCannotBeBrowsedAway)
{
    insertThreeTasks();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const auto window = start({"0"});
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(window->isNewTask());
    EXPECT_FALSE(window->isChanged());
    EXPECT_EQ(taskRows(), 4);
    const qint32 id = window->currentTask().get("Id").toInt32();
    EXPECT_EQ(id, 4);
    const std::optional<TaskRow> row = storedTask(id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->status, 4);
    EXPECT_EQ(row->priority, 3);
    EXPECT_FALSE(row->useDate);
    EXPECT_EQ(row->title, u"");
    EXPECT_GE(row->start, before);
    EXPECT_GE(row->due, before);
    EXPECT_EQ(window->windowTitle(), u"Task");
    EXPECT_TRUE(window->rdbNone->isChecked());
    EXPECT_FALSE(window->dtpDue->isEnabled());
    EXPECT_EQ(window->ctlTaskStatus().get(ml::Text), Variant("In Progress"));
    EXPECT_EQ(window->ctlTaskPriority().get(ml::Text), Variant("None"));
    // Started later than the three, it is the last by start date.
    EXPECT_EQ(window->position(), 4);
    for (QAction *a : {window->tbrBack, window->tbrForward, window->mnuPrevious, window->mnuNext})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    window->BrowseTask(false);
    EXPECT_EQ(window->currentTask().get("Id").toInt32(), id);
    EXPECT_EQ(boxes.count(), 0);

    // Typing names the window; clearing the subject again leaves "Task".
    window->edtSubject->setFocus();
    QTest::keyClicks(window->edtSubject, "Buy stamps");
    EXPECT_EQ(window->windowTitle(), u"Task - Buy stamps");
    EXPECT_TRUE(window->isChanged());
    saveScreenshot(window.get(), QStringLiteral("rotafel-new-task"));
    window->edtSubject->clear();
    EXPECT_EQ(window->windowTitle(), u"Task");
}

SERVICE_ON_EVERY_ENGINE(TaskEditorStart);

} // namespace
} // namespace rotafel::testing

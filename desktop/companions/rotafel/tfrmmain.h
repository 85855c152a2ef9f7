#pragma once

#include "platform/automation/object.h"

#include <QDateTime>
#include <QMainWindow>
#include <QStringList>

#include <memory>

class QAction;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QToolBar;

namespace tessel {
class ControlSite;
}

namespace rotafel {

// "Rotafel": one task of the document data service, its subject, dates,
// status, priority and text, with stepping through every task, deleting,
// printing through the word processor and saving. The tasks are the
// service's clsTaskList and clsTask, created by class id; the status and
// priority are the control library's master-list drop-downs. Shown once,
// it loads the task its command line names (0: a new one); destroyed, it
// lets the task list go and tells the navigator that tasks changed.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    // The program's command line without the program's own name.
    explicit TfrmMain(const QStringList &arguments, QWidget *parent = nullptr);
    ~TfrmMain() override;

    QTabWidget *tabs;
    QLineEdit *edtSubject;
    QRadioButton *rdbNone;
    QRadioButton *rdbDue;
    QLabel *lblStart;
    QDateTimeEdit *dtpDue;
    QDateTimeEdit *dtpStart;
    QPlainTextEdit *memText;
    QToolBar *tlbEditting;
    QAction *tbrSaveClose;
    QAction *tbrBack;
    QAction *tbrForward;
    QAction *tbrDelete;
    QAction *mnuSave;
    QAction *mnuSaveClose;
    QAction *mnuDelete;
    QAction *mnuPrint;
    QAction *mnuClose;
    QAction *mnuPrevious;
    QAction *mnuNext;
    QAction *mnuContents;
    QAction *mnuIndex;
    QAction *AboutRotafel1;

    tessel::ControlSite &ctlTaskStatus() const { return *m_status; }
    tessel::ControlSite &ctlTaskPriority() const { return *m_priority; }

    // What the window holds: the current task (Nothing before the load),
    // its position in the list (from 1; -1 when it is in none) and the two
    // flags.
    const automation::Object &currentTask() const { return m_task; }
    const automation::Object &taskList() const { return m_taskList; }
    qint32 position() const { return m_position; }
    bool isChanged() const { return m_changed; }
    bool isNewTask() const { return m_new; }

    // The menu commands, as their items and buttons run them.
    void SaveTask();
    void DeleteTask();
    void PrintTask();
    void BrowseTask(bool forward);
    // Whether the current task may be left, asking to save when it changed.
    bool CanLeaveTask();

    // Dates the pickers cannot show (a task's zero date) are held as they
    // are until the user picks another: SaveTask then writes the time of
    // saving.
    static bool isZeroDate(const QDateTime &value);

signals:
    // The start has run (the task shown, or the window closing).
    void started();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void createTaskTab();
    bool LoadTask();
    void SetNewTaskDefaults();
    void ShowTask();
    void UpdateNavigation();
    void subjectChanged(const QString &text);
    void dateModeChanged();
    void dueCommitted();
    void startCommitted();
    void setChanged();
    void showAbout();
    QString pickerText(const QDateTimeEdit *picker, bool zero) const;
    QDateTime pickedValue(const QDateTimeEdit *picker, bool zero) const;
    qint32 taskCount() const;
    automation::Object taskAt(qint32 position) const;

    QStringList m_arguments;
    bool m_shownOnce = false;
    automation::Object m_taskList;
    automation::Object m_task;
    // The word processor of the last print, left running.
    automation::Object m_word;
    qint32 m_taskId = 0;
    qint32 m_position = -1;
    bool m_changed = false;
    bool m_new = false;
    bool m_dueZero = false;
    bool m_startZero = false;
    bool m_settingDates = false;
    std::unique_ptr<tessel::ControlSite> m_status;
    std::unique_ptr<tessel::ControlSite> m_priority;
};

} // namespace rotafel

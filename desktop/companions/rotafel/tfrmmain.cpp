#include "desktop/companions/rotafel/tfrmmain.h"

#include "controls/tessel/hosting/controlsite.h"
#include "controls/tessel/masterlist/_ctlmasterlist.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/globals/shellrequests.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/messaging/windowreceiver.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/frame/windows/taboutform.h"
#include "services/quarry/core/identifiers.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace rotafel {

using automation::Object;
using automation::Variant;
using frame::MessageButton;
namespace ml = tessel::masterlist;

namespace {

// The master-list groups of the two drop-downs (envZYNTaskStatus,
// envZYNTaskPriority) and how the window saved them.
constexpr qint32 TaskStatusGroup = 1038;
constexpr qint32 TaskPriorityGroup = 1039;

// What a new task starts with.
constexpr qint32 NewTaskStatus = 4;
constexpr qint32 NewTaskPriority = 3;

// The pickers' range, "1/1/1900" to "1/1/2100".
const QDateTime PickerMinimum(QDate(1900, 1, 1), QTime(0, 0));
const QDateTime PickerMaximum(QDate(2100, 1, 1), QTime(0, 0));

QDateTimeEdit *datePicker(const QString &name)
{
    auto *picker = new QDateTimeEdit;
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    return picker;
}

// A memo gives its lines with LF; the task's text keeps them as the
// service's other clients write them, CR LF.
QString storedText(const QString &memo)
{
    QString text = memo;
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

QString memoText(const QString &stored)
{
    QString text = stored;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

TfrmMain::TfrmMain(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), tabs(new QTabWidget), edtSubject(new QLineEdit),
      rdbNone(new QRadioButton(QStringLiteral("None"))), rdbDue(new QRadioButton(QStringLiteral("Due:"))),
      lblStart(new QLabel(QStringLiteral("Start:"))), dtpDue(datePicker(QStringLiteral("dtpDue"))),
      dtpStart(datePicker(QStringLiteral("dtpStart"))), memText(new QPlainTextEdit),
      tlbEditting(new QToolBar(QStringLiteral("Editting"), this)), m_arguments(arguments)
{
    setObjectName(QStringLiteral("TfrmMain"));
    setWindowTitle(QStringLiteral("Rotafel"));
    edtSubject->setObjectName(QStringLiteral("edtSubject"));
    rdbNone->setObjectName(QStringLiteral("rdbNone"));
    rdbDue->setObjectName(QStringLiteral("rdbDue"));
    lblStart->setObjectName(QStringLiteral("lblStart"));
    memText->setObjectName(QStringLiteral("memText"));
    tabs->setObjectName(QStringLiteral("tabs"));
    tlbEditting->setObjectName(QStringLiteral("tlbEditting"));

    createMenus();
    createTaskTab();
    setCentralWidget(tabs);
    resize(520, 440);
    edtSubject->setFocus();

    // The navigator reaches the window by its class and caption.
    new frame::WindowReceiver(this, QStringLiteral("TfrmMain"));
}

TfrmMain::~TfrmMain()
{
    frame::ErrorHandler::runHandled([this] {
        m_status.reset();
        m_priority.reset();
        m_task = Object();
        if (!m_taskList.isNothing())
            m_taskList.call("Destroy");
        m_taskList = Object();
    });
    frame::SendToNavigator(frame::WM_TASKS_CHANGED);
}

void TfrmMain::createMenus()
{
    const auto command = [this](QAction *action, auto f) {
        connect(action, &QAction::triggered, this, frame::ErrorHandler::handled(f));
        return action;
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuSave = command(file->addAction(QStringLiteral("&Save")), [this] { SaveTask(); });
    mnuSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSaveClose = command(file->addAction(QStringLiteral("Save && &Close")), [this] {
        SaveTask();
        close();
    });
    mnuDelete = command(file->addAction(QStringLiteral("&Delete")), [this] { DeleteTask(); });
    mnuDelete->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuPrint = command(file->addAction(QStringLiteral("&Print")), [this] { PrintTask(); });
    file->addSeparator();
    mnuClose = command(file->addAction(QStringLiteral("&Close")), [this] { close(); });
    mnuClose->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    QMenu *view = menuBar()->addMenu(QStringLiteral("&View"));
    mnuPrevious = command(view->addAction(QStringLiteral("Pre&vious")), [this] { BrowseTask(false); });
    mnuPrevious->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    mnuNext = command(view->addAction(QStringLiteral("Ne&xt")), [this] { BrowseTask(true); });
    mnuNext->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuContents = command(help->addAction(QStringLiteral("&Contents")), [this] { frame::ShowHelp(this); });
    mnuIndex = command(help->addAction(QStringLiteral("&Index")), [this] { frame::ShowHelp(this); });
    help->addSeparator();
    AboutRotafel1 = command(help->addAction(QStringLiteral("&About...")), [this] { showAbout(); });
    AboutRotafel1->setObjectName(QStringLiteral("AboutRotafel1"));

    tlbEditting->setMovable(false);
    tlbEditting->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(tlbEditting);
    tbrSaveClose = command(tlbEditting->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton),
                                                  QStringLiteral("&Save && Close")),
                           [this] {
                               SaveTask();
                               close();
                           });
    tlbEditting->addSeparator();
    tbrBack = command(tlbEditting->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString()),
                      [this] { BrowseTask(false); });
    tbrBack->setToolTip(QCoreApplication::translate("rotafel::TfrmMain", "Previous task"));
    tbrForward = command(tlbEditting->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString()),
                         [this] { BrowseTask(true); });
    tbrForward->setToolTip(QCoreApplication::translate("rotafel::TfrmMain", "Next task"));
    tlbEditting->addSeparator();
    tbrDelete = command(tlbEditting->addAction(style()->standardIcon(QStyle::SP_TrashIcon), QString()),
                        [this] { DeleteTask(); });
    tbrDelete->setToolTip(QCoreApplication::translate("rotafel::TfrmMain", "Delete this task"));
}

void TfrmMain::createTaskTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tabTask"));
    auto *grid = new QGridLayout;
    // The subject and the bevel under it follow the tab's width, 20 short
    // of its right edge.
    grid->setContentsMargins(8, 8, 20, 0);
    auto *subjectLabel = new QLabel(QStringLiteral("Subject:"));
    subjectLabel->setBuddy(edtSubject);
    grid->addWidget(subjectLabel, 0, 0);
    grid->addWidget(edtSubject, 0, 1, 1, 5);
    auto *bevel = new QFrame;
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    grid->addWidget(bevel, 1, 0, 1, 6);

    auto *dueLabel = new QLabel(QStringLiteral("Due Date:"));
    grid->addWidget(dueLabel, 2, 0);
    grid->addWidget(rdbNone, 2, 1);
    grid->addWidget(rdbDue, 3, 1);
    grid->addWidget(dtpDue, 3, 2);
    lblStart->setBuddy(dtpStart);
    grid->addWidget(lblStart, 3, 3, Qt::AlignRight);
    grid->addWidget(dtpStart, 3, 4);

    m_status = std::make_unique<tessel::ControlSite>(tessel::clsid::ctlMasterList, page);
    m_priority = std::make_unique<tessel::ControlSite>(tessel::clsid::ctlMasterList, page);
    const auto placeList = [&](tessel::ControlSite &site, const char *name, qint32 group, const char *description,
                               const QString &caption, int row) {
        tessel::PropertyBag bag;
        bag.put(QStringLiteral("Group"), group);
        bag.put(QStringLiteral("EnableEdit"), false);
        bag.put(QStringLiteral("GroupDescription"), QString::fromLatin1(description));
        site.hosted().load(bag);
        site.widget()->setObjectName(QString::fromLatin1(name));
        auto *label = new QLabel(caption);
        label->setBuddy(site.widget());
        grid->addWidget(label, row, 0);
        grid->addWidget(site.widget(), row, 1, 1, 2);
        site.onEvent(tessel::iid::__ctlMasterList,
                     [this](const automation::EventDescription &event, std::span<const Variant>) {
                         if (event.id == tessel::event::ItemSelected)
                             setChanged();
                     });
    };
    placeList(*m_status, "ctlTaskStatus", TaskStatusGroup, "Task Status", QStringLiteral("Status:"), 4);
    placeList(*m_priority, "ctlTaskPriority", TaskPriorityGroup, "Task Priority", QStringLiteral("Priority:"), 5);
    grid->setColumnStretch(5, 1);

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addSpacing(4);
    layout->addWidget(memText, 1);
    tabs->addTab(page, QStringLiteral("Task"));

    connect(edtSubject, &QLineEdit::textChanged, this,
            frame::ErrorHandler::handled([this](const QString &text) { subjectChanged(text); }));
    connect(memText, &QPlainTextEdit::textChanged, this, [this] { setChanged(); });
    for (QRadioButton *button : {rdbNone, rdbDue})
        connect(button, &QRadioButton::clicked, this, [this] {
            setChanged();
            dateModeChanged();
        });
    // A picker's value is committed when its calendar closes on a pick or
    // when typing into it ends; the check then runs on what it holds.
    const auto watch = [this](QDateTimeEdit *picker, bool &zero, void (TfrmMain::*check)()) {
        connect(picker, &QDateTimeEdit::dateTimeChanged, this, [this, &zero] {
            if (m_settingDates)
                return;
            zero = false;
            setChanged();
        });
        const auto commit = frame::ErrorHandler::handled([this, check] { (this->*check)(); });
        connect(picker, &QDateTimeEdit::editingFinished, this, commit);
        QCalendarWidget *calendar = picker->calendarWidget();
        connect(calendar, &QCalendarWidget::clicked, this, commit, Qt::QueuedConnection);
        connect(calendar, &QCalendarWidget::activated, this, commit, Qt::QueuedConnection);
    };
    watch(dtpDue, m_dueZero, &TfrmMain::dueCommitted);
    watch(dtpStart, m_startZero, &TfrmMain::startCommitted);
}

bool TfrmMain::isZeroDate(const QDateTime &value)
{
    return !value.isValid() || value < PickerMinimum || value > PickerMaximum;
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    bool keep = false;
    frame::ErrorHandler::runHandled([&] {
        dtpDue->setDateTimeRange(PickerMinimum, PickerMaximum);
        dtpStart->setDateTimeRange(PickerMinimum, PickerMaximum);
        if (!LoadTask())
            return;
        ShowTask();
        UpdateNavigation();
        keep = true;
    });
    if (!keep)
        QTimer::singleShot(0, this, &QWidget::close);
    emit started();
}

bool TfrmMain::LoadTask()
{
    if (m_arguments.isEmpty() || m_arguments.first().isEmpty()) {
        frame::MessageBoxes::information(QStringLiteral("Program must be called with Parameters"), this);
        return false;
    }
    bool found = true;
    frame::ErrorHandler::guardOrRaise(
        QStringLiteral("The task or tasklist failed to create"),
        [&] {
            // Not a number reads as 0, as the word's value would: a new task.
            m_taskId = m_arguments.first().toInt();
            m_taskList = Object::create(quarry::clsid::clsTaskList);
            m_taskList.call("Create");
            m_taskList.call("Load");
            if (m_taskId != 0) {
                m_new = false;
                found = false;
                const qint32 count = taskCount();
                for (qint32 i = 1; i <= count && !found; ++i)
                    found = taskAt(i).get("Id").toInt32() == m_taskId;
                if (!found) {
                    frame::MessageBoxes::warning(
                        QStringLiteral("This task no longer exists. Please refresh the view in the Lodestar."), this);
                    return;
                }
                m_task = Object(m_taskList.get("ItemWithId", {m_taskId}));
            } else {
                m_new = true;
                m_task = Object::create(quarry::clsid::clsTask);
                m_task.call("Create");
                m_taskList.call("Add", {Variant(m_task)});
                m_taskId = m_task.get("Id").toInt32();
                SetNewTaskDefaults();
            }
            m_position = -1;
            const qint32 id = m_task.get("ID").toInt32();
            const qint32 count = taskCount();
            for (qint32 i = 1; i <= count; ++i)
                if (taskAt(i).get("Id").toInt32() == id) {
                    m_position = i;
                    break;
                }
        },
        frame::ErrorHandler::Join::Direct, this);
    return found;
}

void TfrmMain::SetNewTaskDefaults()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_task.let("Title", QString());
    m_task.let("Due", now);
    m_task.let("Start", now);
    m_task.let("Status", NewTaskStatus);
    m_task.let("Priority", NewTaskPriority);
    m_task.let("Comment", QString());
    m_task.let("UseDate", false);
}

void TfrmMain::ShowTask()
{
    edtSubject->setText(m_task.get("Title").toString());
    // The caption follows the subject also when the text was already so.
    subjectChanged(edtSubject->text());
    const QDateTime start = m_task.get("Start").toDateTime();
    const QDateTime due = m_task.get("Due").toDateTime();
    m_settingDates = true;
    m_startZero = isZeroDate(start);
    m_dueZero = isZeroDate(due);
    dtpStart->setDateTime(m_startZero ? PickerMinimum : start);
    dtpDue->setDateTime(m_dueZero ? PickerMinimum : due);
    m_settingDates = false;
    memText->setPlainText(memoText(m_task.get("Comment").toString()));
    m_status->let(ml::Id, m_task.get("Status").toInt32());
    m_priority->let(ml::Id, m_task.get("Priority").toInt32());
    (m_task.get("UseDate").toBool() ? rdbDue : rdbNone)->setChecked(true);
    dateModeChanged();
    m_changed = false;
}

void TfrmMain::UpdateNavigation()
{
    const qint32 count = m_new ? 0 : taskCount();
    const bool back = !m_new && m_position != 1;
    const bool forward = !m_new && m_position != count;
    tbrBack->setEnabled(back);
    mnuPrevious->setEnabled(back);
    tbrForward->setEnabled(forward);
    mnuNext->setEnabled(forward);
}

void TfrmMain::subjectChanged(const QString &text)
{
    setChanged();
    setWindowTitle(text.isEmpty() ? QStringLiteral("Task") : QStringLiteral("Task - ") + text);
}

void TfrmMain::dateModeChanged()
{
    const bool due = rdbDue->isChecked();
    dtpDue->setEnabled(due);
    dtpStart->setEnabled(due);
    lblStart->setEnabled(due);
}

void TfrmMain::setChanged()
{
    m_changed = true;
}

void TfrmMain::dueCommitted()
{
    if (dtpStart->dateTime() > dtpDue->dateTime()) {
        frame::MessageBoxes::warning(QStringLiteral("The due date of a task cannot occur before its start date."), this);
        dtpDue->setDateTime(dtpStart->dateTime());
    }
}

void TfrmMain::startCommitted()
{
    if (dtpDue->dateTime() < dtpStart->dateTime()) {
        frame::MessageBoxes::warning(QStringLiteral("The start date of a task cannot occur after its due date."), this);
        dtpStart->setDateTime(dtpDue->dateTime());
    }
}

QDateTime TfrmMain::pickedValue(const QDateTimeEdit *picker, bool zero) const
{
    return zero ? QDateTime::currentDateTime() : picker->dateTime();
}

void TfrmMain::SaveTask()
{
    if (m_task.isNothing())
        return;
    m_task.let("Title", edtSubject->text());
    m_task.let("Due", pickedValue(dtpDue, m_dueZero));
    m_task.let("Start", pickedValue(dtpStart, m_startZero));
    m_task.let("Status", m_status->get(ml::Id));
    m_task.let("Priority", m_priority->get(ml::Id));
    m_task.let("Comment", storedText(memText->toPlainText()));
    m_task.let("UseDate", rdbDue->isChecked());
    m_changed = false;
    m_new = false;
    UpdateNavigation();
}

bool TfrmMain::CanLeaveTask()
{
    const auto removeNew = [this] {
        if (m_new && !m_task.isNothing()) {
            m_taskList.call("Remove", {Variant(m_task)});
            m_new = false;
        }
    };
    // No task shown (the start failed): nothing to keep.
    if (!m_changed || m_task.isNothing()) {
        removeNew();
        return true;
    }
    frame::MessageRequest request;
    request.icon = frame::MessageIcon::Warning;
    request.text = QStringLiteral("Do you want to save changes?");
    request.buttons = {MessageButton::Yes, MessageButton::No, MessageButton::Cancel};
    request.defaultButton = MessageButton::Yes;
    request.escapeButton = MessageButton::Cancel;
    switch (frame::MessageBoxes::show(request, this)) {
    case MessageButton::Yes:
        SaveTask();
        return true;
    case MessageButton::No:
        removeNew();
        return true;
    case MessageButton::Cancel:
        return false;
    default:
        frame::MessageBoxes::error(QStringLiteral("Invalid message return value"), this);
        return false;
    }
}

void TfrmMain::BrowseTask(bool forward)
{
    if (m_new || m_task.isNothing() || !CanLeaveTask())
        return;
    if (forward) {
        if (m_position >= taskCount())
            return;
        ++m_position;
    } else {
        if (m_position <= 1)
            return;
        --m_position;
    }
    m_task = taskAt(m_position);
    m_new = false;
    ShowTask();
    UpdateNavigation();
}

void TfrmMain::DeleteTask()
{
    if (m_task.isNothing())
        return;
    if (m_changed
        && !frame::MessageBoxes::confirm(QStringLiteral(
                                             "This item has been changed. Are you sure you want to delete it?"),
                                         this))
        return;
    m_taskList.call("Remove", {Variant(m_task)});
    m_changed = false;
    const bool wasNew = std::exchange(m_new, false);
    const qint32 count = taskCount();
    if (count > 0 && !wasNew) {
        // The task that followed the deleted one took its place; after the
        // last, the one before it.
        m_position = std::min(std::max(m_position, 1), count);
        m_task = taskAt(m_position);
        ShowTask();
        UpdateNavigation();
        return;
    }
    m_task = Object();
    close();
}

QString TfrmMain::pickerText(const QDateTimeEdit *picker, bool zero) const
{
    if (rdbNone->isChecked())
        return QStringLiteral("None");
    return QLocale().toString(pickedValue(picker, zero).date(), QLocale::ShortFormat);
}

void TfrmMain::PrintTask()
{
    Object word;
    Object wordBasic;
    try {
        word = Object::create(QStringLiteral("Word.Application"));
        wordBasic = Object(word.get("WordBasic"));
    } catch (...) {
        frame::MessageBoxes::error(QStringLiteral("Word cannot start itself. Printing cannot take place."), this);
        throw;
    }
    m_word = word;
    const QString company = frame::ReadRegistryValue(QStringLiteral("Company"));
    wordBasic.call("FileNew");
    wordBasic.call("FontSize", {12});
    wordBasic.call("Underline");
    wordBasic.call("Bold");
    wordBasic.call("Insert", {company});
    wordBasic.call("Bold");
    wordBasic.call("Underline");
    wordBasic.call("InsertPara");
    wordBasic.call("InsertPara");
    const std::pair<QString, QString> lines[] = {
        {QStringLiteral("Subject:"), edtSubject->text()},
        {QStringLiteral("Due Date:"), pickerText(dtpDue, m_dueZero)},
        {QStringLiteral("Date Start:"), pickerText(dtpStart, m_startZero)},
        {QStringLiteral("Status:"), m_status->get(ml::Text).toString()},
        {QStringLiteral("Priority:"), m_priority->get(ml::Text).toString()},
    };
    for (const auto &[label, value] : lines) {
        wordBasic.call("Bold");
        wordBasic.call("Insert", {label});
        wordBasic.call("Bold");
        wordBasic.call("Insert", {u'\t' + value});
        wordBasic.call("InsertPara");
        wordBasic.call("InsertPara");
    }
    wordBasic.call("Insert", {storedText(memText->toPlainText())});
    using automation::named;
    word.call("PrintOut", {named(QStringLiteral("FileName"), QString()), named(QStringLiteral("Range"), 0),
                           named(QStringLiteral("Item"), 0), named(QStringLiteral("Copies"), 1),
                           named(QStringLiteral("Pages"), QString()), named(QStringLiteral("PageType"), 0),
                           named(QStringLiteral("Collate"), true), named(QStringLiteral("Background"), true),
                           named(QStringLiteral("PrintToFile"), false)});
    wordBasic.call("FileClose", {2});
}

void TfrmMain::showAbout()
{
    frame::ShowAbout(this, QStringLiteral("About Rotafel"), QStringLiteral("Rotafel"));
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    bool leave = false;
    frame::ErrorHandler::runHandled([&] { leave = CanLeaveTask(); });
    if (leave)
        event->accept();
    else
        event->ignore();
}

qint32 TfrmMain::taskCount() const
{
    return m_taskList.isNothing() ? 0 : m_taskList.get("Count").toInt32();
}

Object TfrmMain::taskAt(qint32 position) const
{
    return Object(m_taskList.get("ItemWithIndex", {qint16(position)}));
}

} // namespace rotafel

#include "desktop/companions/postrider/tmainform.h"

#include "desktop/companions/postrider/taddressform.h"
#include "desktop/companions/postrider/toptionsform.h"
#include "desktop/frame/busy/busystate.h"
#include "desktop/frame/dialogs/modaldialogs.h"
#include "desktop/frame/dialogs/standarddialogs.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "platform/mail/addresses.h"
#include "platform/mail/sendtask.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace postrider {

namespace {

QString translate(const char *text)
{
    return QCoreApplication::translate("postrider::TMainForm", text);
}

// The hidden value of an attachment row: its full path.
constexpr int PathRole = Qt::UserRole;

} // namespace

TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent), edtTo(new QLineEdit), edtCC(new QLineEdit), edtSubject(new QLineEdit),
      memMSG(new QPlainTextEdit), lvwFiles(new QListWidget), btnTo(new QPushButton(QStringLiteral("&To.."))),
      btnCC(new QPushButton(QStringLiteral("&Cc..."))), barMain(new QToolBar(QStringLiteral("General Main Bar"), this)),
      m_status(new QLabel), m_task(new mail::SendTask(this))
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(QStringLiteral("ZYN Mail"));
    edtTo->setObjectName(QStringLiteral("edtTo"));
    edtCC->setObjectName(QStringLiteral("edtCC"));
    edtSubject->setObjectName(QStringLiteral("edtSubject"));
    memMSG->setObjectName(QStringLiteral("memMSG"));
    lvwFiles->setObjectName(QStringLiteral("lvwFiles"));
    lvwFiles->setViewMode(QListView::IconMode);
    lvwFiles->setIconSize(QSize(32, 32));
    lvwFiles->setMovement(QListView::Static);
    lvwFiles->setMaximumHeight(96);

    barMain->setObjectName(QStringLiteral("barMain"));
    barMain->setMovable(false);
    barMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(barMain);
    const auto addAction = [this](const QString &text, const QString &hint, QStyle::StandardPixmap icon) {
        QAction *action = barMain->addAction(style()->standardIcon(icon), text);
        action->setToolTip(hint);
        action->setStatusTip(QString());
        return action;
    };
    actSend = addAction(QStringLiteral("&Send"), QStringLiteral("Send This Mail Message"), QStyle::SP_ArrowForward);
    actAttach = addAction(QStringLiteral("&Attach"), QStringLiteral("Add an attachment"), QStyle::SP_FileIcon);
    actDelete = addAction(QStringLiteral("&Delete"), QStringLiteral("Delete Attachment"), QStyle::SP_TrashIcon);
    actSetup = addAction(QStringLiteral("&Setup Mail"), QStringLiteral("Mail Setup"), QStyle::SP_FileDialogDetailedView);
    barMain->addSeparator();
    actClose = addAction(QStringLiteral("&Close"), QString(), QStyle::SP_DialogCloseButton);

    auto *central = new QWidget;
    auto *fields = new QGridLayout;
    auto *subjectLabel = new QLabel(QStringLiteral("&Subject:"));
    subjectLabel->setBuddy(edtSubject);
    fields->addWidget(btnTo, 0, 0);
    fields->addWidget(edtTo, 0, 1);
    fields->addWidget(btnCC, 1, 0);
    fields->addWidget(edtCC, 1, 1);
    fields->addWidget(subjectLabel, 2, 0);
    fields->addWidget(edtSubject, 2, 1);
    auto *layout = new QVBoxLayout(central);
    layout->addLayout(fields);
    layout->addWidget(memMSG, 1);
    layout->addWidget(lvwFiles);
    setCentralWidget(central);
    statusBar()->addWidget(m_status, 1);
    statusBar()->setSizeGripEnabled(false);
    setTabOrder(edtTo, edtCC);
    setTabOrder(edtCC, edtSubject);
    setTabOrder(edtSubject, memMSG);
    resize(560, 420);

    connect(actSend, &QAction::triggered, this, frame::ErrorHandler::handled([this] { send(); }));
    connect(actAttach, &QAction::triggered, this, frame::ErrorHandler::handled([this] { attach(); }));
    connect(actDelete, &QAction::triggered, this, frame::ErrorHandler::handled([this] { deleteAttachment(); }));
    connect(actSetup, &QAction::triggered, this, frame::ErrorHandler::handled([this] {
                if (m_options)
                    frame::ModalDialogs::exec(*m_options);
            }));
    connect(actClose, &QAction::triggered, this, &QWidget::close);
    connect(btnTo, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { chooseAddresses(edtTo); }));
    connect(btnCC, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { chooseAddresses(edtCC); }));
    connect(m_task, &mail::SendTask::connected, this, frame::ErrorHandler::handled([this] { onConnected(); }));
    connect(m_task, &mail::SendTask::finished, this,
            frame::ErrorHandler::handled([this](const mail::SendOutcome &outcome) { onFinished(outcome); }));

    memMSG->clear();
    edtTo->clear();
    edtCC->clear();
    edtSubject->clear();
    lvwFiles->hide();
    edtTo->setFocus();
}

TMainForm::~TMainForm() = default;

void TMainForm::setForms(TOptionsForm *options, TAddressForm *addresses)
{
    m_options = options;
    m_addresses = addresses;
}

QString TMainForm::statusText() const
{
    return m_status->text();
}

bool TMainForm::isSending() const
{
    return m_task->isRunning();
}

void TMainForm::setStatus(const QString &text)
{
    m_status->setText(text);
    emit statusChanged(text);
}

void TMainForm::chooseAddresses(QLineEdit *field)
{
    if (!m_addresses)
        return;
    frame::ModalDialogs::exec(*m_addresses);
    field->setText(m_addresses->resultText());
}

void TMainForm::attach()
{
    frame::FileDialogRequest request;
    request.fileMustExist = true;
    request.pathMustExist = true;
    if (const std::optional<QString> path = frame::StandardDialogs::openFile(request, this))
        attachFile(*path);
}

void TMainForm::attachFile(const QString &path)
{
    if (path.isEmpty())
        return;
    if (m_paths.contains(path)) {
        frame::MessageBoxes::information(QStringLiteral(" That file is already attached!"), this);
        return;
    }
    m_paths.append(path);
    auto *row = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileIcon), QFileInfo(path).fileName(), lvwFiles);
    row->setData(PathRole, path);
    lvwFiles->show();
}

void TMainForm::deleteAttachment()
{
    QListWidgetItem *row = lvwFiles->currentItem();
    if (!row || !row->isSelected())
        return;
    m_paths.removeOne(row->data(PathRole).toString());
    delete row;
    if (lvwFiles->count() == 0)
        lvwFiles->hide();
}

void TMainForm::send()
{
    if (m_task->isRunning())
        return;
    const auto refuse = [this](const QString &text, QLineEdit *field) {
        frame::MessageBoxes::warning(text, this);
        if (field)
            field->setFocus();
    };
    // One RCPT per address: a server refuses "a@x;b@y" as one address.
    const QStringList to = mail::splitAddressList(edtTo->text());
    const QStringList cc = mail::splitAddressList(edtCC->text());
    if (edtTo->text().isEmpty() || to.isEmpty())
        return refuse(QStringLiteral("A Recipient Address Is Required."), edtTo);
    if (edtSubject->text().isEmpty())
        return refuse(QStringLiteral("A Mail Subject Is Required."), edtSubject);
    if (const QString invalid = mail::firstInvalidAddress(to + cc); !invalid.isNull())
        return refuse(translate("Not a valid mail address: ") + invalid,
                      mail::firstInvalidAddress(to).isNull() ? edtCC : edtTo);
    const MailSettings &settings = m_options->settings();
    if (!mail::isPlainAddress(settings.replyAddress))
        return refuse(translate("The reply address is not a valid mail address."), nullptr);

    mail::MailMessage message;
    message.senderName = settings.name;
    message.senderAddress = settings.replyAddress;
    message.to = to;
    message.cc = cc;
    message.subject = edtSubject->text();
    message.body = memMSG->toPlainText();
    message.attachments = m_paths;
    message.encoding = settings.encoding != 0 ? mail::AttachmentEncoding::UUEncode : mail::AttachmentEncoding::Mime;
    message.mailer = QStringLiteral("ZYN Internal Mail Client");

    setStatus(QStringLiteral("Connecting..."));
    actSend->setEnabled(false);
    frame::SetBusy(true, this);
    m_task->start(message, {settings.host, settings.port}, sendLimits);
}

void TMainForm::onConnected()
{
    setStatus(QStringLiteral("Sending Mail..."));
}

QString TMainForm::failureText(const mail::SendOutcome &outcome) const
{
    using Kind = mail::SendOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Refused:
        return translate("The mail server refused the mail, and it was not sent:\n%1").arg(outcome.serverReply);
    case Kind::SecurityFailed:
        return translate("The connection to the mail server could not be secured, and the mail was not sent:\n%1")
            .arg(outcome.detail);
    case Kind::TimedOut:
        return translate("The mail server stopped answering, and the mail was not sent.");
    case Kind::AttachmentUnreadable:
        return translate("The mail was not sent: %1").arg(outcome.detail);
    default:
        return translate("The mail was not sent: %1").arg(outcome.detail);
    }
}

void TMainForm::onFinished(const mail::SendOutcome &outcome)
{
    frame::SetBusy(false, this);
    actSend->setEnabled(true);
    using Kind = mail::SendOutcome::Kind;
    if (outcome.kind == Kind::Accepted) {
        setStatus(QStringLiteral("Mail Sent..."));
        frame::MessageBoxes::information(QStringLiteral("Mail Sent"), this);
    } else if (outcome.kind == Kind::ConnectionFailed) {
        frame::MessageBoxes::information(QStringLiteral("Unable to connect, please ensure you are online."), this);
    } else if (outcome.kind != Kind::Cancelled) {
        frame::MessageBoxes::warning(failureText(outcome), this);
    }
    setStatus(QString());
    emit sendFinished(outcome);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // A send still running ends with the window; its time limits keep the
    // wait short.
    m_task->cancel();
    QMainWindow::closeEvent(event);
}

} // namespace postrider

#pragma once

#include "platform/mail/smtpclient.h"

#include <QMainWindow>
#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolBar;

namespace mail {
class SendTask;
}

namespace postrider {

class TAddressForm;
class TOptionsForm;

// "ZYN Mail": one plain mail with attachments, its recipients typed or
// picked from the address book, sent through the mail host of the setup on
// a thread of its own while the window is busy.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // The setup and address book windows, made after this one.
    void setForms(TOptionsForm *options, TAddressForm *addresses);
    TOptionsForm *optionsForm() const { return m_options; }
    TAddressForm *addressForm() const { return m_addresses; }

    QLineEdit *edtTo;
    QLineEdit *edtCC;
    QLineEdit *edtSubject;
    QPlainTextEdit *memMSG;
    QListWidget *lvwFiles;
    QPushButton *btnTo;
    QPushButton *btnCC;
    QToolBar *barMain;
    QAction *actSend;
    QAction *actAttach;
    QAction *actDelete;
    QAction *actSetup;
    QAction *actClose;

    // The full paths of the attachments, in the list's order.
    const QStringList &attachmentPaths() const { return m_paths; }
    // What "&Attach" does with the file the dialog gave.
    void attachFile(const QString &path);
    QString statusText() const;
    bool isSending() const;

    // The time limits of a send (tests shorten them).
    mail::SendLimits sendLimits;

signals:
    // The status bar's text changed to `text`.
    void statusChanged(const QString &text);
    // A send has ended and its boxes have been answered.
    void sendFinished(const mail::SendOutcome &outcome);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void send();
    void attach();
    void deleteAttachment();
    void chooseAddresses(QLineEdit *field);
    void setStatus(const QString &text);
    void onConnected();
    void onFinished(const mail::SendOutcome &outcome);
    QString failureText(const mail::SendOutcome &outcome) const;

    TOptionsForm *m_options = nullptr;
    TAddressForm *m_addresses = nullptr;
    QLabel *m_status;
    QStringList m_paths;
    mail::SendTask *m_task;
};

} // namespace postrider

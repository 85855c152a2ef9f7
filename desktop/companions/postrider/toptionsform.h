#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace postrider {

// The mail settings as the program holds them while it runs.
struct MailSettings
{
    QString name;
    QString replyAddress;
    QString host;
    int port = 25;
    int encoding = 0; // 0 MIME, 1 uuencode
};

// "Mail Setup": the sender's name and reply address, the mail host, its port
// and the attachment encoding, in the settings store as "MailName",
// "ReplyName", "MailServer", "MailPort" and "EncodingType". The window holds
// the values in memory for the program; "&OK" checks, stores and closes,
// "&Cancel" closes and changes nothing but what the fields show.
class TOptionsForm : public QDialog
{
    Q_OBJECT

public:
    explicit TOptionsForm(QWidget *parent = nullptr);

    const MailSettings &settings() const { return m_settings; }

    QLineEdit *edtName;
    QLineEdit *edtReplyAddress;
    QLineEdit *edtHost;
    QLineEdit *edtPort;
    QComboBox *cboEncodingTypes;
    QPushButton *btnOK;
    QPushButton *btnCancel;

    // The defaults, then the five stored values; the fields show them.
    void ShowSettings();
    void LoadSettings();
    void SaveSettings();

private:
    void accept() override;

    MailSettings m_settings;
};

} // namespace postrider

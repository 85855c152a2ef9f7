#include "desktop/companions/postrider/toptionsform.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/settings/settingsstore.h"
#include "platform/mail/addresses.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace postrider {

namespace {

// A whole decimal number, as the settings hold it; none for anything else.
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

TOptionsForm::TOptionsForm(QWidget *parent)
    : QDialog(parent), edtName(new QLineEdit(this)), edtReplyAddress(new QLineEdit(this)), edtHost(new QLineEdit(this)),
      edtPort(new QLineEdit(this)), cboEncodingTypes(new QComboBox(this)),
      btnOK(new QPushButton(QStringLiteral("&OK"), this)), btnCancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("TOptionsForm"));
    setWindowTitle(QStringLiteral("Mail Setup"));
    edtName->setObjectName(QStringLiteral("edtName"));
    edtReplyAddress->setObjectName(QStringLiteral("edtReplyAddress"));
    edtHost->setObjectName(QStringLiteral("edtHost"));
    edtPort->setObjectName(QStringLiteral("edtPort"));
    cboEncodingTypes->setObjectName(QStringLiteral("cboEncodingTypes"));
    cboEncodingTypes->addItems({QStringLiteral("Mime"), QStringLiteral("uuEncoding")});

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Your Name:"), edtName);
    fields->addRow(QStringLiteral("Reply Address:"), edtReplyAddress);
    fields->addRow(QStringLiteral("Mail Host:"), edtHost);
    fields->addRow(QStringLiteral("Port:"), edtPort);
    fields->addRow(QStringLiteral("Mail Encoding:"), cboEncodingTypes);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    btnOK->setDefault(true);
    resize(360, sizeHint().height());

    connect(btnOK, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { accept(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    ShowSettings();
}

void TOptionsForm::ShowSettings()
{
    m_settings = MailSettings();
    LoadSettings();
    edtName->setText(m_settings.name);
    edtReplyAddress->setText(m_settings.replyAddress);
    edtHost->setText(m_settings.host);
    edtPort->setText(QString::number(m_settings.port));
    cboEncodingTypes->setCurrentIndex(m_settings.encoding == 0 ? 0 : 1);
}

void TOptionsForm::LoadSettings()
{
    m_settings.name = frame::ReadRegistryValue(QStringLiteral("MailName"));
    m_settings.host = frame::ReadRegistryValue(QStringLiteral("MailServer"));
    m_settings.replyAddress = frame::ReadRegistryValue(QStringLiteral("ReplyName"));
    if (const auto port = wholeNumber(frame::ReadRegistryValue(QStringLiteral("MailPort"))))
        m_settings.port = *port;
    if (const auto encoding = wholeNumber(frame::ReadRegistryValue(QStringLiteral("EncodingType"))))
        m_settings.encoding = *encoding;
}

void TOptionsForm::SaveSettings()
{
    frame::WriteRegistryValue(QStringLiteral("MailName"), m_settings.name);
    frame::WriteRegistryValue(QStringLiteral("MailServer"), m_settings.host);
    frame::WriteRegistryValue(QStringLiteral("ReplyName"), m_settings.replyAddress);
    frame::WriteRegistryValue(QStringLiteral("MailPort"), QString::number(m_settings.port));
    frame::WriteRegistryValue(QStringLiteral("EncodingType"), QString::number(m_settings.encoding));
}

void TOptionsForm::accept()
{
    const auto refuse = [](const QString &text, QLineEdit *field) {
        frame::MessageBoxes::warning(text);
        field->setFocus();
    };
    if (edtName->text().isEmpty())
        return refuse(QStringLiteral("Your Name Is Required."), edtName);
    if (edtReplyAddress->text().isEmpty())
        return refuse(QStringLiteral("Reply Address Required."), edtReplyAddress);
    if (edtHost->text().isEmpty())
        return refuse(QStringLiteral("Mail Host Address Required."), edtHost);
    // The reply address becomes the envelope sender and the From address:
    // one plain address, nothing that could add a command or a header.
    if (!mail::isPlainAddress(edtReplyAddress->text()))
        return refuse(QCoreApplication::translate("postrider::TOptionsForm",
                                                  "The reply address is not a valid mail address."),
                      edtReplyAddress);
    const std::optional<int> port = wholeNumber(edtPort->text());
    if (!port || *port < 1 || *port > 65535) {
        // As a failed conversion of the port text shows it; the window stays.
        frame::MessageBoxes::error(QStringLiteral("'%1' is not a valid integer value").arg(edtPort->text()));
        edtPort->setFocus();
        return;
    }
    m_settings.host = edtHost->text();
    m_settings.name = edtName->text();
    m_settings.replyAddress = edtReplyAddress->text();
    m_settings.port = *port;
    m_settings.encoding = cboEncodingTypes->currentIndex();
    SaveSettings();
    QDialog::accept();
}

} // namespace postrider

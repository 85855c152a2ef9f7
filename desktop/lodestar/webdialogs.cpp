#include "desktop/lodestar/webdialogs.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/globals/shellrequests.h"
#include "desktop/frame/windows/taboutform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lodestar {

AddressDialog::AddressDialog(const QString &caption, const QString &prompt, QString address, QWidget *parent)
    : QDialog(parent), m_default(std::move(address)), m_address(new QLineEdit(this)),
      m_ok(new QPushButton(QStringLiteral("&OK"), this)), m_cancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setWindowTitle(caption);
    auto *layout = new QGridLayout(this);
    auto *label = new QLabel(prompt, this);
    label->setBuddy(m_address);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_address, 1, 0);
    m_address->setMinimumWidth(280);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 2, 0);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] {
                open(m_address->text());
                accept();
            }));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void AddressDialog::showEvent(QShowEvent *event)
{
    m_address->setText(m_default);
    QDialog::showEvent(event);
}

TfrmWeb::TfrmWeb(QWidget *parent)
    : AddressDialog(QStringLiteral("Web"), QStringLiteral("Enter web address:"), frame::TAboutForm::SupportWeb, parent)
{
    setObjectName(QStringLiteral("frmWeb"));
}

void TfrmWeb::open(const QString &address)
{
    frame::ShellOpen(address);
}

TfrmEmail::TfrmEmail(QWidget *parent)
    : AddressDialog(QStringLiteral("Email"), QStringLiteral("Enter Email address:"), frame::TAboutForm::SupportEmail,
                    parent)
{
    setObjectName(QStringLiteral("frmEmail"));
}

void TfrmEmail::open(const QString &address)
{
    frame::SendMailTo(address);
}

} // namespace lodestar

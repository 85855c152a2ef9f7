#include "desktop/lodestar/tfrmlogin.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/security/dayaccesscode.h"
#include "desktop/frame/security/logincheck.h"
#include "desktop/frame/translation/captiontranslator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lodestar {

namespace {

const QString MaintenanceUser = QStringLiteral("sysop");

} // namespace

TfrmLogin::TfrmLogin(QWidget *parent)
    : QDialog(parent), m_username(new QLineEdit(this)), m_password(new QLineEdit(this)),
      m_ok(new QPushButton(QStringLiteral("20101"), this)), m_cancel(new QPushButton(QStringLiteral("20103"), this))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    m_username->setObjectName(QStringLiteral("edtUsername"));
    m_password->setObjectName(QStringLiteral("edtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    // "*" whatever the style would draw.
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    auto *userLabel = new QLabel(QStringLiteral("20235"), this);
    auto *passwordLabel = new QLabel(QStringLiteral("20236"), this);
    userLabel->setBuddy(m_username);
    passwordLabel->setBuddy(m_password);
    auto *grid = new QGridLayout(this);
    grid->addWidget(userLabel, 0, 0);
    grid->addWidget(m_username, 0, 1);
    grid->addWidget(passwordLabel, 1, 0);
    grid->addWidget(m_password, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    m_username->setMinimumWidth(200);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { okClicked(); }));
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_loggedIn = false;
        reject();
    });
}

void TfrmLogin::showEvent(QShowEvent *event)
{
    frame::ErrorHandler::runHandled([this] { frame::TranslateForm(this); });
    QDialog::showEvent(event);
    m_username->setFocus();
}

void TfrmLogin::okClicked()
{
    const QString user = m_username->text();
    const QString password = m_password->text();
    // The maintenance user first; the same name with a wrong code is then
    // an ordinary login, which fails unless it is the stored user.
    if (frame::LowerCaseAsciiLetters(user) == MaintenanceUser && frame::CheckDayAccessCode(password)) {
        m_isMaintenance = m_loggedIn = true;
        accept();
        return;
    }
    if (frame::CheckLogin(user, password)) {
        m_isMaintenance = false;
        m_loggedIn = true;
        accept();
        return;
    }
    m_isMaintenance = m_loggedIn = false;
    frame::MessageBoxes::warning(QStringLiteral("Invalid Login"), this);
    m_password->setFocus();
    m_password->selectAll();
}

} // namespace lodestar

#include "desktop/gatewick/tsecureform.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/security/logincheck.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/gatewick/loginsetup.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gatewick {

using frame::MessageBoxes;

namespace {

QLineEdit *passwordBox(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setEchoMode(QLineEdit::Password);
    // The password character is "*" whatever the style would draw.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    return box;
}

} // namespace

TSecureForm::TSecureForm(QWidget *parent)
    : QDialog(parent),
      m_note(new QLabel(QStringLiteral("Please enter a Username and a password to access the system. You will only be "
                                       "asked for this information once."),
                        this)),
      m_username(new QLineEdit(this)), m_password(passwordBox(this)), m_confirmation(passwordBox(this)),
      m_ok(new QPushButton(QStringLiteral("&OK"), this)), m_cancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("SecureForm"));
    setWindowTitle(QStringLiteral("Login Information"));
    setFixedSize(345, 200);
    m_note->setWordWrap(true);
    m_note->setGeometry(12, 8, 321, 44);
    m_username->setObjectName(QStringLiteral("edtUsername"));
    m_password->setObjectName(QStringLiteral("edtPassword"));
    m_confirmation->setObjectName(QStringLiteral("edtConfirmation"));
    const struct
    {
        const char16_t *caption;
        QLineEdit *box;
    } rows[] = {{u"Username:", m_username}, {u"Password:", m_password}, {u"Confirmation:", m_confirmation}};
    int y = 60;
    for (const auto &row : rows) {
        auto *label = new QLabel(QString::fromUtf16(row.caption), this);
        label->setGeometry(12, y + 3, 100, 20);
        label->setBuddy(row.box);
        row.box->setGeometry(116, y, 215, 24);
        y += 32;
    }
    m_ok->setDefault(true);
    m_ok->setGeometry(OkAlone, 160, 75, 28);
    m_cancel->setGeometry(OkAlone, 160, 75, 28);
    m_confirmation->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { okClicked(); }));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TSecureForm::showEvent(QShowEvent *event)
{
    frame::ErrorHandler::runHandled([this] {
        m_username->setText(frame::ReadRegistryValue(QStringLiteral("Username")));
        // A first-time user has nothing to cancel.
        const bool stored = !m_username->text().isEmpty();
        m_cancel->setVisible(stored);
        m_ok->move(stored ? OkBesideCancel : OkAlone, m_ok->y());
    });
    QDialog::showEvent(event);
}

bool TSecureForm::refuse()
{
    const auto refused = [this](QLineEdit *box, const QString &text) {
        MessageBoxes::warning(text, this);
        box->setFocus();
        return true;
    };
    if (m_username->text().isEmpty())
        return refused(m_username, QStringLiteral("Please enter a username."));
    if (m_password->text().isEmpty())
        return refused(m_password, QStringLiteral("Please enter a password."));
    if (m_confirmation->text().isEmpty())
        return refused(m_confirmation, QStringLiteral("Please confirm your password."));
    if (m_password->text() != m_confirmation->text()) {
        m_password->clear();
        m_confirmation->clear();
        return refused(m_password, QStringLiteral("Passwords do not match. Please re-enter you password"));
    }
    return false;
}

void TSecureForm::okClicked()
{
    if (!refuse())
        frame::StoreLogin(m_username->text(), m_password->text());
    // Closes when a login is stored, be it this one or the one before.
    accept();
}

void TSecureForm::done(int result)
{
    if (UserNameStored())
        QDialog::done(result);
}

bool TSecureForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_confirmation && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_V && key->modifiers() == Qt::ControlModifier) {
            MessageBoxes::warning(QStringLiteral("You cannot paste into the password conformation box. Confirmation "
                                                 "of password must be explicitly typed."),
                                  this);
            m_confirmation->clear();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace gatewick

#include "desktop/gatewick/tpswdform.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/security/logincheck.h"
#include "desktop/gatewick/loginsetup.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gatewick {

TPswdForm::TPswdForm(QWidget *parent)
    : QDialog(parent), m_password(new QLineEdit(this)), m_ok(new QPushButton(QStringLiteral("&OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("PswdForm"));
    setWindowTitle(QStringLiteral("Change Password"));
    setFixedSize(300, 100);
    auto *label = new QLabel(QStringLiteral("Old Password:"), this);
    label->setGeometry(12, 15, 90, 20);
    label->setBuddy(m_password);
    m_password->setObjectName(QStringLiteral("edtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    m_password->setGeometry(106, 12, 182, 24);
    m_ok->setGeometry(132, 60, 75, 28);
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    m_cancel->setGeometry(213, 60, 75, 28);
    connect(m_password, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_ok->setEnabled(!text.isEmpty()); });
    connect(m_ok, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { okClicked(); }));
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(ResultNo); });
}

TPswdForm::~TPswdForm()
{
    // Nothing typed stays behind in the box's memory longer than needed.
    m_password->clear();
}

bool TPswdForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        m_password->clear();
    return QDialog::event(event);
}

void TPswdForm::okClicked()
{
    if (frame::CheckStoredPassword(m_password->text())) {
        done(ResultYes);
        return;
    }
    frame::MessageBoxes::warning(QStringLiteral("Invalid password. Please try again."), this);
}

} // namespace gatewick

#include "desktop/gatewick/tmainreg.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/settings/settingsstore.h"
#include "desktop/gatewick/loginsetup.h"
#include "desktop/gatewick/tpswdform.h"
#include "desktop/gatewick/tsecureform.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace gatewick {

namespace {

// A dialog made for one use, owned by the window, gone after it.
template <typename Dialog>
int runDialog(QWidget *owner)
{
    std::unique_ptr<Dialog> dialog;
    try {
        dialog = std::make_unique<Dialog>(owner);
    } catch (...) {
        frame::MessageBoxes::error(QStringLiteral("Form failed to create"), owner);
        return -1;
    }
    return dialog->exec();
}

} // namespace

TMainReg::TMainReg(QWidget *parent)
    : QWidget(parent), m_state(new QLabel(this)), m_change(new QPushButton(QStringLiteral("&Change password"), this)),
      m_close(new QPushButton(QStringLiteral("&Close"), this))
{
    setObjectName(QStringLiteral("MainReg"));
    setWindowTitle(QCoreApplication::translate("gatewick::TMainReg", "Tarvel Login Set-up"));
    m_state->setWordWrap(true);
    m_state->setMinimumWidth(360);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_change);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_state);
    layout->addStretch();
    layout->addLayout(buttons);
    // Both stay usable on a first run too: the set-up then goes straight to
    // the login dialog, and Close runs it as closing the window does.
    connect(m_change, &QPushButton::clicked, this, frame::ErrorHandler::handled([this] { RunLoginSetup(); }));
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    m_state->setMinimumHeight(3 * m_state->fontMetrics().lineSpacing());
    frame::ErrorHandler::runHandled([this] { showState(); });
}

void TMainReg::showEvent(QShowEvent *event)
{
    frame::ErrorHandler::runHandled([this] { showState(); });
    QWidget::showEvent(event);
}

void TMainReg::showState()
{
    const QString user = frame::ReadRegistryValue(QStringLiteral("Username"));
    m_state->setText(
        user.isEmpty()
            ? QCoreApplication::translate("gatewick::TMainReg",
                                          "No login is set up yet. Close this window or choose Change password to "
                                          "enter the user name and password for the Document Navigator.")
            : QCoreApplication::translate("gatewick::TMainReg",
                                          "The Document Navigator's login is set up for the user \"%1\". Choose "
                                          "Change password to change it; you will be asked for the old password "
                                          "first.")
                  .arg(user));
}

void TMainReg::RunLoginSetup()
{
    if (UserNameStored()) {
        if (runDialog<TPswdForm>(this) != ResultYes)
            return;
    }
    runDialog<TSecureForm>(this);
    showState();
}

void TMainReg::closeEvent(QCloseEvent *event)
{
    bool stored = false;
    frame::ErrorHandler::runHandled([&] {
        if (!UserNameStored())
            RunLoginSetup();
        stored = UserNameStored();
    });
    if (stored)
        event->accept();
    else
        event->ignore();
}

} // namespace gatewick

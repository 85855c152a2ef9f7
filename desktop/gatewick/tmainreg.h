#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace gatewick {

// The set-up's main window: what is stored, "&Change password" (the login
// set-up) and "&Close". It closes only once a login is stored; closing it
// before runs the login set-up first.
class TMainReg : public QWidget
{
    Q_OBJECT
public:
    explicit TMainReg(QWidget *parent = nullptr);

    QPushButton *btnChange() const { return m_change; }
    QPushButton *btnClose() const { return m_close; }
    QLabel *lblState() const { return m_state; }

    // The old-password check when a login is stored, then the login dialog.
    void RunLoginSetup();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showState();

    QLabel *m_state;
    QPushButton *m_change;
    QPushButton *m_close;
};

} // namespace gatewick

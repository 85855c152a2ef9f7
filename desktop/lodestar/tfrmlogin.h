#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lodestar {

// The navigator's login window: the stored user or the built-in
// maintenance user "sysop" with the code of the day. OK closes it only for
// a good login; a wrong one says "Invalid Login" and the window stays.
class TfrmLogin : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLogin(QWidget *parent = nullptr);

    bool LoggedIn() const { return m_loggedIn; }
    bool IsMaintenance() const { return m_isMaintenance; }

    QLineEdit *edtUsername() const { return m_username; }
    QLineEdit *edtPassword() const { return m_password; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancel() const { return m_cancel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void okClicked();

    QLineEdit *m_username;
    QLineEdit *m_password;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    bool m_loggedIn = false;
    bool m_isMaintenance = false;
};

} // namespace lodestar

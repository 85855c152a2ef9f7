#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gatewick {

// The login dialog "Login Information": a user name, a password and its
// confirmation. OK stores the login when all three are given and the two
// passwords agree. While no login is stored the dialog cannot be left, so
// that a first-time user ends up with one.
class TSecureForm : public QDialog
{
    Q_OBJECT
public:
    // Where OK sits: beside Cancel, or alone in Cancel's place.
    static constexpr int OkBesideCancel = 176;
    static constexpr int OkAlone = 256;

    explicit TSecureForm(QWidget *parent = nullptr);

    QLineEdit *edtUsername() const { return m_username; }
    QLineEdit *edtPassword() const { return m_password; }
    QLineEdit *edtConfirmation() const { return m_confirmation; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancel() const { return m_cancel; }

    // Every way out (OK, Cancel, Escape, the close box) comes here: refused
    // while no user name is stored.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void okClicked();
    // The first thing missing or wrong, with its warning shown and the
    // focus on its box; false when all is well.
    bool refuse();

    QLabel *m_note;
    QLineEdit *m_username;
    QLineEdit *m_password;
    QLineEdit *m_confirmation;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace gatewick

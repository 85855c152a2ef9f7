#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace gatewick {

// The old-password check "Change Password" before the login may be
// changed: closes with ResultYes for the stored password, ResultNo on
// Cancel.
class TPswdForm : public QDialog
{
    Q_OBJECT
public:
    explicit TPswdForm(QWidget *parent = nullptr);
    ~TPswdForm() override;

    QLineEdit *edtPassword() const { return m_password; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancel() const { return m_cancel; }

protected:
    bool event(QEvent *event) override;

private:
    void okClicked();

    QLineEdit *m_password;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace gatewick

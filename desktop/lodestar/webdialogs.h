#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lodestar {

// A small dialog that asks for one address and opens it: the web dialog
// "Web" (the suite's web address, opened by the desktop) and the e-mail
// dialog "Email" (the support address, a new mail to it).
class AddressDialog : public QDialog
{
    Q_OBJECT
public:
    QLineEdit *edtAddress() const { return m_address; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancel() const { return m_cancel; }

protected:
    AddressDialog(const QString &caption, const QString &prompt, QString address, QWidget *parent);
    void showEvent(QShowEvent *event) override;
    virtual void open(const QString &address) = 0;

private:
    QString m_default;
    QLineEdit *m_address;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

class TfrmWeb : public AddressDialog
{
    Q_OBJECT
public:
    explicit TfrmWeb(QWidget *parent = nullptr);

protected:
    void open(const QString &address) override;
};

class TfrmEmail : public AddressDialog
{
    Q_OBJECT
public:
    explicit TfrmEmail(QWidget *parent = nullptr);

protected:
    void open(const QString &address) override;
};

} // namespace lodestar

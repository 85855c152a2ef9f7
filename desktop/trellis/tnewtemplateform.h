#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace trellis {

// The name dialog of the template builder: a prompt and a name box; "&OK"
// only while the box holds a name, "&Cancel" gives none.
class TNewTemplateForm : public QDialog
{
    Q_OBJECT
public:
    explicit TNewTemplateForm(QWidget *parent = nullptr);

    // Shows the dialog modally; the name when closed with "&OK", else empty.
    QString askName(const QString &caption, const QString &prompt);

    QLabel *prompt() const { return m_prompt; }
    QLineEdit *nameBox() const { return m_name; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QLabel *m_prompt;
    QLineEdit *m_name;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace trellis

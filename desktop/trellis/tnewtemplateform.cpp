#include "desktop/trellis/tnewtemplateform.h"

#include "desktop/frame/dialogs/modaldialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trellis {

TNewTemplateForm::TNewTemplateForm(QWidget *parent)
    : QDialog(parent), m_prompt(new QLabel(this)), m_name(new QLineEdit(this)),
      m_ok(new QPushButton(QStringLiteral("&OK"), this)), m_cancel(new QPushButton(QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("NewTemplateForm"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_name);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    m_ok->setDefault(true);
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString &text) { m_ok->setEnabled(!text.isEmpty()); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(360, 110);
}

QString TNewTemplateForm::askName(const QString &caption, const QString &prompt)
{
    setWindowTitle(caption);
    m_prompt->setText(prompt);
    m_name->clear();
    m_ok->setEnabled(false);
    m_name->setFocus();
    if (frame::ModalDialogs::exec(*this) != QDialog::Accepted)
        return {};
    return m_name->text();
}

} // namespace trellis

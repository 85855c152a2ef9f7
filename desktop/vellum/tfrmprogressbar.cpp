#include "desktop/vellum/tfrmprogressbar.h"

#include "desktop/frame/translation/captiontranslator.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vellum {

TfrmProgressBar::TfrmProgressBar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_label(new QLabel(QStringLiteral("20281"), this)), m_bar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("frmProgressBar"));
    setWindowTitle(QStringLiteral("20282"));
    m_label->setObjectName(QStringLiteral("lblProgress"));
    m_bar->setObjectName(QStringLiteral("pbProgress"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    setCursor(Qt::WaitCursor);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    frame::TranslateForm(this);
    resize(360, 90);
}

void TfrmProgressBar::setLabelText(const QString &text)
{
    m_label->setText(text);
}

QString TfrmProgressBar::labelText() const
{
    return m_label->text();
}

void TfrmProgressBar::setMinimum(int value)
{
    m_bar->setMinimum(value);
}

void TfrmProgressBar::setMaximum(int value)
{
    m_bar->setMaximum(value);
}

void TfrmProgressBar::setPosition(int value)
{
    m_bar->setValue(value);
}

int TfrmProgressBar::position() const
{
    return m_bar->value();
}

void TfrmProgressBar::stepIt()
{
    m_bar->setValue(qMin(m_bar->value() + m_step, m_bar->maximum()));
}

void TfrmProgressBar::start(const QString &label, int maximum)
{
    setLabelText(label);
    setMinimum(0);
    setPosition(0);
    setMaximum(maximum);
    setStep(1);
    show();
}

} // namespace vellum

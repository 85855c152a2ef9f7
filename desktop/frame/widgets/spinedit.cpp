#include "desktop/frame/widgets/spinedit.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace frame {

SpinEdit::SpinEdit(QWidget *parent) : QAbstractSpinBox(parent)
{
    // An emptied text stays empty when the focus leaves.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
}

void SpinEdit::setMinimum(int minimum)
{
    m_minimum = minimum;
    update();
}

void SpinEdit::setMaximum(int maximum)
{
    m_maximum = maximum;
    update();
}

void SpinEdit::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    update();
}

int SpinEdit::value() const
{
    bool ok = false;
    const int number = text().trimmed().toInt(&ok);
    return ok ? number : m_minimum;
}

void SpinEdit::setValue(int value)
{
    setText(QString::number(value));
}

void SpinEdit::setText(const QString &text)
{
    lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps)
{
    qint64 next = qint64(value()) + steps;
    if (hasLimits())
        next = std::clamp<qint64>(next, m_minimum, m_maximum);
    setValue(int(std::clamp<qint64>(next, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    lineEdit()->selectAll();
}

QValidator::State SpinEdit::validate(QString &input, int &) const
{
    const QString text = input.trimmed();
    if (text.isEmpty())
        return QValidator::Acceptable;
    if (text == u"-")
        return QValidator::Intermediate;
    bool ok = false;
    text.toInt(&ok);
    return ok ? QValidator::Acceptable : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    if (!hasLimits())
        return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    if (value() < m_maximum)
        enabled |= StepUpEnabled;
    if (value() > m_minimum)
        enabled |= StepDownEnabled;
    return enabled;
}

void ClampSpinEdit(SpinEdit *spinEdit)
{
    if (!spinEdit)
        return;
    if (spinEdit->isTextEmpty())
        spinEdit->setValue(1);
    else if (spinEdit->value() > spinEdit->maximum())
        spinEdit->setValue(spinEdit->maximum());
    else if (spinEdit->value() < spinEdit->minimum())
        spinEdit->setValue(spinEdit->minimum());
}

} // namespace frame

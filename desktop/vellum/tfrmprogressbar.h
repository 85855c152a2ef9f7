#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace vellum {

// The progress window of the viewer's long operations (updating every
// field, highlighting the glossary): a label and a bar that advances one
// step per unit of work. No border icons, on top, centred, the hourglass
// over it.
class TfrmProgressBar : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmProgressBar(QWidget *parent = nullptr);

    void setLabelText(const QString &text);
    QString labelText() const;
    void setMinimum(int value);
    void setMaximum(int value);
    void setStep(int value) { m_step = value; }
    int step() const { return m_step; }
    void setPosition(int value);
    int position() const;
    // Advances the bar by one step (never beyond its maximum).
    void stepIt();

    // The way every caller uses it: the label, minimum and position 0, the
    // maximum, a step of 1, shown.
    void start(const QString &label, int maximum);

    QLabel *lblProgress() const { return m_label; }
    QProgressBar *progressBar() const { return m_bar; }

private:
    QLabel *m_label;
    QProgressBar *m_bar;
    int m_step = 1;
};

} // namespace vellum

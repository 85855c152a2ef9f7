#pragma once

#include <QDialog>

class QTimer;

namespace gatewick {

// The start-up splash: borderless, on top, centred, with a wait message;
// it closes itself once, three seconds after it was made.
class TfrmSplash : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ShowTime = 3000; // ms

    explicit TfrmSplash(QWidget *parent = nullptr);

    QTimer *timer() const { return m_timer; }

private:
    QTimer *m_timer;
};

} // namespace gatewick

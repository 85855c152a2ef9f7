#include "desktop/gatewick/tfrmsplash.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace gatewick {

TfrmSplash::TfrmSplash(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("Tarvel"), this);
    QFont big = title->font();
    big.setPointSize(20);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    auto *wait = new QLabel(QCoreApplication::translate("gatewick::TfrmSplash",
                                                        "Preparing the login set-up, please wait..."),
                            this);
    wait->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addWidget(wait);
    setFixedSize(360, 140);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    m_timer->setSingleShot(true);
    m_timer->setInterval(ShowTime);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_timer->stop();
        close();
    });
    m_timer->start();
}

} // namespace gatewick

#include "desktop/trellis/tfrmsplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace trellis {

TfrmSplash::TfrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_status(new QLabel(Searching, this)), m_build(new QLabel(this)), m_version(new QLabel(VersionSearching, this))
{
    setObjectName(QStringLiteral("frmSplash"));
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_build->setObjectName(QStringLiteral("lblBuild"));
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_build->setText(BuildLine);
    QFont big = m_status->font();
    big.setPointSize(big.pointSize() + 2);
    big.setBold(true);
    m_status->setFont(big);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    for (QLabel *label : {m_status, m_build, m_version}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    setFixedSize(420, 140);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace trellis

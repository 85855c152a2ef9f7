#include "desktop/vellum/tfrmsplash.h"

#include "desktop/frame/translation/captiontranslator.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace vellum {

TfrmSplash::TfrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_loading(new QLabel(QStringLiteral("20283"), this)), m_searching(new QLabel(QStringLiteral("20286"), this)),
      m_wait(new QLabel(QStringLiteral("20287"), this)), m_version(new QLabel(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    m_loading->setObjectName(QStringLiteral("lblLoading"));
    m_searching->setObjectName(QStringLiteral("lblSearching"));
    m_wait->setObjectName(QStringLiteral("lblWait"));
    m_version->setObjectName(QStringLiteral("lblVersion"));
    QFont big = m_loading->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    m_loading->setFont(big);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    for (QLabel *l : {m_loading, m_searching, m_version, m_wait}) {
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    frame::TranslateForm(this);
    resize(420, 160);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace vellum

#include "desktop/frame/widgets/panel.h"

#include <QPainter>

namespace frame {

Panel::Panel(QWidget *parent) : Panel(QString(), parent) {}

Panel::Panel(const QString &caption, QWidget *parent) : QFrame(parent), m_caption(caption)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void Panel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void Panel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, m_caption);
}

} // namespace frame

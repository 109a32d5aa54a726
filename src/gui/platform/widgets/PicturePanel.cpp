#include "platform/widgets/PicturePanel.h"

#include <QPaintEvent>
#include <QPainter>

namespace hk {

PicturePanel::PicturePanel(QWidget *parent)
    : QFrame(parent)
{
    setAutoFillBackground(true);
}

void PicturePanel::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void PicturePanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // A rectangle of the region at a time: the picture is copied as it stands. Clipped to a region
    // of several rectangles (a panel with another over part of it), it would be blended line by
    // line on a pool of threads started for it.
    for (const QRect &rect : event->region()) {
        painter.setClipRect(rect);
        painter.drawPixmap(contentsRect().topLeft(), m_picture);
    }
}

} // namespace hk

/*
 * A frame that fills its own background and draws its pixmap unscaled at the top left of the
 * contents area.
 */
#include "platform/widgets/PicturePanel.h"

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
    // update only schedules a repaint; the pixmap is drawn in paintEvent.
    update();
}

void PicturePanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(contentsRect().topLeft(), m_picture);
}

} // namespace hk

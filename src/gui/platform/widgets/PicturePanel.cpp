#include "platform/widgets/PicturePanel.h"

#include <QPaintEvent>
#include <QPainter>

namespace hk {

PicturePanel::PicturePanel(QWidget *parent)
    : QFrame(parent)
{
    setAutoFillBackground(true);
}

void PicturePanel::setPicture(Picture picture)
{
    m_picture = std::move(picture);
    update();
}

QPixmap PicturePanel::picture() const
{
    return m_picture.isNull() ? QPixmap() : QPixmap::fromImage(m_picture.whole());
}

void PicturePanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // The picture stands at the top-left corner of the contents, over the frame's far edges where
    // it reaches them; a rectangle of the region at a time, each its part of the picture copied
    // as it stands. Clipped to a region of several rectangles (a panel with another over part of
    // it), the whole would be blended line by line on a pool of threads started for it.
    const QPoint corner = contentsRect().topLeft();
    const QRect shown(corner, m_picture.size());
    for (const QRect &rect : event->region()) {
        const QRect target = rect & shown;
        if (target.isEmpty())
            continue;
        // Copied unclipped, a large part would be copied on a pool of threads started for it.
        painter.setClipRect(target);
        if (m_picture.heldDecoded())
            painter.drawImage(target.topLeft(), m_picture.decoded(), target.translated(-corner));
        else
            painter.drawImage(target.topLeft(), m_picture.part(target.translated(-corner)));
    }
}

} // namespace hk

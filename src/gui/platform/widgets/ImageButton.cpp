/*
 * A yellow, raised label that emits clicked like a button: a left press arms it, and a release
 * emits only when armed, left-button and inside the label.
 */
#include "platform/widgets/ImageButton.h"

#include <QMouseEvent>

namespace hk {

ImageButton::ImageButton(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 0));
    yellow.setColor(QPalette::WindowText, Qt::black);
    setPalette(yellow);
    setCursor(Qt::PointingHandCursor);
}

void ImageButton::mousePressEvent(QMouseEvent *event)
{
    // Any other button disarms it, so a right press followed by a left release is no click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ImageButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace hk
